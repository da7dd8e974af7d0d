/*
 * Decides once, at creation, how a home button looks: open, locked with its level, or hidden. A
 * subclass supplies the unlock level, which is compared with the player's level, and the remote
 * lock type then selects the display. The result stays in isUnlockLevel, which the tap check reads
 * later, so a level gained afterwards does not open a button that already exists.
 */
#include "home/buttons/feature_btn.h"

#include <fmt/format.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/buttons/float_noti.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/root/master_control.h"

namespace cv {

namespace {
constexpr LogTag kLog{"Home"};
}  // namespace

void FeatureBtn::OnCreated() {
    // The parts a button's layout may have, by their ids.
    Node& node = GetNode();
    // Parts already assigned are kept; only the empty ones are looked up by id. A layout may lack
    // any of them, so the display methods check for null.
    if (!levelUnlockTxt)
        if (Node* found = node.FindById("unlock-level")) levelUnlockTxt = found->Get<Text>();
    if (!lockElement) lockElement = node.FindById("locked");
    if (!unlockElement) unlockElement = node.FindById("unlocked");
    if (icoImg.empty())
        if (Node* found = node.FindById("icon"))
            if (Image* icon = found->Get<Image>()) icoImg.push_back(icon);
    // The order matters: LoadRemote sets levelUnlock, LoadConfig compares the player's level with
    // it and reads the lock type, and HandleConfig acts on both.
    LoadRemote();
    LoadConfig();
    HandleConfig();
}

void FeatureBtn::DisplayLevelUnlock() {
    if (levelUnlockTxt) levelUnlockTxt->Set("Lv." + std::to_string(levelUnlock));
}

void FeatureBtn::LoadConfig() {
    // Reaching the level exactly is enough: with levelUnlock 10, level 9 is locked and level 10 is
    // open.
    isUnlockLevel = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() >= levelUnlock;
    LoadHomeLockIconRemote();
}

void FeatureBtn::LoadHomeLockIconRemote() {
    std::string text = Device::Prefs().GetString(kLockIconKey, "0,25");
    // The defaults are written before parsing, so an early return or an exception leaves Hide and
    // 25 in place. The text "1,30" gives grey display and a phase level of 30.
    homeIconLockType = HomeIconLockType::Hide;
    levelShowPhase2 = 25;
    try {
        std::vector<int> numbers = UtilityManager::ConvertArrayByString(text);
        if (numbers.size() < 2) {
            kLog.Warn("{} \"{}\" holds no lock type and level; locked buttons stay hidden", kLockIconKey, text);
            return;
        }
        // The number is cast without a range check; a value outside the enum matches no case in
        // HandleConfig.
        homeIconLockType = static_cast<HomeIconLockType>(numbers[0]);
        levelShowPhase2 = numbers[1];
    } catch (const std::exception& e) {
        // A text that is not two numbers keeps Hide and 25.
        kLog.Warn("{} unreadable, locked buttons stay hidden: {}", kLockIconKey, e.what());
    }
}

void FeatureBtn::HandleConfig() {
    switch (homeIconLockType) {
        case HomeIconLockType::ShowExcludeEventIcon:
            // Event buttons are hidden here whatever the level, even when unlocked; other buttons
            // go on to the grey-scale rules.
            if (isEventBtn) {
                GetNode().SetActive(false);
                return;
            }
            [[fallthrough]];
        case HomeIconLockType::ShowInGrayScale:
            if (isUnlockLevel) {
                SetPhaseProperty(0.1f);
                DisplayUnlockFeature();
            } else {
                SetPhaseProperty(0.75f);
                DisplayLockFeature();
            }
            return;
        case HomeIconLockType::Hide:
            // Locked buttons vanish in this mode, so no lock element or level text has to be set
            // up for them.
            GetNode().SetActive(isUnlockLevel);
            if (isUnlockLevel) DisplayUnlockFeature();
            return;
    }
    // Any other number changes nothing.
}

void FeatureBtn::DisplayUnlockFeature() {
    if (unlockElement) unlockElement->SetActive(true);
    if (lockElement) lockElement->SetActive(false);
}

void FeatureBtn::DisplayLockFeature() {
    int level = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
    // A button that unlocks beyond the phase level stays hidden until the player reaches that
    // level. With phase 25 and unlock 40, level 24 hides it and level 25 shows it locked. A button
    // that unlocks at 10 shows as locked from the start, because 25 is not below 10.
    if (levelShowPhase2 < levelUnlock && level < levelShowPhase2) {
        GetNode().SetActive(false);
        return;
    }
    if (unlockElement) unlockElement->SetActive(false);
    if (lockElement) lockElement->SetActive(true);
    DisplayLevelUnlock();
}

void FeatureBtn::SetPhaseProperty(float phaseValue) {
    // The value only picks a side of 0.5; it is not a strength of grey.
    bool grey = phaseValue >= 0.5f;
    for (Image* icon : icoImg) {
        if (!icon) continue;
        Node& node = icon->GetNode();
        GreyOut* scope = node.Get<GreyOut>();
        // The grey component is added on first need, so an icon that was never locked does not
        // carry one. An existing one is switched off rather than removed.
        if (!scope && grey) scope = &node.Add<GreyOut>();
        if (scope) scope->SetEnabled(grey);
    }
}

bool FeatureBtn::IsLock(const std::string& name) {
    if (isUnlockLevel) return false;
    // The notice is optional: without a home screen or a float notice the tap is still refused.
    if (HomeUIHandle* home = HomeUIHandle::Instance(); home && home->floatNoti)
        home->floatNoti->Setup(fmt::format("Reach level {} to\nunlock {}", levelUnlock, name));
    return true;
}

bool FeatureBtn::IsConnectInternet() {
    if (MasterControl::IsConnectInternet()) return true;
    // The message text is sent from the action handed over with the window request, not beside it,
    // so the two stay tied together.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup, Action([] {
                                    MessageSystem::TriggerEvent(
                                        MessageKey::Popup::ShowMessage,
                                        std::string("You need an internet connection to continue"));
                                }));
    return false;
}

// Only the first number counts: "12,3" gives 12. An empty list or an unreadable text gives 0,
// which leaves the feature unlocked for any player at level 0 or above.
int FeatureBtn::FirstRemoteNumber(std::string_view key, std::string_view fallback) {
    std::string text = Device::Prefs().GetString(key, fallback);
    try {
        std::vector<int> numbers = UtilityManager::ConvertArrayByString(text);
        return numbers.empty() ? 0 : numbers[0];
    } catch (const std::exception& e) {
        kLog.Warn("{} \"{}\" is unreadable, its unlock level counts as 0: {}", key, text, e.what());
        return 0;
    }
}

}  // namespace cv
