#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../manager_run.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/framework/event_config.h"
#include "events/treasure_hunt/screen_placers.h"
#include "events/treasure_hunt/treasure_hunt_btn.h"
#include "events/treasure_hunt/treasure_hunt_manager.h"
#include "events/treasure_hunt/treasure_hunt_popup.h"
#include "services/remote/remote_config_info.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

// Stands in for the window: plays every report at once, as the islands would, and keeps its way on.
class HuntReportListener : public Component {
public:
    int shown = 0;
    std::vector<Action> continuations;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::FirstTryProgressive::UpdateRank, this, &HuntReportListener::Heard);
    }
    void OnDeactivated() override {
        MessageSystem::StopListening(MessageKey::FirstTryProgressive::UpdateRank, this, &HuntReportListener::Heard);
    }
    void Heard(TreasureHuntUpdateSetting setting) {
        ++shown;
        if (setting.updateAc) setting.updateAc();
        continuations.push_back(setting.completeShowAc);
    }
};

struct TreasureHunt : SteppedRun {
    TreasureHuntManager* manager = nullptr;
    HuntReportListener* window = nullptr;
    TreasureHunt() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Make();
    }
    void Make() {
        manager = &world->Root().AddChild("hunt").Add<TreasureHuntManager>();
        window = &world->Root().AddChild("window").Add<HuntReportListener>();
        Frames(1);
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
    }
    LocalTime Midnight(int daysAgo) { return date::floor<date::days>(clock.LocalNow()) - date::days{daysAgo}; }
    void Open() {
        manager->SetRemote({4, 60, 30, 12, 30, 60}, Midnight(0));
        Frames(2);
        ASSERT_TRUE(manager->ftp.IsOpenEvent());
    }
    void Join() {
        manager->CreatNewEvent();
        Frames(3);
        ASSERT_TRUE(manager->IsActive());
    }
};

TEST_F(TreasureHunt, TheRemoteListSetsTheWindowAndAShortOneOpensNothing) {
    Open();
    const FTProgressConfig& config = *manager->ftpConfig();
    LocalTime closes = EventTime::Parse(*manager->ftp.Info()->CloseTime).value();
    EXPECT_LE(std::chrono::abs(closes - (Midnight(0) + date::days{4})), 1s) << "four days from the start day";
    EXPECT_EQ(config.EventTimeInSeconds, 3600);
    EXPECT_EQ(config.EventBreakInSeconds, 1800);
    EXPECT_EQ(config.levelToUnlock, 12);
    EXPECT_EQ(config.levelRequirePhase2, 30);
    EXPECT_EQ(config.levelRequirePhase3, 60);
    EXPECT_TRUE(manager->IsUnlocked());
    EXPECT_TRUE(manager->IntroDue());
    // An open window keeps its close when the list comes again.
    std::string close = *manager->ftp.Info()->CloseTime;
    manager->SetRemote({6, 20, 10, 40, 30, 60}, Midnight(0));
    Frames(2);
    EXPECT_EQ(*manager->ftp.Info()->CloseTime, close);
    EXPECT_FALSE(manager->IsUnlocked()) << "level 20 is below the new unlock level";

    // A short list writes what it has and opens nothing; so does a window that would close at once.
    manager->CloseEventIfNotJoin();
    ASSERT_FALSE(manager->ftp.IsOpenEvent());
    manager->SetRemote({3, 45}, Midnight(0));
    Frames(2);
    EXPECT_FALSE(manager->ftp.IsOpenEvent());
    EXPECT_EQ(manager->ftpConfig()->EventTimeInSeconds, 45 * 60);
    manager->SetRemote({0, 60, 30, 12, 30, 60}, Midnight(2));
    Frames(2);
    EXPECT_FALSE(manager->ftp.IsOpenEvent());
}

TEST_F(TreasureHunt, TenWinsWinTheRunAndTheBreakEndsWhileTheAppRuns) {
    Open();
    EXPECT_FALSE(manager->IsActive());
    Join();
    EXPECT_EQ(manager->PlayerStage(), 0);
    EXPECT_EQ(manager->PlayerLeft(), 100);
    int continued = 0;
    for (int i = 0; i < 10; ++i) manager->UpdateProgress(true, [&continued] { ++continued; });
    EXPECT_EQ(window->shown, 10);
    for (Action& action : window->continuations)
        if (action) action();
    EXPECT_EQ(continued, 10) << "every reporter gets its own continuation";
    EXPECT_EQ(manager->EventState(), EventState::FinishSession);
    ASSERT_TRUE(manager->HasUnclaimReward());
    EXPECT_EQ(manager->UnclaimReward()->rank, 10);
    EXPECT_EQ(manager->UnclaimReward()->saveData, std::to_string(manager->PlayerLeft()));
    EXPECT_GE(manager->PlayerLeft(), 1);
    EXPECT_LT(manager->PlayerLeft(), 100) << "the crowd thinned out";

    // The claim starts the break; the count-down still runs, so the next hunt opens in this run.
    manager->ftp.SetBreakTime();
    manager->OnClaimReward();
    EXPECT_FALSE(manager->HasUnclaimReward());
    EXPECT_EQ(manager->EventState(), EventState::Standby);
    EXPECT_TRUE(manager->IsStandby());
    Seconds(1800 + 3);
    EXPECT_EQ(manager->EventState(), EventState::Ready);
    // Joining again starts afresh.
    Join();
    EXPECT_EQ(manager->PlayerStage(), 0);
    EXPECT_FALSE(manager->UnclaimReward().has_value()) << "the old record is gone";
}

TEST_F(TreasureHunt, ALossEndsTheRunWithOrWithoutAWindowAndTheLoseListShowsTheStage) {
    Open();
    Join();
    manager->UpdateProgress(true, {});
    manager->UpdateProgress(true, {});
    ASSERT_EQ(manager->PlayerStage(), 2);
    EXPECT_EQ(manager->EventState(), EventState::InEvent);
    // No window listens: the loss still ends the run.
    window->GetNode().SetActive(false);
    manager->UpdateProgress(false, {});
    EXPECT_FALSE(manager->IsActive());
    EXPECT_EQ(manager->EventState(), EventState::FinishSession);
    ASSERT_TRUE(manager->UnclaimReward().has_value());
    EXPECT_EQ(manager->UnclaimReward()->rank, 2) << "lost: fewer stages than the ten";
    EXPECT_EQ(window->shown, 2);
}

TEST_F(TreasureHunt, TheSessionsEndAndTheWindowsCloseKeepTheRunReached) {
    Open();
    Join();
    manager->UpdateProgress(true, {});
    // The hour runs out: the count-down ends the run with the stage reached, and wins after it count for nothing.
    Seconds(3600 + 3);
    EXPECT_EQ(manager->EventState(), EventState::FinishSession);
    ASSERT_TRUE(manager->UnclaimReward().has_value());
    EXPECT_EQ(manager->UnclaimReward()->rank, 1);

    // A window never joined closes when the week's plan leaves it out; a joined one stays.
    store->DeleteAll();
    Restart();
    Make();
    Open();
    manager->CloseEventIfNotJoin();
    EXPECT_FALSE(manager->ftp.IsOpenEvent());
    EXPECT_FALSE(manager->HasUnclaimReward());
    Open();
    Join();
    manager->UpdateProgress(true, {});
    manager->CloseEventIfNotJoin();
    EXPECT_TRUE(manager->ftp.IsOpenEvent());
    // Closing it while the run goes keeps the result for the home button.
    manager->ftp.CloseEvent();
    EXPECT_FALSE(manager->ftp.IsOpenEvent());
    ASSERT_TRUE(manager->HasUnclaimReward());
    EXPECT_EQ(manager->UnclaimReward()->rank, 1);
    EXPECT_GT(manager->RemainUntilClose().count(), -1) << "no record reads zero";
}

TEST_F(TreasureHunt, TheButtonCountsTheIslandsAndStopsAtNoughtPastTheSessionsEnd) {
    Open();
    Node& node = Layouts::Instantiate(std::string(TreasureHuntBtn::kLayout), world->Root());
    TreasureHuntBtn& button = node.Add<TreasureHuntBtn>();
    Frames(2);
    ASSERT_TRUE(node.ActiveSelf());
    // Each refresh is asked for at once rather than waited for, so that the run's own tick cannot come first.
    auto refresh = [&button] {
        button.timer = 1;
        button.OnUpdate(0);
    };
    refresh();
    EXPECT_EQ(button.eventState->Value(), "Open");
    Join();
    manager->UpdateProgress(true, {});
    refresh();
    EXPECT_EQ(button.progressText->Value(), "1/10");
    EXPECT_NE(button.eventState->Value(), "00:00");
    // The hour is over but the tick that ends the run has not come: the clock reads nought, not below it.
    clock.AdvanceSeconds(3600 + 5);
    refresh();
    EXPECT_EQ(button.eventState->Value(), "00:00");
    EXPECT_EQ(button.progressText->Value(), "1/10");
    // The run ends with the island reached: the button offers the result.
    Seconds(2);
    refresh();
    EXPECT_EQ(button.eventState->Value(), "Finished");
}

TEST(TreasureHuntRules, TheShareThePlacesAndTheScreenShapes) {
    const int shares[][3] = {{1000, 7, 142}, {5, 7, 1}, {3, 100, 1}, {1000, 1, 1000}, {1000, 0, 1000}};
    for (const auto& row : shares) EXPECT_EQ(TreasureHuntPopup::ShareOf(row[0], row[1]), row[2]) << row[0];
    EXPECT_EQ(TreasureHuntPopup::Offset(0).x, 0);
    EXPECT_EQ(TreasureHuntPopup::Offset(11).y, 0);
    EXPECT_LT(TreasureHuntPopup::Offset(1).x, 0);
    EXPECT_LT(TreasureHuntPopup::Offset(9).y, TreasureHuntPopup::Offset(1).y) << "the back rows stand higher";
    EXPECT_FLOAT_EQ(TallScreenShare(9.f / 16), 0);
    EXPECT_FLOAT_EQ(TallScreenShare(3.f / 4), 0);
    EXPECT_NEAR(TallScreenShare(9.f / 21), 1, 1e-4);
    EXPECT_FLOAT_EQ(TallScreenShare(9.f / 25), 1);
    EXPECT_GT(TallScreenShare(9.f / 20), 0.5f);
}

TEST_F(TreasureHunt, TheShippedHuntCarriesItsRemoteDefaultsAndCanBeWon) {
    std::optional<FTProgressConfig> hunt = LoadEventConfig<FTProgressConfig>("FTProgressConfig");
    ASSERT_TRUE(hunt);
    EXPECT_EQ(hunt->_totalStage, 10);
    EXPECT_GT(hunt->_totalPlayer, 1);
    EXPECT_GE(hunt->botAmount, 1);
    EXPECT_GT(hunt->EventOpenInSeconds, 0);
    // The values of the default remote list "4,60,30,12,30,60".
    EXPECT_EQ(hunt->EventTimeInSeconds, 60 * 60);
    EXPECT_EQ(hunt->EventBreakInSeconds, 30 * 60);
    EXPECT_EQ(hunt->levelToUnlock, 12);
    EXPECT_EQ(hunt->levelRequirePhase2, 30);
    EXPECT_EQ(hunt->levelRequirePhase3, 60);
    // Unlocked only where a won level goes back home (and so reports to the hunt).
    int backHome = -1;
    for (const FirebaseRemoteConfigInfo& info : FirebaseRemoteConfigData::Shipped().infos)
        if (info.name == "Level_Back_Home") backHome = std::stoi(info.defaultValue);
    ASSERT_GE(backHome, 0);
    EXPECT_GT(hunt->levelToUnlock, backHome);
    ASSERT_FALSE(hunt->_rewards.empty());
    bool coins = false;
    for (const ListProgressRW& item : hunt->_rewards.front().rws) coins |= item.rewardType == BrennicRewardType::Coin;
    EXPECT_TRUE(coins) << "tier 0 pays coins";
}

}  // namespace
}  // namespace cv::test
