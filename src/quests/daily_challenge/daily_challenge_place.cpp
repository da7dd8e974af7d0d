/*
 * Wires the daily challenge into the game through callback links, so the level flow, result screen
 * and scheduler reach it without calling its classes directly. The config component and remote
 * settings are set up first, then the links are filled and the panel type is registered for later
 * creation.
 */
#include "quests/daily_challenge/daily_challenge_place.h"

#include <fmt/format.h>

#include "core/windows/panel.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "events/scheduler/progress_event_manager.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/results/result_links.h"
#include "quests/daily_challenge/daily_challenge_config.h"
#include "quests/daily_challenge/daily_challenge_ui.h"
#include "quests/daily_challenge/unlock_daily_challenge.h"
#include "services/remote/remote_reload.h"

namespace cv {

void PlaceDailyChallenge(Node& root) {
    root.AddChild("DailyChallengeConfig").Add<DailyChallengeConfig>();
    DailyChallengeUI::LoadRemote();
    // The same settings are read again at each remote reload, so new values replace those stored
    // at startup.
    ReloadHooks().Connect(RemoteReloadStep::DailyChallenge, [] { DailyChallengeUI::LoadRemote(); });

    FlowLinks& flow = FlowLinks::Current();
    flow.dailyDatePlay = [] { return DTODailyChallenge::GetData().datePlay; };
    flow.dailyTimePlay = [] {
        int seconds = DTODailyChallenge::GetData().timePlay;
        // A time of zero or less is reported as no time at all, so a new record does not pass for
        // a zero-second limit.
        return seconds > 0 ? std::optional<int>(seconds) : std::nullopt;
    };
    flow.setDailyTimePlay = [](int seconds) {
        DTODailyChallenge& record = DTODailyChallenge::GetData();
        record.timePlay = seconds;
        record.saveData();
    };
    flow.setWinDaily = [](const std::string& date) { DailyChallengeConfig::SetWinDaily(date); };

    ResultLinks& results = ResultLinks::Current();
    results.dailyChallengeCoins = [] { return DailyChallengeUI::getReward(); };
    results.dailyDayMonth = [] {
        DailyChallengeConfig* config = DailyChallengeConfig::instance();
        // Without a config the text is empty. Otherwise 5 June gives "05_06", day before month.
        if (!config) return std::string();
        return fmt::format("{:02}_{:02}", static_cast<unsigned>(config->dateTime.day()),
                           static_cast<unsigned>(config->dateTime.month()));
    };

    // After a won day the calendar opens over Home with the medal and the bar's climb.
    PanelManager::Register<DailyChallengeUI>(std::string(DailyChallengeUI::kTypeName));
    results.openDailyChallengeWin = [] { DailyChallengeUI::Create([](DailyChallengeUI& panel) { panel.OpenWin(); }); };

    SchedulerLinks& scheduler = SchedulerLinks::Of(root.GetWorld());
    scheduler.dailyChallengeIntroDue = [] { return DailyChallengeUI::IsAbleToShowIntroInHome(); };
    scheduler.showDailyChallengeIntro = [](std::function<void()> then) {
        // The follow-up runs after the intro has been started on the created panel, not when the
        // player closes it.
        DailyChallengeUI::Create([then = std::move(then)](DailyChallengeUI& panel) {
            panel.ShowIntroDailyChallenge();
            if (then) then();
        });
    };
}

void PlaceDailyChallengeInHome(Node& home) {
    home.Require("btn-challenge").Add<UnlockDailyChallenge>();
}

}  // namespace cv
