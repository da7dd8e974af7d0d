#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "core/windows/popup.h"
#include "engine/anim/routine.h"
#include "engine/scene/ref.h"
#include "home/icons/reward_data_home.h"

namespace cv {

class Image;
class Node;
class Text;

// A home-screen window that shows one queued reward: it pops up with its amount, flies to its target
// while the amount counts down, runs the reward's action and closes. It waits hidden in the home scene.
class UIRewardAnimHome : public Popup {
public:
    Image* icon = nullptr;
    Text* quantiy = nullptr;
    // The amount shown while it counts down.
    int val = 0;
    // Where the flying icons land.
    Node* pos = nullptr;

    static UIRewardAnimHome* Instace();
    // Waiting to be shown, oldest first; for the whole run.
    static std::deque<RewardHome::RewardDataHome>& rewardMustReceive();
    static void AddReward(RewardHome::RewardDataHome reward);
    // Makes the window from its layout under `parent`, hidden.
    static UIRewardAnimHome& Place(Node& parent);

    // Shows the first queued reward; the others stay queued.
    void SetUp();
    void HideP();  // NOLINT(bugprone-virtual-near-miss): shrinks the icon, then calls Hide

    void OnCreated() override;
    void OnDeactivated() override;
    void OnQuit() override;
    void OnDestroyed() override;

private:
    // A reward taken off the queue whose icons are flying: it is paid when they land, or when the window
    // goes first (a quit, a scene change stops the flight), but only once.
    struct Landing {
        RewardHome::RewardDataHome reward;
        bool paid = false;
    };

    static Routine Showing(Ref<UIRewardAnimHome> self);
    static void Pay(Landing& landing);
    void PayUnlanded();
    bool running_ = false;
    std::vector<std::shared_ptr<Landing>> landings_;
};

}  // namespace cv
