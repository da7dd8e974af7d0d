/*
 * Takes the SkyRiseManager, its panel, its tower and its home button through opening, joining,
 * winning, losing, claiming and closing in a simulated world. A remote list opens a window,
 * joining starts a run in it, and level results then reach the streak as well as the milestone
 * bar. The tests set the shared streak record directly through Data() and check how the manager
 * and the views react. The panel and button fixtures build on the manager's fixture, and requests
 * travel over MessageSystem, where small listeners write them down. A window has to be open before
 * a run can be joined, and frames must pass for the deferred steps to happen.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "../win_streak/win_streak_fixture.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_data.h"
#include "core/windows/placement.h"
#include "engine/anim/rig_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "events/sky_rise/leaf_node.h"
#include "events/sky_rise/sky_rise_btn.h"
#include "events/sky_rise/sky_rise_manager.h"
#include "events/sky_rise/sky_rise_panel.h"
#include "events/sky_rise/sky_rise_tower.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

// Ror Izev in a main scene: the milestones, the manager, and what its messages said.
struct SkyRiseRun : WinStreakRun {
    SkyRiseManager* manager = nullptr;
    // Writes messages down in the order they arrive, so a test can check the sequence as well as
    // the content.
    struct Heard : Object {
        std::vector<std::string> keys;
        void OnProgress(bool won) { keys.push_back(won ? "progress won" : "progress lost"); }
        void OnStreak(bool won) { keys.push_back(won ? "streak won" : "streak lost"); }
        void OnIcon(int count) { keys.push_back("icon " + std::to_string(count)); }
    } heard;

    SkyRiseRun() {
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
        world->Root().pivot = {0, 0};
        world->Root().size = {1080, 1920};
        // Level 20 lies above the unlock level of 15 that Open passes by default, so the level
        // does not stand in the way of the event.
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
        manager = &world->Root().AddChild("sky").Add<SkyRiseManager>();
        // Listening begins before the manager's first frame, so messages sent during that frame
        // are recorded too.
        MessageSystem::StartListening(MessageKey::WinStreak::UpdateProgress, &heard, &Heard::OnProgress);
        MessageSystem::StartListening(MessageKey::WinStreak::UpdateWinstreak, &heard, &Heard::OnStreak);
        MessageSystem::StartListening(MessageKey::WinStreak::UpdateStreakInIcon, &heard, &Heard::OnIcon);
        Frames(1);
    }
    // Each StartListening is undone with the same key, object and method, before the member heard
    // is destroyed.
    ~SkyRiseRun() override {
        MessageSystem::StopListening(MessageKey::WinStreak::UpdateProgress, &heard, &Heard::OnProgress);
        MessageSystem::StopListening(MessageKey::WinStreak::UpdateWinstreak, &heard, &Heard::OnStreak);
        MessageSystem::StopListening(MessageKey::WinStreak::UpdateStreakInIcon, &heard, &Heard::OnIcon);
    }
    // Read from the clock at each call, so the result moves on once a test has advanced into
    // another day.
    LocalTime Midnight() { return date::floor<date::days>(clock.LocalNow()); }
    void Open(int days = 7, int unlock = 15) {
        manager->SetRemote({days, unlock}, Midnight());
        Frames(2);
    }
    // The callback is checked after three frames, not right after the call, because the start of a
    // run is spread over frames.
    void Join() {
        bool joined = false;
        manager->CreatNewEvent([&joined] { joined = true; });
        Frames(3);
        ASSERT_TRUE(joined);
    }
    // The stored flag is 1 when a window closed with gifts still to be claimed, and it is cleared
    // when they are claimed.
    bool CheckEnd() { return store->GetInt(SkyRiseCollectible::CHECK_REWARD_END_EVENT, 0) == 1; }
};

TEST_F(SkyRiseRun, TheRemoteListOpensAWindowToMidnightAndTheRunLastsUntilItsClose) {
    Open(7, 15);
    ASSERT_TRUE(manager->collect.IsOpenEvent());
    LocalTime closes = EventTime::Parse(*manager->collect.Info()->CloseTime).value();
    // Times are kept as text, so the comparison allows a second of difference.
    EXPECT_LE(std::chrono::abs(closes - (Midnight() + date::days{7})), 1s);
    EXPECT_EQ(manager->Config().levelToUnlock, 15);
    EXPECT_TRUE(manager->IsAbleToShowIntroInHome());
    EXPECT_EQ(store->GetString("EventSkyRiseCollectible", "").empty(), false) << "keyed by the model's own name";

    // Configured again while the window stands: the close stays.
    clock.Advance(std::chrono::hours(5));
    Open(7, 15);
    EXPECT_EQ(EventTime::Parse(*manager->collect.Info()->CloseTime).value(), closes);

    Join();
    EXPECT_TRUE(manager->IsActive());
    EXPECT_FALSE(manager->IsAbleToShowIntroInHome()) << "joined";
    // The run has no length of its own: its end is the close of the window, however late the
    // player joins.
    EXPECT_LE(std::chrono::abs(EventTime::Parse(*manager->collect.Info()->EndTime).value() - closes), 1s);
}

TEST_F(SkyRiseRun, ARemoteListThatGivesNoWindowOpensNothing) {
    // Too short, no days, and a window that closed a month ago.
    manager->SetRemote({7}, Midnight());
    Frames(2);
    manager->SetRemote({0, 15}, Midnight());
    Frames(2);
    // A start 30 days back plus 7 days of window ended 23 days ago, so a well-formed list is
    // refused for its date alone.
    manager->SetRemote({7, 15}, Midnight() - date::days{30});
    Frames(2);
    EXPECT_FALSE(manager->collect.IsOpenEvent());
    EXPECT_EQ(manager->EventState(), EventState::None);
    // Two of the refused lists carry 15, so the unlock level would read 15 if either had been
    // stored.
    EXPECT_NE(manager->Config().levelToUnlock, 15) << "nothing of a refused list is taken";
}

TEST_F(SkyRiseRun, ResultsReachTheMilestoneBarAlwaysAndTheStreakOnlyDuringTheRun) {
    Open();
    // The window is open but nobody has joined, so the result goes to the milestone bar and no
    // streak message follows.
    manager->UpdateProgress(true);
    EXPECT_EQ(heard.keys, (std::vector<std::string>{"progress won"}));
    Join();
    heard.keys.clear();
    manager->OnLevelResult(LevelResult{false, 20, 0, 0});
    // The order is part of the check: the bar hears of the loss before the streak does.
    EXPECT_EQ(heard.keys, (std::vector<std::string>{"progress lost", "streak lost"}));
    Frames(2);
    EXPECT_EQ(Data().view, WinStreakState::Lose);
}

TEST_F(SkyRiseRun, TheLastGiftEndsTheRunAndALateClaimDropsTheClosedWindowsStreak) {
    // A small tower with nodes 0, 1 and 2, so that reaching node 2 is enough to have every gift
    // due.
    manage->WinStreakRewardData(Tower({0, 1, 2}));
    Open();
    Join();
    Data().highestStreak = Data().idCur = 2;
    manage->HandleClaimAllGift(false);
    EXPECT_EQ(manager->EventState(), EventState::FinishSession) << "every gift claimed";
    EXPECT_FALSE(manager->IsActive());

    // A window closing with gifts outstanding marks them for the finished page; the next window keeps them.
    WinStreakDataUser::ResetNewStreakEvent();
    Data().highestStreak = 1;
    Data().Save();
    // Node 1 has been reached and its gift not taken, which is what makes this close raise the
    // flag.
    manager->collect.CloseEvent();
    EXPECT_TRUE(CheckEnd());
    EXPECT_TRUE(manager->HasUnclaimedFinishReward());
    EXPECT_FALSE(manager->IsAbleToShowIntroInHome()) << "a closed window is outstanding";
    Open();
    EXPECT_EQ(Data().highestStreak, 1) << "kept for the finished page";
    // The old streak was kept just for this claim. Once it is made, the flag goes down and the
    // saved record is removed, so its gifts can't be offered a second time.
    manage->HandleClaimAllGift(false);
    EXPECT_FALSE(CheckEnd());
    EXPECT_EQ(Stored(WinStreakDataUser::kKey), "<absent>") << "the late claim drops the old streak";

    // With nothing outstanding the next window starts an empty streak.
    manager->collect.CloseEvent();
    EXPECT_FALSE(CheckEnd());
    // Three wins are left over after a close with nothing to claim. The opening itself has to wipe
    // them, or the new window would begin with an old streak.
    Data().amountWinStreak = 3;
    Data().Save();
    Open();
    EXPECT_EQ(Data().amountWinStreak, 0);
}

TEST_F(SkyRiseRun, TheClaimedStageListReadsThePartysKeyAndARunStartClearsIt) {
    store->SetString(SkyRiseManager::kClaimedStageKey, "[1,2]");
    manager->LoadClaimedRW();
    // The stage is the length of the claimed list: two entries give 2, and adding 5 below gives 3.
    EXPECT_EQ(manager->currentRWStage(), 2);
    // Stage 2 is already in the list, so it is not added a second time.
    manager->AddClaimedRw(2);
    manager->OnClaimReward();
    ASSERT_TRUE(manager->claimedStage);
    EXPECT_EQ(*manager->claimedStage, (std::vector<int>{1, 2}));
    manager->AddClaimedRw(5);
    EXPECT_EQ(manager->currentRWStage(), 3);
    EXPECT_EQ(store->GetString(SkyRiseManager::kClaimedStageKey), "[1,2]") << "never written back";

    // Text that does not parse leaves the list unset instead of keeping the one loaded before.
    store->SetString(SkyRiseManager::kClaimedStageKey, "{damaged");
    manager->LoadClaimedRW();
    EXPECT_FALSE(manager->claimedStage);
    manager->AddClaimedRw(0);
    Open();
    Join();
    EXPECT_FALSE(manager->claimedStage) << "cleared as the run starts";
}

// The panel on the home screen, from its layout.
struct SkyRisePanelRun : SkyRiseRun {
    Ref<SkyRisePanel> panel;
    SkyRisePanelRun() {
        // The holder's anchors stretch it over the whole root, so the panel is laid out at the
        // full 1080 by 1920.
        Node& holder = world->Root().AddChild("windows");
        holder.anchorMin = {0, 0};
        holder.anchorMax = {1, 1};
        Node& node = Layouts::Instantiate(std::string(SkyRisePanel::kLayout), holder);
        panel = Ref<SkyRisePanel>(&node.Add<SkyRisePanel>());
        store->SetInt(SkyRisePanel::keyShowTut1st, 1);
        Frames(1);
    }
    // Sixty frames make a second. The cast cuts off the fraction, so the added half rounds to the
    // nearest frame: 65.99 becomes 66, not 65.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    bool Shown() { return panel->isShowing; }
};

TEST_F(SkyRisePanelRun, EveryCloseRunsTheEntranceChainsContinuationOnce) {
    Open();
    Join();
    int ran = 0;
    // The chain's step, closed by a claim's "CloseSkyRise".
    MessageSystem::TriggerEvent(MessageKey::SkyRise::UpdateWinStreak, Action([&ran] { ++ran; }));
    Seconds(1);
    EXPECT_TRUE(Shown());
    MessageSystem::TriggerEvent(MessageKey::SkyRise::CloseSkyRise);
    Seconds(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ran, 1);
    // The panel is already closed and its continuation used up, so a second close must leave the
    // count at 1.
    MessageSystem::TriggerEvent(MessageKey::SkyRise::CloseSkyRise);
    Seconds(1);
    EXPECT_EQ(ran, 1);

    // Closed by its late close button: once, and the home icon hears the streak.
    MessageSystem::TriggerEvent(MessageKey::SkyRise::UpdateWinStreak, Action([&ran] { ++ran; }));
    // The close button appears some time after the panel, so the test waits before it checks and
    // uses it.
    Seconds(3.5);
    ASSERT_TRUE(panel->closeBtn->ActiveInHierarchy());
    panel->OnClickCloseUI();
    // A double tap during the closing: the continuation has to be let go by the first tap, or the
    // count would reach 3 here.
    panel->OnClickCloseUI();
    Seconds(1);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(heard.keys.back(), "icon 0");

    // While the fading view holds the panel the close is refused, but the chain still goes on.
    panel->OnShowLoseEndEvent();
    panel->closeAction = [&ran] { ++ran; };
    panel->OnClickClose();
    Seconds(1);
    EXPECT_TRUE(Shown());
    panel->OnClickCloseUI();
    // Two closes were asked for since the count stood at 2, yet the continuation was used up by
    // one of them.
    EXPECT_EQ(ran, 3);
}

TEST_F(SkyRisePanelRun, TheTowerShowsTheFallAndRestartsTheStreakAsItBegins) {
    Open();
    Join();
    // Seven wins with node 3 as the current one leave the climber part of the way towards node 4,
    // which makes a wrong starting height visible.
    Data().amountWinStreak = 7;
    Data().idCur = Data().highestStreak = 3;
    Data().view = WinStreakState::Lose;
    MessageSystem::TriggerEvent(MessageKey::SkyRise::ShowSkyRise, SkyRisePart::MainPopup);
    Frames(4);
    // The reset does not wait for the animation, so leaving the tower in the middle of the fall
    // can't bring the broken streak back. The highest node stays at 3, and with it the gifts
    // already earned.
    EXPECT_EQ(Data().idCur, 0) << "reset as the fall starts";
    EXPECT_EQ(Data().highestStreak, 3);
    SkyRiseEnhanceScroll* tower = SkyRiseEnhanceScroll::Instance();
    ASSERT_NE(tower, nullptr);
    // Seven wins stood a third of the way up from node 3, but the broken streak's bar shows empty: he
    // falls from his island, not from a third of the way up the vine.
    LeafNode* fallen = tower->CellAt(tower->totalNode - 1 - 3);
    ASSERT_NE(fallen, nullptr);
    EXPECT_FLOAT_EQ(fallen->fill->fillAmount, 0.f);
    EXPECT_FLOAT_EQ(fallen->flyScrewTF->position.y, LeafNode::RestHeight(0));
    int ground = tower->totalNode - 1;
    Seconds(3);
    LeafNode* cell = tower->CellAt(ground);
    ASSERT_NE(cell, nullptr) << "the tower slid down to the ground";
    EXPECT_TRUE(cell->flyScrewTF->ActiveInHierarchy()) << "the climber starts again there";
    // The view goes back to Idle once the fall has played, so showing the tower again does not
    // repeat it.
    EXPECT_EQ(Data().view, WinStreakState::Idle);
    // The list recycles: only the cells in view exist.
    EXPECT_LT(tower->List()->RowCount(), static_cast<size_t>(tower->totalNode));

    // A fall from the ground itself is placed on the ground, not past the list's end.
    Data().view = WinStreakState::Lose;
    MessageSystem::TriggerEvent(MessageKey::SkyRise::CloseSkyRise);
    Seconds(1);
    MessageSystem::TriggerEvent(MessageKey::SkyRise::ShowSkyRise, SkyRisePart::MainPopup);
    Seconds(4);
    ASSERT_NE(tower->CellAt(ground), nullptr);
    EXPECT_EQ(Data().view, WinStreakState::Idle);
}

TEST_F(SkyRisePanelRun, TheChestIsPaidAtTheClaimAndOpeningOnlyShowsIt) {
    Open();
    Join();
    int top = manage->TopNode();
    Data().idCur = Data().highestStreak = top;
    int before = Coins();
    // The coins are compared before and after this call alone, with no frame between, so the
    // payment can't depend on the chest animation being watched to its end.
    manage->HandleClaimFinalGift();
    int paid = Coins();
    EXPECT_GT(paid, before);
    // The claim button starts taking taps after the page has come in.
    Seconds(1.5);
    ASSERT_TRUE(panel->claimRwBtn->interactable);
    panel->OnClickClaimReward();
    // A second tap during the opening must neither pay nor upset the sequence.
    panel->OnClickClaimReward();
    Seconds(4);
    EXPECT_EQ(Coins(), paid) << "the opening pays nothing more";
    // Closing the chest page alone closes the panel.
    panel->CloseRewardUI();
    Seconds(1);
    EXPECT_FALSE(Shown());
}

TEST_F(SkyRisePanelRun, TheTowerJustJoinedCountsTheRunDownAndNeverReadsFinished) {
    Open();
    // Start: the run's rows and end time come a frame after the tower shows.
    manager->CreatNewEvent();
    MessageSystem::TriggerEvent(MessageKey::SkyRise::ShowSkyRise, SkyRisePart::MainPopup);
    // Looks at the label after each of the 30 frames, because a "Finished" that flashes up for a
    // single frame would be missed by one check at the end.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        ASSERT_NE(panel->timeCountText->Value(), "Finished") << "frame " << frame;
    }
    ASSERT_TRUE(manager->IsActive());
    EXPECT_NE(panel->timeCountText->Value(), "");

    // Past the run's end it does read "Finished".
    clock.Advance(std::chrono::hours(24 * 8));
    Seconds(1.1);
    EXPECT_EQ(panel->timeCountText->Value(), "Finished");
}

TEST_F(SkyRisePanelRun, ItsPlayNeedsALifeAsTheHomeScreensDoes) {
    // Notes which windows are asked for and leaves the Action that comes with the request unused,
    // so nothing follows from the lives window.
    struct Asked : Object {
        std::vector<Placement> windows;
        void OnWindow(Placement placement, Action) { windows.push_back(placement); }
    } asked;
    MessageSystem::StartListening(MessageKey::Windows::ShowWindows, &asked, &Asked::OnWindow);
    Open();
    Join();
    MessageSystem::TriggerEvent(MessageKey::SkyRise::ShowSkyRise, SkyRisePart::MainPopup);
    Seconds(1);
    PlayerLiveData& lives = DataPlayer::GetModule<PlayerLiveData>();
    while (lives.GetLiveCurrent() > 0) lives.ReduceLive();
    panel->EnterPlay();
    Seconds(1);
    // Comes before the assertions: a failed ASSERT leaves the test at once, and the bus would
    // still be pointing at a local object.
    MessageSystem::StopListening(MessageKey::Windows::ShowWindows, &asked, &Asked::OnWindow);
    ASSERT_EQ(asked.windows.size(), 1u) << "no level starts without a life";
    EXPECT_EQ(asked.windows.front(), Placement::MoreLivesPopup);
    EXPECT_FALSE(Shown()) << "the tower makes way for the lives window";
}

// Where the tower rests as it opens, before the climber plays: the current node, or the one below it
// while a climb or a fall waits; the ground is the last cell, never past it.
TEST(SkyRiseTowerPlace, RestsOnTheStreaksNodeAndAFallFromTheGroundStaysOnTheGround) {
    struct Case {
        int idCur;
        WinStreakState view;
        int index;
        float offset;
    };
    // Ten nodes put node n at index 9 - n. A fall from node 4 rests on node 3, index 6; a climb
    // onto node 8 starts at node 7, index 2. Both ends of the list use offset 0, the places
    // between them 0.6. The climb onto node 9 would rest at index 1 but is held at the list's
    // start.
    const Case cases[] = {
        {3, WinStreakState::Idle, 6, 0.6f},          // resting on node 3 of 10
        {1, WinStreakState::IncreaseStake, 9, 0.f},  // the climb onto node 1 starts from the ground
        {0, WinStreakState::Lose, 9, 0.f},           // a fall on the ground itself
        {0, WinStreakState::Idle, 9, 0.f},           {4, WinStreakState::Lose, 6, 0.6f},
        {9, WinStreakState::Idle, 0, 0.f},  // the top: the list's start
        {8, WinStreakState::IncreaseStake, 2, 0.6f}, {9, WinStreakState::IncreaseStake, 0, 0.f},
    };
    for (const Case& c : cases) {
        // The place is worked out from the node count, the current node and the view alone, so no
        // world or panel is needed.
        SkyRiseEnhanceScroll::ListPlace place = SkyRiseEnhanceScroll::PlaceFor(10, c.idCur, c.view);
        EXPECT_EQ(place.index, c.index) << "node " << c.idCur << " view " << static_cast<int>(c.view);
        EXPECT_FLOAT_EQ(place.listOffset, c.offset) << "node " << c.idCur << " view " << static_cast<int>(c.view);
    }
}

// The home button over the run, with what its taps asked for.
struct SkyRiseButtonRun : SkyRiseRun {
    struct Asked : Object {
        std::vector<std::string> keys;
        // Runs the continuation at once, as if the window had opened, so whatever the button sends
        // afterwards is noted behind the window request. The Action may be empty and is tested
        // before the call.
        void OnWindow(Placement placement, Action then) {
            keys.push_back("window " + std::to_string(static_cast<int>(placement)));
            if (then) then();
        }
        void OnMessage(std::string text) { keys.push_back("message " + text); }
        void OnPart(SkyRisePart part) { keys.push_back("part " + std::to_string(static_cast<int>(part))); }
    } asked;
    SkyRiseButtonRun() {
        Unlisten();
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, &asked, &Asked::OnWindow);
        MessageSystem::StartListening(MessageKey::Popup::ShowMessage, &asked, &Asked::OnMessage);
        MessageSystem::StartListening(MessageKey::SkyRise::ShowSkyRise, &asked, &Asked::OnPart);
    }
    ~SkyRiseButtonRun() override {
        MessageSystem::StopListening(MessageKey::Windows::ShowWindows, &asked, &Asked::OnWindow);
        MessageSystem::StopListening(MessageKey::Popup::ShowMessage, &asked, &Asked::OnMessage);
        MessageSystem::StopListening(MessageKey::SkyRise::ShowSkyRise, &asked, &Asked::OnPart);
    }
    // Call it after Open when the test needs a visible button: the two frames let it set itself up
    // from the state of the event at that moment.
    SkyRiseBtn& Button() {
        Node& node = Layouts::Instantiate(std::string(SkyRiseBtn::kLayout), world->Root());
        SkyRiseBtn& button = node.Add<SkyRiseBtn>();
        Frames(2);
        return button;
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(SkyRiseButtonRun, ItsLineAndItsTapFollowTheRunAndTheGiftsThatWait) {
    Open(7, 15);
    SkyRiseBtn& button = Button();
    ASSERT_TRUE(button.GetNode().ActiveSelf());
    Seconds(1.1);
    EXPECT_EQ(button.eventState->Value(), "Open");
    button.OnClickBtn();
    EXPECT_EQ(asked.keys.back(), "part 0") << "not joined: the invitation";

    Join();
    Seconds(1.1);
    EXPECT_NE(button.eventState->Value(), "Open") << "the run's count-down";
    button.OnClickBtn();
    // Joined and with nothing to claim, the tap leads to the tower instead of the invitation.
    EXPECT_EQ(asked.keys.back(), "part 2");

    // A gift waits: "Claim", and the tower.
    Data().highestStreak = 1;
    Data().Save();
    // Called by hand so that the changed record shows at once, without waiting for the next
    // refresh of the line.
    button.SkyRiseSetUp();
    EXPECT_EQ(button.eventState->Value(), "Claim");
    EXPECT_TRUE(button.noti->ActiveSelf());
    button.OnClickBtn();
    EXPECT_EQ(asked.keys.back(), "part 2");

    // The window closes with it unclaimed: "Finished", and the finished page.
    manager->collect.CloseEvent();
    EXPECT_FALSE(button.GetNode().ActiveSelf()) << "the close takes the button away";
    // Switched on again by hand to see what the button shows after the close. The text is right
    // without a frame in between, so it is set on activation.
    button.GetNode().SetActive(true);
    EXPECT_EQ(button.eventState->Value(), "Finished");
    button.OnClickBtn();
    EXPECT_EQ(asked.keys.back(), "part 5");

    // Every gift claimed: no button.
    Data().idGiftHadReceived.clear();
    // Starts at 1 because node 0 is the ground and has no gift. With the top reached and ids 1 to
    // TotalNode() - 1 received, nothing is left to offer.
    for (int id = 1; id < manage->TotalNode(); ++id) Data().idGiftHadReceived.push_back(id);
    Data().highestStreak = manage->TopNode();
    button.SkyRiseSetUp();
    EXPECT_FALSE(button.GetNode().ActiveSelf());
}

TEST_F(SkyRiseButtonRun, AWindowThatRanOutSaysSoInTheMessageWindowItOpensFirst) {
    Open(1, 15);
    SkyRiseBtn& button = Button();
    // The window ends at most 24 hours after the last midnight, so 30 hours are past it at
    // whatever time of day the test began. No frame follows, so the tap itself has to notice the
    // end.
    clock.Advance(std::chrono::hours(30));
    button.OnClickBtn();
    ASSERT_GE(asked.keys.size(), 2u);
    // The order matters: the message window is asked for first, and the text is sent from its
    // continuation, when there is a window to show it.
    EXPECT_EQ(asked.keys[asked.keys.size() - 2], "window " + std::to_string(static_cast<int>(Placement::MessagePopup)));
    EXPECT_EQ(asked.keys.back(), "message Event has ended!");
    EXPECT_FALSE(button.GetNode().ActiveSelf());
}

}  // namespace
}  // namespace cv::test
