#include "quests/daily_challenge/daily_challenge_place.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "events/scheduler/progress_event_manager.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/results/result_links.h"
#include "quests/daily_challenge/daily_challenge_config.h"
#include "quests/daily_challenge/daily_challenge_ui.h"
#include "services/remote/remote_reload.h"

namespace cv {

void PlaceDailyChallenge(Node& root) {
    root.AddChild("DailyChallengeConfig").Add<DailyChallengeConfig>();
    DailyChallengeUI::LoadRemote();
    ReloadHooks().Connect(RemoteReloadStep::DailyChallenge, [] { DailyChallengeUI::LoadRemote(); });

    FlowLinks& flow = FlowLinks::Current();
    flow.dailyDatePlay = [] { return DTODailyChallenge::GetData().datePlay; };
    flow.dailyTimePlay = [] {
        int seconds = DTODailyChallenge::GetData().timePlay;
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
        if (!config) return std::string();
        return fmt::format("{:02}_{:02}", static_cast<unsigned>(config->dateTime.day()),
                           static_cast<unsigned>(config->dateTime.month()));
    };

    SchedulerLinks::Of(root.GetWorld()).dailyChallengeIntroDue = [] {
        return DailyChallengeUI::IsAbleToShowIntroInHome();
    };
}

}  // namespace cv
