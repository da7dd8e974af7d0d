#pragma once
#include <functional>
#include <string>

#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"

namespace cv {

class BoxContainGIft;
class Image;
class Node;
class Text;

// A milestone point of the home win-streak widget: its gift icon with a glow, the target under it, and
// a box listing the gift that opens on a tap. Any other gift box of Home opening closes it.
class PointWinStreak : public Component {
public:
    BoxContainGIft* boxContainGIft = nullptr;
    Node* box = nullptr;  // the box's node, which scales open and shut
    Text* minute = nullptr;
    int id = 0;
    std::function<void(int)> action;
    Node* fx = nullptr;
    Image* iconGIft = nullptr;
    RewardGiftData rewards;
    bool isShow = false;

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void SetUp(const RewardGiftData& rewardGiftData, int id, std::function<void(int)> onClick, const std::string& des,
               bool hasRecived, bool hasGift);
    void OnClick();
    void ShowBoxGift();
    void HideBoxGift();
    // Asks for the reward window with the gift, then marks it received through the callback.
    void Claim();

private:
    void Bind();
};

}  // namespace cv
