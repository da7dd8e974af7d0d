#pragma once
#include <string_view>

#include "core/windows/popup.h"

namespace cv {

class ClockUI;
class Rig;

// The premium pass offer: the crown, what the pass brings, the season's time left and the store's buy
// button. Its close button comes after a second. The purchase itself completes in the manager's
// BuyDone, whether or not this window is still up.
class MasterPassIapPanel : public Popup {
public:
    static constexpr std::string_view kLayout = "quests/master_pass/offer";
    static constexpr std::string_view kRig = "master_pass_offer";

    static MasterPassIapPanel* instance();

    Rig* ske = nullptr;
    ClockUI* clock = nullptr;
    bool canHide = false;

    void OnCreated() override;
    void OnDestroyed() override;

    void ShowPublic();
    void HidePublic();
    // The purchase's step: closes the offer when it is up and may close.
    void CloseAfterPurchase();

private:
    void Buy();
    Routine CloseDelay(Ref<MasterPassIapPanel> self);
};

// The bonus bank of the premium pass: locked until the premium pass is bought, when a tap offers it.
class BonusBankView : public Component {
public:
    Node* lockView = nullptr;
    Node* unlockView = nullptr;
    bool isUnlock = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Setup();
    void OnClickBonusBank();
};

}  // namespace cv
