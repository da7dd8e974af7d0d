/*
 * Runs the home quest bar and the quest panel over a live ScrewQuestManager and checks both what
 * they draw and which reward windows they ask for. The fixture puts the manager and a listening
 * spy into the world before any screen, so the ShowWindows and ShowReward messages end up in the
 * spy's lists. A test usually pushes pins through UpdatePin, then creates a bar or panel, then
 * steps frames until its animation and payment are through. Screens come and go while the quest
 * record stays, which is how a payment made once is told from one repeated.
 */
#include <gtest/gtest.h>

#include "../../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/tutorial/tutorial_panel.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/quest_pin/data_user_quest_pin.h"
#include "events/quest_pin/progress_quest_pin.h"
#include "events/quest_pin/screw_quest_line_ui.h"
#include "events/quest_pin/screw_quest_manager.h"
#include "events/quest_pin/screw_quest_panel.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

// Takes the place of the real windows by recording each request. Counting `placements` tells how
// many times a payment asked for a window, and `gifts` tells what it offered.
class QuestWindowSpy : public Component {
public:
    std::vector<Placement> placements;
    std::vector<RewardGiftData> gifts;
    void OnCreated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &QuestWindowSpy::ShowWindows);
        MessageSystem::StartListening(MessageKey::Panel::ShowReward, this, &QuestWindowSpy::ShowReward);
    }
    void ShowWindows(Placement placement, Action callback) {
        placements.push_back(placement);
        // Run inside the message itself, so whatever the sender left for the moment the window is
        // up happens without waiting for a real window.
        if (callback) callback();
    }
    void ShowReward(RewardGiftData gift, Action) { gifts.push_back(gift); }
};

// The home bar and the panel over the shipped ladder (20, 30, 40 ... pins).
struct QuestScreens : SteppedRun {
    ScrewQuestManager* manager = nullptr;
    QuestWindowSpy* windows = nullptr;

    QuestScreens() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        manager = &world->Root().AddChild("quest").Add<ScrewQuestManager>();
        windows = &world->Root().AddChild("windows").Add<QuestWindowSpy>();
        // Level 10 is above the default unlock level of 5. Below that level UpdatePin counts
        // nothing and these tests would have no progress to show.
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(10);
        Frames(1);
        Advance(1s);  // the default quest has started
    }
    // Each call adds one more bar under the root. A bar made earlier stays alive beside it until
    // its node is destroyed, so a test that wants a fresh visit to the home screen destroys the
    // old one first.
    ProgressQuestPin& Bar() {
        Node& node = Layouts::Instantiate(ProgressQuestPin::kLayout, world->Root());
        return node.Add<ProgressQuestPin>();
    }
    // Dereferences the instance without a check, so a record must exist. The default quest of a
    // fresh store provides it here.
    DataUserQuestPin& Record() { return *DataUserQuestPin::GetInstance(); }
};

// Five pins fall short of the first target of 20, so the bar stops at a quarter and no window may
// open.
TEST_F(QuestScreens, TheBarPlaysTheLatestUpdateOnceAndFillsToIt) {
    manager->UpdatePin(5);
    ProgressQuestPin& bar = Bar();
    Frames(90);
    EXPECT_NEAR(bar.Fill(), 5.f / 20.f, 1e-3);
    EXPECT_EQ(bar.rateTxt->Value(), "5/20");
    // The Pre fields hold what was last shown and the Cur fields the real progress. Once the bar
    // has played the gap it brings Pre up to Cur, so that the next bar does not play the same pins
    // again.
    EXPECT_EQ(Record().amountPinPre, 5) << "caught up";
    EXPECT_EQ(manager->amountPinJustRecived, 0);
    EXPECT_TRUE(windows->placements.empty());
    EXPECT_TRUE(bar.GetNode().ActiveSelf());
}

TEST_F(QuestScreens, ATierFinishedWhileNoBarShowedItIsPaidOnceAndAnEndedQuestStillPays) {
    manager->UpdatePin(25);  // tier 0 done, 5 into tier 1
    manager->ReFresh();      // a bar that went before its payment
    ProgressQuestPin& first = Bar();
    Frames(120);
    ASSERT_EQ(windows->placements.size(), 1u);
    EXPECT_EQ(windows->placements[0], Placement::RewardPanel);
    EXPECT_TRUE(manager->CheckGiftHadRecived(0));
    // Of the 25 pins 20 finish tier 0, and the remaining 5 stand against tier 1's target of 30.
    EXPECT_EQ(first.rateTxt->Value(), "5/30");
    EXPECT_NEAR(first.Fill(), 5.f / 30.f, 1e-3);
    first.GetNode().Destroy();
    Frames(1);

    Bar();
    Frames(120);
    EXPECT_EQ(windows->placements.size(), 1u) << "never twice";

    // The quest ends; its last pins still count, the bar hides, and its tier is paid.
    Record().dateEnd = DataUserQuestPin::Format(clock.LocalNow() - 1h);
    manager->UpdatePin(25);  // tier 1 done
    // Tier 1 already held 5 pins, so 25 more make exactly 30 and finish it. The bar made now finds
    // the quest over: it must hide itself and still ask for the second window.
    ProgressQuestPin& ended = Bar();
    Frames(120);
    EXPECT_FALSE(ended.GetNode().ActiveSelf());
    EXPECT_EQ(windows->placements.size(), 2u);
    EXPECT_TRUE(manager->CheckGiftHadRecived(1));
    // With this flag set, a missing record no longer brings back the default quest, so an ended
    // quest cannot restart as though the install were new.
    EXPECT_EQ(store->GetInt(ScrewQuestManager::FirstTimeEnterQuestEvent, 0), 1);
}

TEST_F(QuestScreens, AChestFinishedBeforeTheLatestUpdateIsStillPaidThoughTheLadderShowsDone) {
    // The first stage completes the chest, the second adds its pins after it: the latest update leaves
    // the shown tier past the ladder, where the bar would otherwise play nothing.
    int tiers = manager->dataQuestPinSO.Count();
    // The record is set by hand to stand on the last tier with the earlier ones marked paid, which
    // leaves the chest as the one reward that can be due.
    Record().idLevelCur = tiers - 1;
    Record().idGiftHadReceive.clear();
    for (int k = 0; k < tiers - 1; ++k) Record().idGiftHadReceive.push_back(k);
    manager->UpdatePin(manager->dataQuestPinSO.DataQuestPins.back().targetPin);
    // The first update fills the chest exactly and moves idLevelCur to the number of tiers. This
    // one finds no tier to fill, so its 7 pins are dropped and only idLevelPre catches up, as the
    // assertion below confirms.
    manager->UpdatePin(7);
    ASSERT_EQ(Record().idLevelPre, tiers);
    ProgressQuestPin& bar = Bar();
    Frames(150);
    ASSERT_EQ(windows->placements.size(), 1u);
    ASSERT_EQ(windows->gifts.size(), 1u);
    EXPECT_EQ(windows->gifts[0].reward.size(), manager->dataQuestPinSO.DataQuestPins.back().reward.reward.size());
    EXPECT_TRUE(manager->CheckGiftHadRecived(tiers - 1));
    EXPECT_TRUE(bar.chest->GetNode().ActiveSelf());
    int target = manager->dataQuestPinSO.DataQuestPins.back().targetPin;
    // Past the end of the ladder the bar falls back to the last tier and shows it full, target
    // over target.
    EXPECT_EQ(bar.rateTxt->Value(), std::to_string(target) + "/" + std::to_string(target));
    bar.GetNode().Destroy();
    Frames(1);
    Bar();
    Frames(150);
    EXPECT_EQ(windows->placements.size(), 1u) << "paid once";
}

// 55 pins are 20 + 30 + 5, so rungs 0 and 1 are finished, rung 2 is the current one and rung 3 is
// still ahead. Each state has its own mix of tick, lock and aura.
TEST_F(QuestScreens, ThePanelListsEveryTierWithItsStateAndTheChestLast) {
    manager->UpdatePin(55);  // tiers 0 and 1 done
    // The argument is how many tiers are complete, not an index: 2 pays tiers 0 and 1, which gives
    // rung 0 its tick.
    manager->PayCompletedTiers(2, {});
    manager->ReFresh();
    Node& node = Layouts::Instantiate(SCrewQuestPanel::kLayout, world->Root());
    auto& panel = node.Add<SCrewQuestPanel>();
    Frames(1);
    panel.ShowPublic();
    Frames(60);
    int count = manager->dataQuestPinSO.Count();
    ASSERT_EQ(static_cast<int>(panel.screwQuestLineUIs.size()), count);
    ScrewQuestLineUI& paid = *panel.screwQuestLineUIs[0];
    EXPECT_TRUE(paid.iconTick->ActiveSelf());
    EXPECT_FALSE(paid.iconLock->ActiveSelf());
    ScrewQuestLineUI& here = *panel.screwQuestLineUIs[2];
    EXPECT_TRUE(here.aura->ActiveSelf());
    EXPECT_FALSE(here.iconLock->ActiveSelf());
    EXPECT_FALSE(here.iconTick->ActiveSelf());
    ScrewQuestLineUI& ahead = *panel.screwQuestLineUIs[3];
    EXPECT_TRUE(ahead.iconLock->ActiveSelf());
    ScrewQuestLineUI& chest = *panel.screwQuestLineUIs[static_cast<size_t>(count - 1)];
    EXPECT_TRUE(chest.isChest);
    EXPECT_TRUE(chest.chestIcon->GetNode().ActiveSelf());
    EXPECT_FALSE(chest.line->ActiveSelf());
    EXPECT_EQ(chest.iconGiftsChest.size(), manager->dataQuestPinSO.DataQuestPins.back().reward.reward.size());
    // Its box opens and closes on taps; other rungs do not react.
    chest.OnClick();
    Frames(20);
    EXPECT_TRUE(chest.toolTip->ActiveSelf());
    chest.OnClick();
    Frames(20);
    EXPECT_FALSE(chest.toolTip->ActiveSelf());
    // The current rung is tapped with no frames in between, because its tooltip must not open even
    // for a moment.
    here.OnClick();
    EXPECT_FALSE(here.toolTip->ActiveSelf());
    // The how-to shows only from its help button.
    EXPECT_FALSE(panel.tut->isShowing);
    panel.OpenTut();
    Frames(5);
    EXPECT_TRUE(panel.tut->isShowing);
    panel.OnClickClose();
    Frames(60);
    EXPECT_FALSE(panel.isShowing);
    // Opening a second time has to refill the rungs already there. Appending a new set would
    // double the count checked below.
    panel.ShowPublic();
    Frames(60);
    EXPECT_EQ(static_cast<int>(panel.screwQuestLineUIs.size()), count) << "rungs are reused";
}

}  // namespace
}  // namespace cv::test
