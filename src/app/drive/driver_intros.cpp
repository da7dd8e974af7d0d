// `intros-seen`: a save on which the first-time intros and tutorials have been seen already.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/drive/driver.h"
#include "events/bolt_rush/bolt_rush_popup.h"
#include "events/mystic_brew/mystic_brew_popup.h"
#include "events/party/pumpkin_party_popup.h"
#include "events/race/race_panel.h"
#include "events/scheduler/progress_event_manager.h"
#include "events/sky_rise/sky_rise_panel.h"
#include "events/treasure_hunt/treasure_hunt_popup.h"
#include "platform/notices.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "quests/daily_challenge/daily_challenge_ui.h"
#include "quests/master_pass/master_pass_manager.h"

namespace cv::drive {

namespace {
// Every stored mark of a first-time intro or tutorial that a window shows once, by the game's own key
// names; each reads as seen when it holds 1. The guided first levels are play rather than an intro:
// "KeyUtils.PlayerCompletedTutorial" is set on its own.
std::vector<std::string> IntroKeys() {
    return {std::string(ProgressEventManager::kDailyMissionIntroKey),
            std::string(DailyChallengeUI::kIntroShownKey),
            std::string(TreasureHuntPopup::kFirstHelp),
            std::string(BoltRushPopup::kFirstHelp),
            std::string(MysticBrewPopup::kTutKey),
            std::string(RacePanel::kTutorialKey),
            PumpkinPartyPopup::FirstTimeKey(),
            std::string(SkyRisePanel::keyShowTut1st),
            std::string(MasterPassManager::kTutorialKey)};
}
}  // namespace

void Driver::SeenIntros(const Command& command) {
    if (app_)
        throw DriveFailure(fmt::format("line {}: intros-seen works only while the game is stopped", command.line));
    std::vector<std::string> keys = IntroKeys();
    for (const std::string& named : command.args)
        if (std::find(keys.begin(), keys.end(), named) == keys.end())
            throw DriveFailure(fmt::format("line {}: intros-seen: '{}' is none of the intros ({})", command.line, named,
                                           fmt::join(keys, ", ")));
    Notices notices;
    Preferences prefs(PlatformPaths::UnderHome(options_.home).data, notices);
    for (const std::string& key : keys)
        if (std::find(command.args.begin(), command.args.end(), key) == command.args.end()) prefs.SetInt(key, 1);
    prefs.Sync();
}

}  // namespace cv::drive
