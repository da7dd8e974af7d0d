/*
 * Plays reported wins and losses through the island window and checks what the player sees and
 * when the reporter's continuation runs. The fixture joins a run once; each test then reports a
 * result, steps simulated frames, and reads the popup's nodes against the manager's stage and
 * event state. The fixture's continued counter ties the tests together: each report must release
 * its reporter exactly once, whether by the end of the hop, a tap, the claim or the window being
 * hidden.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_data.h"
#include "core/scene/scene_name.h"
#include "core/windows/placement.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/treasure_hunt/treasure_hunt_manager.h"
#include "events/treasure_hunt/treasure_hunt_popup.h"
#include "events/treasure_hunt/treasure_island_ui.h"
#include "events/treasure_hunt/treasure_player_ui.h"

namespace cv::test {
namespace {

// The island window standing hidden in a scene, over a joined run of the shipped hunt.
struct TreasureHuntWindow : SaveRun {
    // Both objects belong to nodes under the world's root; these plain pointers only reach them.
    TreasureHuntManager* manager = nullptr;
    TreasureHuntPopup* popup = nullptr;
    int continued = 0;

    TreasureHuntWindow() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        manager = &root.AddChild("hunt").Add<TreasureHuntManager>();
        Node& node = Layouts::Instantiate(std::string(TreasureHuntPopup::kLayout), root);
        popup = &node.Add<TreasureHuntPopup>();
        Frames(1);
        // Level 20 lies above the unlock level 12 in the list sent below.
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
        // Marks the help as already seen, so it does not cover the islands; the help test sets
        // this back to 0.
        store->SetInt(TreasureHuntPopup::kFirstHelp, 1);
        // Four days open, sessions of 60 minutes and breaks of 30, unlocked at level 12. The
        // frames that follow let the window open before the run is joined.
        manager->SetRemote({4, 60, 30, 12, 30, 60}, date::floor<date::days>(clock.LocalNow()));
        Frames(2);
        manager->CreatNewEvent();
        Frames(3);
    }
    // The clock moves before each step, by the same amount, so the world's delta and the wall time
    // the count-downs read stay together.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    // The cast cuts off the fraction, so the added half rounds to the nearest frame: 1.5 seconds
    // gives 90.5 and so 90 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Every report shares one counter, so after two reports a value of 2 means that both went on.
    void Report(bool won) {
        manager->UpdateProgress(won, [this] { ++continued; });
    }
    int Coins() { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); }
    // Parents count too: an active part under a hidden window reads as not shown.
    bool Shown(std::string_view id) { return popup->GetNode().Require(std::string(id)).ActiveInHierarchy(); }
};

TEST_F(TreasureHuntWindow, AWinHopsTheCrowdOnAndReleasesTheReporterOnce) {
    ASSERT_TRUE(manager->IsActive());
    Report(true);
    EXPECT_EQ(manager->PlayerStage(), 1) << "applied as the islands start";
    EXPECT_TRUE(popup->IsUpdating);
    EXPECT_TRUE(Shown("part-main"));
    EXPECT_FALSE(Shown("close-main")) << "the controls hide while the crowd moves";
    // Closing is refused, and so is the tap layer, while the islands move.
    popup->OnClickClose();
    popup->OnClickCloseUI();
    Seconds(1.5);
    // Either state will do here, so the test does not hang on the exact moment of landing.
    EXPECT_TRUE(popup->players[0]->InAir() || popup->players[0]->GetNode().Parent() == &popup->islands[0]->Pos());
    Seconds(4);
    EXPECT_FALSE(popup->IsUpdating);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(popup->players[0]->GetNode().Parent(), &popup->islands[0]->Pos()) << "the player stands on island 1";
    EXPECT_TRUE(popup->players.back()->Sunk()) << "the last of the crowd fell in";
    EXPECT_EQ(popup->stageText->Value(), "1/10");
    // Ten stages less the one just passed leaves 9.
    EXPECT_EQ(popup->messageEvent->Value(), "Beat 9 levels to complete the challenge");
    // A later tap, or the window going away, does not run it again.
    popup->OnClickCloseUI();
    Seconds(1);
    EXPECT_EQ(continued, 1);
}

TEST_F(TreasureHuntWindow, ALossDropsThePlayerInAndTheTapStartsTheBreak) {
    Report(true);
    Seconds(6);
    Report(false);
    // Read before any frame runs: the run ends with the report itself, not with the animation.
    EXPECT_EQ(manager->EventState(), EventState::FinishSession);
    Seconds(4);
    EXPECT_TRUE(Shown("lose-event-ui"));
    EXPECT_TRUE(popup->players[0]->Sunk());
    EXPECT_FALSE(manager->HasUnclaimReward()) << "nothing to claim after a loss";
    EXPECT_EQ(continued, 1) << "the loss waits for the tap";
    popup->OnClickCloseUI();
    // The tap releases the reporter at once, with no frame between, while the window gets a second
    // to go away.
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(manager->EventState(), EventState::Standby);
    Seconds(1);
    EXPECT_FALSE(popup->isShowing);
}

TEST_F(TreasureHuntWindow, OneIslandLeftCountsOneLevel) {
    // Stepping the event directly passes no continuation, so continued stays 0. Eight steps and
    // the reported win make stage 9, which leaves one level and the singular text.
    for (int i = 0; i < 8; ++i) manager->ftp.UpdateEvent(std::any(1));
    Report(true);
    Seconds(6);
    ASSERT_EQ(manager->PlayerStage(), 9);
    EXPECT_EQ(popup->messageEvent->Value(), "Beat 1 level to complete the challenge");
}

TEST_F(TreasureHuntWindow, TheLastIslandSharesTheChestAndPaysItOnce) {
    for (int i = 0; i < 9; ++i) manager->ftp.UpdateEvent(std::any(1));
    ASSERT_EQ(manager->PlayerStage(), 9);
    // A small crowd makes the share differ from the whole chest: 1000 coins among 7 would pay 142
    // each.
    manager->ftp.data->playerLeft = 7;
    int before = Coins();
    Report(true);
    Seconds(6);
    ASSERT_TRUE(Shown("part-reward"));
    EXPECT_EQ(continued, 0) << "the reporter waits for the claim";
    // Read again after the win, which can thin the crowd further. The number includes the player,
    // so the text below names one fewer.
    int left = manager->PlayerLeft();
    ASSERT_TRUE(manager->HasUnclaimReward());
    EXPECT_EQ(popup->messText->Value(),
              "You are sharing the rewards with " + std::to_string(left - 1) + " other winners!");
    Seconds(1.5);
    // Two taps within one frame: the second must find nothing left to pay.
    popup->TabToClaimRewarad();
    popup->TabToClaimRewarad();
    int coins = manager->Rewards().front().rws.front().value;
    EXPECT_EQ(Coins() - before, TreasureHuntPopup::ShareOf(coins, left)) << "paid once, shared";
    EXPECT_FALSE(manager->HasUnclaimReward());
    EXPECT_EQ(manager->EventState(), EventState::Standby);
    // No coin counter stands in this scene: the reporter goes on as the coins land, once.
    EXPECT_EQ(continued, 1);
    Seconds(4);
    EXPECT_EQ(continued, 1);
}

TEST_F(TreasureHuntWindow, AWinAfterTheSessionsEndMovesNobodyAndStillGoesOn) {
    Report(true);
    Seconds(6);
    // Starts the count afresh, so the 1 expected below belongs to the late win alone.
    continued = 0;
    // The hour has run out, but the tick that ends the run has not come yet.
    clock.AdvanceSeconds(3700);
    Report(true);
    EXPECT_EQ(manager->PlayerStage(), 1);
    Seconds(3);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(popup->players[0]->GetNode().Parent(), &popup->islands[0]->Pos());
}

TEST_F(TreasureHuntWindow, AWinJustAfterTheEndOfAFreshRunKeepsTheCrowdOnTheShore) {
    // No island passed yet: there is no island behind the crowd to hop from or to sink.
    clock.AdvanceSeconds(3700);
    Report(true);
    EXPECT_EQ(manager->PlayerStage(), 0);
    Seconds(3);
    EXPECT_FALSE(popup->IsUpdating);
    EXPECT_EQ(continued, 1);
    // Stage n stands on islands[n - 1], so stage 0 has no island and the player stays under the
    // shore's node.
    EXPECT_EQ(popup->players[0]->GetNode().Parent(), popup->spawnPos);
    for (TreasureIslandUI* island : popup->islands) EXPECT_FALSE(island->Sunk());
    EXPECT_EQ(manager->EventState(), EventState::FinishSession) << "the run ends as usual";
}

TEST_F(TreasureHuntWindow, TheFirstHelpLiesOverTheIslandsWithoutStoppingThem) {
    // Opened on the islands: the help comes by itself, and the session's clock under it goes on.
    store->SetInt(TreasureHuntPopup::kFirstHelp, 0);
    popup->ShowPopup(TreasureHuntPart::MainPopup);
    Seconds(1);
    ASSERT_TRUE(Shown("part-help"));
    // Showing the help stores the flag, which keeps it from coming by itself again.
    EXPECT_EQ(store->GetInt(TreasureHuntPopup::kFirstHelp, 0), 1);
    // This string hides the fixture's clock for the rest of the test; Seconds still advances the
    // fixture's own.
    std::string clock = popup->timeCountText->Value();
    Seconds(2);
    EXPECT_NE(popup->timeCountText->Value(), clock) << "the count-down under the help still runs";
    popup->OnCloseHelp();

    // Reported before the player ever saw the islands: the help comes over the hop, which still cannot be
    // cut short.
    store->SetInt(TreasureHuntPopup::kFirstHelp, 0);
    Report(true);
    EXPECT_TRUE(Shown("part-help"));
    EXPECT_TRUE(popup->IsUpdating);
    Seconds(1);
    popup->OnClickCloseUI();
    popup->OnClickClose();
    EXPECT_EQ(continued, 0);
    Seconds(5);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(popup->players[0]->GetNode().Parent(), &popup->islands[0]->Pos());
}

TEST_F(TreasureHuntWindow, HidingTheWindowMidShowNeverStrandsTheReporter) {
    Report(false);
    Seconds(0.5);
    popup->Hide();
    // Hiding releases the reporter at once, although a loss otherwise waits for the tap.
    EXPECT_EQ(continued, 1);
    // Runs past the point where the show would have ended, to catch a second release.
    Seconds(4);
    EXPECT_EQ(continued, 1);
}

// The islands' Play starts a level as the home screen's does: with no life left the hunt makes way for
// the lives window and no level starts.
TEST_F(TreasureHuntWindow, ItsPlayNeedsALifeAsTheHomeScreensDoes) {
    // Notes the windows and scene changes asked for on the message bus, so the test needs neither
    // a real lives window nor a level.
    struct Asked : Object {
        std::vector<Placement> windows;
        int scenes = 0;
        void OnWindow(Placement placement, Action) { windows.push_back(placement); }
        void OnScene(SceneName) { ++scenes; }
    } asked;
    MessageSystem::StartListening(MessageKey::Windows::ShowWindows, &asked, &Asked::OnWindow);
    MessageSystem::StartListening(MessageKey::SceneManager::ChangeScene, &asked, &Asked::OnScene);
    PlayerLiveData& lives = DataPlayer::GetModule<PlayerLiveData>();
    while (lives.GetLiveCurrent() > 0) lives.ReduceLive();
    popup->EnterPlay();
    Seconds(1);
    // Listening stops before the assertion below, which returns from the test on failure and would
    // otherwise leave the bus holding a listener that is gone.
    MessageSystem::StopListening(MessageKey::Windows::ShowWindows, &asked, &Asked::OnWindow);
    MessageSystem::StopListening(MessageKey::SceneManager::ChangeScene, &asked, &Asked::OnScene);
    // Must be fatal, since front() on an empty list is undefined.
    ASSERT_EQ(asked.windows.size(), 1u);
    EXPECT_EQ(asked.windows.front(), Placement::MoreLivesPopup);
    EXPECT_EQ(asked.scenes, 0) << "no level starts without a life";
}

}  // namespace
}  // namespace cv::test
