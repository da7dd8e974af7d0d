/*
 * Keeps the home button's lock, dot and label in step with the player's level, the stored try flag
 * and today's result. Refresh works all of it out anew, both on activation and through the
 * callback registered with the panel class, so nothing shown is cached here. A tap reads the level
 * again and either opens the calendar or floats a hint.
 */
#include "quests/daily_challenge/unlock_daily_challenge.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/buttons/float_noti.h"
#include "home/home_ui_handle.h"
#include "platform/preferences.h"
#include "quests/daily_challenge/daily_challenge_config.h"
#include "quests/daily_challenge/daily_challenge_ui.h"

namespace cv {

void UnlockDailyChallenge::OnCreated() {
    Node& node = GetNode();
    lockUI = &node.Require("locked");
    iconNotice = &node.Require("notice");
    levelUnlock = &Find<Text>("unlock-level");
    Button* button = node.Get<Button>();
    button->silent = true;
    button->OnClick(this, &UnlockDailyChallenge::OnClick);
    DailyChallengeUI::AddUnlock(this, [this] { Refresh(); });
}

void UnlockDailyChallenge::OnDestroyed() {
    // The registered callback captures this object, so it must go before the object does.
    DailyChallengeUI::RemoveUnlock(this);
}

void UnlockDailyChallenge::OnActivated() {
    Refresh();
}

void UnlockDailyChallenge::Refresh() {
    const int unlock = DailyChallengeUI::getLevelUnlock();
    // Reaching the unlock level is enough: with 10, level 9 is locked and level 10 is not. A
    // nonzero try flag opens it at any level.
    const bool locked = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() < unlock &&
                        Device::Prefs().GetInt(DailyChallengeUI::kTriedKey, 0) == 0;
    lockUI->SetActive(locked);
    GetNode().Require("unlocked").SetActive(!locked);
    iconNotice->SetActive(!locked && !DailyChallengeConfig::IsWon(DateText(Today())));
    levelUnlock->Set(fmt::format("Unlock at lv.{}", unlock));
}

void UnlockDailyChallenge::OnClick() {
    PlaySfx(SoundSfx::Click);
    const int unlock = DailyChallengeUI::getLevelUnlock();
    if (DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() >= unlock) {
        DailyChallengeUI::Create([](DailyChallengeUI& panel) { panel.Open(); });
        return;
    }
    // Without a home screen or its floating notice, a tap below the level only clicks.
    if (HomeUIHandle* home = HomeUIHandle::Instance(); home && home->floatNoti)
        home->floatNoti->Setup(fmt::format("Reach level {} to\nunlock Daily Challenge", unlock));
}

}  // namespace cv
