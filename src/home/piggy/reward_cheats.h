#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class MultiRewardPopup;
class PiggyBank;
class PiggyBankPopup;

// The reward page of the test build's debug console: each button closes the console and opens a reward
// screen the way the game does. "Gift" asks for the reward window with the next day of the chosen daily
// gift table; "Gifts" sends the multi-reward window a win streak's haul; "Bank" puts the piggy bank's
// button where the home screen has it, with its window behind it.
class RewardCheats : public Component {
public:
    // Made under the console; the windows it places go under `overlay`, below the console.
    static RewardCheats& Build(Node& console, Node& overlay);

    Ref<Node> overlay;
    int nextGift = 0;

    void OnCreated() override;
    void ShowGift();
    void ShowGifts();
    void ShowBank();

private:
    Node& Overlay();
    Ref<MultiRewardPopup> multi_;
    Ref<PiggyBankPopup> piggyPopup_;
    Ref<PiggyBank> piggyButton_;
};

}  // namespace cv
