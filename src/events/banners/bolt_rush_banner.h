#pragma once
#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class Node;

// Dive Zozi's banner on the result screen: join the next session, the mini leaderboard of the running
// one, or the way to the result of an ended one. A prize still unclaimed shows that way in place of
// the join, since joining would replace the prize.
class BoltRushBanner : public Component {
public:
    Node* banner = nullptr;
    Node* End = nullptr;
    Node* Join = nullptr;
    Node* MiniLB = nullptr;
    Button* viewRewardBtn = nullptr;
    Button* joinBtn = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void SetUp();
    void OnViewReward();
    void OnJoin();
    void AddEvent();
    void RemoveEvent();
    void OpenEvent();
    void Clear();

private:
    void Bind();
    static Routine SetUpLater(Ref<BoltRushBanner> self, float seconds);
};

}  // namespace cv
