/*
 * Covers the seasonal candy party from its stage arithmetic and shipped assets up to its manager,
 * window and home-screen button. The manager tests open a dated window from a list of remote
 * numbers, join a session, and win levels to gather candy that fills stages whose gifts are then
 * claimed. The window and button tests begin with that session already joined and set the candy
 * directly. Time comes from a settable clock and stepped frames, so a call that answers or
 * animates later needs frames before its result is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/framework/event_config.h"
#include "events/framework/event_registry.h"
#include "events/party/break_objects_party_manager.h"
#include "events/party/pumpkin_btn.h"
#include "events/party/pumpkin_party_popup.h"
#include "events/scheduler/progress_event_manager.h"
#include "shop/profile/frame_data.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

TEST(PartyStages, TheWalkAlongTheStagesFindsTheStageItsNeedAndWhatIsLeft) {
    PumpkinConfig config;
    config.stagesGetReward = {10, 20, 30};
    struct Row {
        int score, stage, range, left;
    };
    // The needs 10, 20 and 30 add up to borders at 10, 30 and 60. A score of 22 is 12 into stage
    // 1, so 8 of its 20 are left. From 60 on the stage equals the number of stages, nothing is
    // left, and the range reads 1 rather than 0, so a division by it stays defined.
    for (Row row : std::vector<Row>{{0, 0, 10, 10},
                                    {9, 0, 10, 1},
                                    {10, 1, 20, 20},
                                    {22, 1, 20, 8},
                                    {35, 2, 30, 25},
                                    {59, 2, 30, 1},
                                    {60, 3, 1, 0},
                                    {500, 3, 1, 0}}) {
        EXPECT_EQ(config.CurrenStage(row.score), row.stage) << row.score;
        EXPECT_EQ(config.RangeStage(row.score), row.range) << row.score;
        EXPECT_EQ(config.GetCandyNeedForNextStage(row.score), row.left) << row.score;
    }
    // A stage that needs no candy is a damaged asset.
    PumpkinConfig damaged;
    EXPECT_THROW(from_json(json{{"stagesGetReward", {10, 0}}}, damaged), std::runtime_error);
}

struct PartyShippedData : SaveRun {
    PartyShippedData() { Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA); }
};

TEST_F(PartyShippedData, BothPartiesHaveFiveStagesOfGrantableGiftsAndTheSameCandyAndLock) {
    std::vector<PumpkinConfig> parties;
    for (std::string_view name : {"ChristmasSmash_config", "PumpkinSmash_config"}) {
        std::optional<PumpkinConfig> config = LoadEventConfig<PumpkinConfig>(name);
        // Stops the test here when an asset is absent: the lines below dereference it, and the
        // comparison at the end needs both entries of the list.
        ASSERT_TRUE(config) << name;
        EXPECT_EQ(config->stagesGetReward.size(), 5u) << name;
        EXPECT_EQ(config->rewards.size(), 5u) << name;
        EXPECT_EQ(config->EventTimeInSeconds, 0) << name;
        EXPECT_GT(config->EventOpenInSeconds, 0) << name;
        EXPECT_GE(config->botAmount, 1) << name;
        EXPECT_GT(config->candyWinPerLevel, 0) << name;
        EXPECT_EQ(config->rewardKey, "pumpkinRW") << name;
        // Only kinds the claim pays: the counters, the boosters but the hole, lives, avatars and frames.
        const std::set<BrennicRewardType> paid{
            BrennicRewardType::Coin,      BrennicRewardType::Replay,        BrennicRewardType::AddTime,
            BrennicRewardType::Unscrew,   BrennicRewardType::Undo,          BrennicRewardType::SpinTicket,
            BrennicRewardType::Life,      BrennicRewardType::UnlimitedLife, BrennicRewardType::Ticket,
            BrennicRewardType::SkinAvata, BrennicRewardType::SkinFrame};
        // The biggest bundle of this party, held against the cells of the reward page after the
        // loop.
        size_t largest = 0;
        for (const CollectibleReward& bundle : config->rewards) {
            EXPECT_FALSE(bundle.rws.empty()) << name;
            largest = std::max(largest, bundle.rws.size());
            for (const ListProgressRW& item : bundle.rws) {
                EXPECT_TRUE(paid.count(item.rewardType)) << name << " pays kind " << static_cast<int>(item.rewardType);
                EXPECT_GE(item.value, 1) << name;
                // The profile has 18 avatars and 6 frames; 0 of each is everyone's already.
                if (item.rewardType == BrennicRewardType::SkinAvata) EXPECT_TRUE(item.icon > 0 && item.icon < 18);
                if (item.rewardType == BrennicRewardType::SkinFrame) EXPECT_TRUE(item.icon > 0 && item.icon < 6);
            }
        }
        EXPECT_LE(largest, 4u) << name << ": the reward page has four cells";
        parties.push_back(*config);
    }
    // One manager serves both ids, so the two lists must agree on what it reads of either.
    EXPECT_EQ(parties[0].candyWinPerLevel, parties[1].candyWinPerLevel);
    EXPECT_EQ(parties[0].levelToUnlock, parties[1].levelToUnlock);
}

// A run with the party's manager and an idle scheduler (for the dated windows), on 20 December.
struct Party : SteppedRun {
    // Belongs to the current world. After Restart a test calls Make again, which builds a new
    // manager and points this at it.
    BreakObjectsPartyManager* manager = nullptr;

    Party() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
        // The clock is set before Make, so the manager starts on a known date; the windows take
        // their year from this clock.
        At(2026, 12, 20);
        Make();
    }
    void Make() {
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        Node& scheduler = root.AddChild("scheduler");
        // The manager's dated windows need a scheduler in the world, even one that does not run.
        scheduler.Add<ProgressEventManager>();
        // Its own passes are left out: the tests hand the lists over themselves.
        scheduler.SetActive(false);
        manager = &root.AddChild("party").Add<BreakObjectsPartyManager>();
        // One frame passes before a test touches the new manager.
        Frames(1);
    }
    // Takes a local calendar date and hour and converts it through the clock's own zone, so the
    // dates in the tests mean the same on any machine. The hour defaults to noon, well away from
    // the day's borders.
    void At(int y, unsigned m, unsigned d, int hour = 12) {
        clock.Set(
            clock.LocalZone().ToInstant(LocalTime{date::local_days{date::year{y} / m / d}} + std::chrono::hours{hour}));
    }
    // The six numbers are first day and month, last day and month, candy for a win, and the level
    // that unlocks the party. The default runs from 10 to 31 December with 5 candy and level 14,
    // and so holds the fixture's 20 December.
    void Open(std::vector<int> remotes = {10, 12, 31, 12, 5, 14}) {
        manager->SetRemote(remotes);
        Frames(2);
    }
    void Join() {
        bool joined = false;
        // The join answers through a callback, so frames must pass before the flag is read. A
        // failed assertion here returns from this helper only; the calling test goes on.
        manager->CreatNewEvent([&joined] { joined = true; });
        Frames(3);
        ASSERT_TRUE(joined);
    }
    void Win(int times) {
        // The first field is the win flag. Each win adds the candy of the remote list, 5 by
        // default, and only in a joined session.
        for (int i = 0; i < times; ++i) manager->OnLevelResult({true, 20, 10, 10});
    }
    int Coins() { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); }
};

TEST_F(Party, TheWindowClosesAtOneMinuteBeforeItsLastDayEndsAndTakesTheRemoteCandyAndLock) {
    At(2026, 12, 10);
    Open({1, 12, 31, 12, 5, 10});
    ASSERT_TRUE(manager->collect.IsOpenEvent());
    EXPECT_EQ(*manager->collect.Info()->CloseTime, "12/31/2026 23:59:00");
    EXPECT_EQ(manager->EventState(), EventState::Ready);
    EXPECT_EQ(manager->Party().candyWinPerLevel, 5);
    EXPECT_EQ(manager->Party().levelToUnlock, 10);
    // The shipped asset has 0 as the session length; once the window is open, the manager reports
    // the window's own length instead.
    EXPECT_EQ(manager->Party().EventTimeInSeconds, manager->Party().EventOpenInSeconds);
    EXPECT_TRUE(manager->IsEnterPumpkinEvent());
    EXPECT_EQ(store->GetInt("ChristmasSmash_eventKey"), 1);
    // Handed over again later, the stored close stays.
    At(2026, 12, 15);
    // This list would close on the 30th, but the window already stored wins. Only candy and level
    // follow the newer list.
    Open({1, 12, 30, 12, 7, 10});
    EXPECT_EQ(*manager->collect.Info()->CloseTime, "12/31/2026 23:59:00");
    EXPECT_EQ(manager->Party().candyWinPerLevel, 7) << "the numbers change all the same";
}

TEST_F(Party, AWindowAcrossNewYearAShortListOrNoDateOpensNothing) {
    // In turn: from 20 December to 5 January, five numbers instead of six, an empty list, 31
    // February, month 13, and a valid window that ended on 10 December, ten days before the
    // fixture's date.
    for (const std::vector<int>& remotes : std::vector<std::vector<int>>{{20, 12, 5, 1, 5, 14},
                                                                         {10, 12, 31, 12, 5},
                                                                         {},
                                                                         {31, 2, 31, 12, 5, 14},
                                                                         {10, 13, 31, 12, 5, 14},
                                                                         {1, 1, 10, 12, 5, 14}}) {
        Open(remotes);
        EXPECT_FALSE(manager->collect.IsOpenEvent()) << remotes.size();
        EXPECT_FALSE(manager->IsEnterPumpkinEvent());
    }
}

TEST_F(Party, OnlyAJoinedSessionCollectsCandyAndTheRowsKeepTheirForm) {
    Open();
    Win(3);
    EXPECT_EQ(manager->PlayerScore(), 0) << "not joined";
    EXPECT_EQ(manager->CurrentStage(), 0);
    Join();
    EXPECT_EQ(manager->EventState(), EventState::InEvent);
    const std::vector<CollectiblePlayer>& rows = manager->collect.Players();
    // One row for each bot and one for the player, who comes last.
    ASSERT_EQ(rows.size(), static_cast<size_t>(manager->Party().botAmount + 1));
    EXPECT_TRUE(rows.back().isPlayer);
    // The session lasts the window: it ends when the window closes.
    EXPECT_EQ(manager->collect.Info()->EndTime, manager->collect.Info()->CloseTime);
    Win(5);
    // Five wins of 5. Stage 0 takes 20 of the 25, so 5 lie in stage 1, which needs 30 and has 25
    // left.
    EXPECT_EQ(manager->PlayerScore(), 25);
    manager->OnLevelResult({false, 20, 10, 10});
    EXPECT_EQ(manager->PlayerScore(), 25) << "a loss gives nothing";
    EXPECT_EQ(manager->CurrentStage(), 1);
    EXPECT_FLOAT_EQ(manager->CandyLeft(), 25);
    EXPECT_FLOAT_EQ(manager->GetRangeStage(), 30);
    // The bots gain nothing from the player's wins; the bound leaves out the player's row at the
    // end.
    for (size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_EQ(rows[i].score, 0);
    EXPECT_TRUE(manager->collect.Players().back().isPlayer) << "the player's row stays last";
    // The candy reaches the store with the next save: a pause.
    manager->OnPause(true);
    Restart();
    Make();
    EXPECT_EQ(manager->PlayerScore(), 25);
    EXPECT_EQ(manager->CurrentStage(), 1);
}

TEST_F(Party, ClaimsCountByStageAndTheButtonAndCleanUpFollowThem) {
    Open();
    Join();
    const PumpkinConfig& config = manager->Party();
    Win(20);  // 100 candy: stages of 20, 30, 45 full
    // 20 + 30 + 45 = 95, so 100 candy is 5 into stage 3, and stages 0 to 2 may be claimed.
    ASSERT_EQ(manager->CurrentStage(), 3);
    EXPECT_TRUE(manager->HasUnclaimReward());
    EXPECT_EQ(manager->UnclaimReward(), 0);
    config.SetClaimReward(0);
    // Claimed out of order on purpose: the search has to return the lowest unclaimed stage, not
    // one past the highest claimed.
    config.SetClaimReward(2);
    EXPECT_TRUE(manager->HasUnclaimReward()) << "stage 1 waits";
    EXPECT_EQ(manager->UnclaimReward(), 1);
    config.SetClaimReward(1);
    EXPECT_FALSE(manager->HasUnclaimReward());
    // The stored list is kept apart from the claim flags. Three flags are set by now, yet the list
    // holds just the two entries these calls append, numbered from 0.
    manager->OnClaimReward();
    manager->OnClaimReward();
    EXPECT_EQ(store->GetString("ChristmasSmash_rewardKey"), "[0,1]");
    EXPECT_EQ(manager->currentRWStage(), 2);
    EXPECT_FALSE(manager->HasUnclaimedFinishReward());
    EXPECT_TRUE(manager->CanShowBtn());
    // A join clears the flags and the list of either party.
    Join();
    EXPECT_FALSE(config.IsClaim(0));
    EXPECT_FALSE(store->HasKey("ChristmasSmash_rewardKey"));
    EXPECT_FALSE(manager->IsClaimAllGifts());
}

TEST_F(Party, TheCleanUpClosesOnlyAnUnjoinedWindow) {
    Open();
    manager->CloseEventIfNotJoin();
    // The close takes effect over the next frames.
    Frames(2);
    EXPECT_FALSE(manager->collect.IsOpenEvent());
    EXPECT_FALSE(manager->IsEnterPumpkinEvent());
    Open();
    Join();
    manager->CloseEventIfNotJoin();
    Frames(2);
    EXPECT_TRUE(manager->collect.IsOpenEvent()) << "a joined party stays";
}

TEST_F(Party, DamagedRecordsAreLoggedAndReadAsNoneWhileTheRestStays) {
    // An undamaged record beside the two broken ones; it must survive the restart that makes them
    // unreadable.
    DataPlayer::GetModule<PlayerInventoryData>().AddCoin(250);
    store->SetString("ChristmasSmash_rewardKey", "[0,");
    store->SetString("EventPumpkinCollectible", "not a record");
    Restart();
    // Has to exist before Make, since the manager reads the claimed stages while it starts and
    // logs the failure then.
    LogCapture log;
    Make();
    EXPECT_FALSE(manager->collect.IsOpenEvent());
    EXPECT_FALSE(manager->IsClaimAllGifts());
    EXPECT_FALSE(manager->HasUnclaimedFinishReward());
    EXPECT_TRUE(manager->CanShowBtn());
    EXPECT_NE(log.Text().find("claimed stages do not read"), std::string::npos) << log.Text();
    EXPECT_EQ(Coins(), 250);
    // The scheduler's next pass opens a fresh window over the damaged one, and the first claim mends the list.
    Open();
    ASSERT_TRUE(manager->collect.IsOpenEvent());
    Join();
    manager->OnClaimReward();
    EXPECT_EQ(store->GetString("ChristmasSmash_rewardKey"), "[0]");
}

TEST_F(Party, TheIntroAndTheSchedulerReachTheSameManagerUnderBothIds) {
    EventRegistry& registry = EventRegistry::Of(*world);
    EXPECT_EQ(registry.Get(5), manager);
    EXPECT_EQ(registry.Get(9), manager);
    // Level 20 is past the lock of 14, so the absent window is the only thing holding the intro
    // back. The steps below then change one condition at a time: window, level, joined session.
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
    EXPECT_FALSE(manager->IntroDue()) << "no window";
    Open();
    EXPECT_TRUE(manager->IntroDue());
    EXPECT_TRUE(manager->IsInTimeEvent());
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(3);
    EXPECT_FALSE(manager->IntroDue()) << "locked";
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
    Join();
    EXPECT_FALSE(manager->IntroDue()) << "joined";
    // In the pumpkin party's window the Christmas one is out of its dates, but the party still runs.
    At(2026, 10, 25);
    EXPECT_TRUE(manager->IsInTimeEvent());
    // August lies in neither party's dates, so the one manager reports no running event.
    At(2026, 8, 1);
    EXPECT_FALSE(manager->IsInTimeEvent());
}

// The window, standing hidden as on the home screen, over a joined party.
struct PartyWindow : Party {
    // Set by Made and read by Shown, so Made has to come first.
    Ref<PumpkinPartyPopup> popup;

    PartyWindow() {
        Open();
        Join();
    }
    // Makes the window and runs one frame but does not open it; each test picks the part to open
    // and may prepare candy and claims before that.
    PumpkinPartyPopup& Made() {
        Node& node = Layouts::Instantiate(std::string(PumpkinPartyPopup::kLayout), world->Root());
        PumpkinPartyPopup& window = node.Add<PumpkinPartyPopup>();
        popup = Ref<PumpkinPartyPopup>(&window);
        // The rules have been seen: they would open over the row.
        store->SetInt(PumpkinPartyPopup::FirstTimeKey(), 1);
        Frames(1);
        return window;
    }
    // Looks a part up by its id and counts it as shown only when its parents are active too.
    bool Shown(std::string_view id) { return popup->GetNode().Require(std::string(id)).ActiveInHierarchy(); }
};

TEST_F(PartyWindow, TheRowFollowsTheCandyOnTwoPages) {
    PumpkinPartyPopup& window = Made();
    window.Open(PumkimPPart::Main);
    Frames(30);
    EXPECT_EQ(window.ButtonLabel(), "Play");
    EXPECT_FLOAT_EQ(window.progress->fillAmount, 0);
    // Stage 1 reached, 18 of 30 candy into stage 1: 0.2 + 0.3 * 0.6.
    manager->UpdateProgress(38);
    window.OnShowMain(false);
    EXPECT_NEAR(window.progress->fillAmount, 0.38f, 1e-5);
    // A full stage still waits, and that goes before playing on for the next one.
    EXPECT_EQ(window.ButtonLabel(), "Claim");
    EXPECT_TRUE(window.aura[0]->ActiveInHierarchy()) << "stage 0 glows while unclaimed";
    // Skins are named from 1, so stage 1 previews skin 2.
    EXPECT_EQ(window.previewAnim->Skin(), "2");
    EXPECT_TRUE(window.stages[0]->ActiveInHierarchy());
    EXPECT_FALSE(window.stages[3]->ActiveInHierarchy());
    manager->Party().SetClaimReward(0);
    // The open window does not watch the claim flags; the row is drawn again by this call.
    window.OnShowMain(false);
    EXPECT_EQ(window.ButtonLabel(), "Play");
    EXPECT_TRUE(window.marks[0]->ActiveInHierarchy());
    // Once the third stage is claimed, the second page shows stages 2 to 4.
    manager->UpdateProgress(100);
    for (int i = 0; i < 3; ++i) manager->Party().SetClaimReward(i);
    window.OnShowMain(false);
    EXPECT_FALSE(window.stages[0]->ActiveInHierarchy());
    EXPECT_TRUE(window.stages[4]->ActiveInHierarchy());
    // After the turn, stage 2 stands in the first slot of the row.
    EXPECT_FLOAT_EQ(window.stages[2]->position.x, PumpkinPartyPopup::kSlotX[0]);
    // The same half-filled stage gives 0.75 or a full bar depending on the last argument alone.
    EXPECT_FLOAT_EQ(PumpkinPartyPopup::CaculateFillAmount(4, 0.5f, true), 0.75f);
    EXPECT_FLOAT_EQ(PumpkinPartyPopup::CaculateFillAmount(4, 0.5f, false), 1.f);
}

TEST_F(PartyWindow, AStageBreaksOpenOncePaysEachGiftAtLeastOnceAndACloseBeforeTheTapPaysNothing) {
    // Replaces the shipped bundle of stage 0 so the payment is known: a coin gift of 0, avatar 7
    // and frame 3. This comes before the window is made, so it never shows the shipped gifts.
    manager->collectConfig->rewards[0].rws = {
        {BrennicRewardType::Coin, 0, 0}, {BrennicRewardType::SkinAvata, 1, 7}, {BrennicRewardType::SkinFrame, 1, 3}};
    // 20 candy fills stage 0 exactly and leaves a single stage to claim.
    manager->UpdateProgress(20);
    PumpkinPartyPopup& window = Made();
    int coins = Coins();
    window.Open(PumkimPPart::Reward);
    // Few enough frames that the part is already up while the fall still runs.
    Frames(5);
    ASSERT_TRUE(Shown("part-reward"));
    EXPECT_EQ(window.unClaimId, 0);
    EXPECT_EQ(window.rewardAnim->Skin(), "1");
    EXPECT_FALSE(window.claimRewardBtn->interactable) << "not until the reindeer has landed";
    // Closed before the tap: nothing paid, and the stage still waits.
    window.OnClickClose();
    Frames(60);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(manager->HasUnclaimReward());

    window.Open(PumkimPPart::Reward);
    Frames(90);
    ASSERT_TRUE(window.claimRewardBtn->interactable) << "the fall has ended";
    window.claimRewardBtn->Click();
    // Read without a frame in between: the tap pays at once, not at the end of the reveal, so
    // closing during the animation cannot lose the gifts.
    EXPECT_EQ(Coins(), coins + 1) << "a gift of 0 pays 1";
    EXPECT_TRUE(AvataData::IsUnLock(7));
    EXPECT_TRUE(FrameData::IsUnlock(3));
    EXPECT_TRUE(manager->Party().IsClaim(0));
    EXPECT_EQ(store->GetString("ChristmasSmash_rewardKey"), "[0]");
    // Three ways to a second payment: another tap during the reveal, opening the part again, and a
    // tap once it has settled.
    window.OnClickClaimReward();
    window.Open(PumkimPPart::Reward);
    Frames(90);
    window.OnClickClaimReward();
    EXPECT_EQ(Coins(), coins + 1) << "no stage is paid twice";
    EXPECT_TRUE(Shown("part-main")) << "with nothing to break the row shows";
    // Repeated taps must not report the reward twice. The name counts stages from 1, so stage 0
    // ends in 1.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ChristmasParty_Reward_1"), 1);
}

TEST_F(PartyWindow, TheRevealEndsInACloseThatReturnsToTheRow) {
    manager->UpdateProgress(20);
    PumpkinPartyPopup& window = Made();
    window.Open(PumkimPPart::Reward);
    Frames(90);
    window.claimRewardBtn->Click();
    // Long enough for the prize to break but not for the reveal to end: the close button is
    // visible by then and still refuses taps.
    Frames(50);
    EXPECT_FALSE(window.rewardAnim->GetNode().ActiveInHierarchy()) << "broken";
    EXPECT_TRUE(window.closeBtn->ActiveInHierarchy());
    EXPECT_FALSE(window.closeBtn->Get<Button>()->interactable);
    Frames(120);
    ASSERT_TRUE(window.closeBtn->Get<Button>()->interactable);
    window.closeBtn->Get<Button>()->Click();
    Frames(30);
    EXPECT_TRUE(Shown("part-main"));
    EXPECT_FALSE(Shown("part-reward"));
    // Only stage 0 was filled and it is claimed now, so the button has gone back from claiming.
    EXPECT_EQ(window.ButtonLabel(), "Play");
}

TEST_F(PartyWindow, TheThirdStagesRewardTurnsThePageAndAFilledFourthStageComesInPulsing) {
    // 155 candy fills stages 0 to 3; 0 and 1 are claimed, so stage 2 breaks open next.
    manager->UpdateProgress(155);
    manager->Party().SetClaimReward(0);
    manager->Party().SetClaimReward(1);
    PumpkinPartyPopup& window = Made();
    window.Open(PumkimPPart::Reward);
    Frames(90);
    // Stage 2 in the count from 0, shown by the skin named from 1.
    ASSERT_EQ(window.rewardAnim->Skin(), "3");
    window.claimRewardBtn->Click();
    Frames(180);
    ASSERT_TRUE(window.closeBtn->Get<Button>()->interactable);
    window.closeBtn->Get<Button>()->Click();
    // The close starts the page turn, and the frames let it run out. The position below is
    // compared with a tolerance because an animation brought it there.
    Frames(120);
    EXPECT_FALSE(window.stages[0]->ActiveInHierarchy()) << "the row has turned";
    EXPECT_TRUE(window.stages[3]->ActiveInHierarchy());
    EXPECT_NEAR(window.stages[2]->position.x, PumpkinPartyPopup::kSlotX[0], 0.5f);
    EXPECT_TRUE(window.aura[3]->ActiveInHierarchy()) << "stage 3 waits for its claim";
    // The pulse rises and falls, so a single sample could hit its low point; the peak over 60
    // frames is taken instead.
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        largest = std::max(largest, window.stages[3]->scale.x);
    }
    EXPECT_GT(largest, 1.03f) << "a waiting stage pulses after it has come in";
    // 155 candy is used up by stages 0 to 3, so stage 4 has nothing to claim.
    EXPECT_FLOAT_EQ(window.stages[4]->scale.x, 1.f) << "an empty one stands still";
}

TEST_F(PartyWindow, TheButtonShowsTheStageReachedAndOpensThePartForTheMoment) {
    Node& node = Layouts::Instantiate(std::string(PumpkinBtn::kLayout), world->Root());
    // Past the unlock level of 14, so the lock does not decide what the button shows.
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
    PumpkinBtn& button = node.Add<PumpkinBtn>();
    std::vector<PumkimPPart> opened;
    // A local listener that notes which part each message asks for, so the button can be tested
    // without the window.
    struct Ear : Object {
        std::vector<PumkimPPart>* heard = nullptr;
        void Heard(PumkimPPart part) { heard->push_back(part); }
    } ear;
    ear.heard = &opened;
    MessageSystem::StartListening(BreakObjectsPartyManager::keyShow, &ear, &Ear::Heard);
    manager->UpdateProgress(50);  // two stages
    // 50 candy fills stages 0 and 1 (20 + 30). With 0 claimed, stage 1 is the one that keeps the
    // label and the notice on.
    manager->Party().SetClaimReward(0);
    button.SetUp();
    Frames(70);
    EXPECT_TRUE(node.ActiveInHierarchy());
    EXPECT_EQ(button.eventState->Value(), "Claim");
    EXPECT_TRUE(button.noti->ActiveInHierarchy());
    // The skin follows the stage reached, which is 2, and not the stage waiting to be claimed.
    EXPECT_EQ(button.anim->Skin(), "3");
    button.OnClickBtn();
    // Nothing waits after this, so the second click asks for the row. The button looks at the
    // claims on each click; SetUp is not called again.
    manager->Party().SetClaimReward(1);
    button.OnClickBtn();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], PumkimPPart::Reward);
    EXPECT_EQ(opened[1], PumkimPPart::Main);
    // The message system is reached through static calls and was given the address of a local, so
    // the registration is undone before ear goes out of scope.
    MessageSystem::StopListening(BreakObjectsPartyManager::keyShow, &ear, &Ear::Heard);
}

}  // namespace
}  // namespace cv::test
