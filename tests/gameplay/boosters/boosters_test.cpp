/*
 * Drives the booster row, its buy window, both tutorials and the hammer on a hand-stepped world,
 * checking inventory, game state and logged events after the actions. The fixture writes layouts
 * and a catalogue first; a test then usually stocks the inventory, calls Open to build the scene
 * and, when it needs a running game, Play. Taps are direct calls to the handlers, so a refusal has
 * to come from the handler and not from a button that looks disabled. Many waits sit just before
 * or just after an animation ends, so a change to those durations needs new waits here.
 */
#include <gtest/gtest.h>

#include "../flow/flow_fixture.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/save/player_inventory_data.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level_holder.h"
#include "gameplay/board/screw.h"
#include "gameplay/boosters/booster_manager.h"
#include "gameplay/boosters/buy_booster_popup.h"
#include "gameplay/boosters/hammer.h"
#include "gameplay/boosters/more_time_booster.h"
#include "gameplay/boosters/tutorial_booster_popup.h"
#include "gameplay/boosters/tutorial_booster_popup_ver1.h"
#include "gameplay/boosters/undo_booster.h"
#include "gameplay/boosters/unscrew_booster.h"
#include "platform/preferences.h"
#include "services/root/master_control.h"

namespace cv {
namespace {

using test::FlowRun;

// The real level screen on levels past every unlock (the row is open), or at a booster's own level.
// Level 12 has two stages; every layout's plates each hang on one screw beside a free board hole.
struct Boosters : FlowRun {
    // An entry's place in the catalogue gives the level, while the numbers in it name layouts, and
    // the two part ways at the end: level 12 plays layout 12 and then layout 13, and level 13
    // plays layout 14. So Open(13) brings up the ad-locked hole, not the hard layout.
    Boosters() {
        for (int level = 1; level <= 12; ++level) Layout(level, 3);
        Layout(13, 2, LevelType::Hard);
        AdHoleLayout(14);
        std::vector<LevelStat> stats;
        for (int level = 1; level <= 11; ++level) stats.push_back({level, 0, 0});
        stats.push_back({12, 13, 0});
        stats.push_back({14, 0, 0});
        Catalogue(stats);
        world->onUncaught = [](std::exception_ptr error, std::string_view where) {
            try {
                // Rethrowing is how the text of an exception_ptr is read. ADD_FAILURE marks the
                // test as failed but lets it run on, so later expectations still report.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                ADD_FAILURE() << where << ": " << e.what();
            }
        };
    }

    // One plate, and an ad-locked board hole at (-3, 7) beside the free one.
    void AdHoleLayout(int id) {
        LevelData data;
        ShapeData shape;
        shape.scale = {1, 1, 1};
        shape.type = ShapeType::I3;
        shape.layer = PhysicalLayer::Layer_1;
        data.shapeDatas.push_back(shape);
        ScrewData screw;
        screw.position = {-1.2f, 0};
        data.screwDatas.push_back(screw);
        HoleData free;
        free.position = {3, 7, 0};
        data.holeDatas.push_back(free);
        HoleData paid;
        paid.position = {-3, 7, 0};
        paid.requestAd = true;
        data.holeDatas.push_back(paid);
        // The name follows the pattern Layout uses, which is how catalogue entry 14 leads to this
        // layout.
        test::WriteFile(levels / fmt::format("Level_{}.json", id), LevelDataText(data));
    }

    PlayerInventoryData& Inventory() { return DataPlayer::GetModule<PlayerInventoryData>(); }
    BoosterManager& Manager() { return *BoosterManager::Instance(); }
    template <class T = Booster>
    T& Button(BoosterType type) {
        // T has to be the class really registered for this type, because the result of the cast is
        // dereferenced directly. EXPECT_NE records a missing booster but does not stop the test.
        Booster* booster = Manager().Get(type);
        EXPECT_NE(booster, nullptr);
        return *dynamic_cast<T*>(booster);
    }
    BuyBoosterPopup& BuyWindow() {
        std::vector<BuyBoosterPopup*> found;
        // The search starts at the scene node, which is null until Open has run. One window serves
        // all booster kinds, so a test can keep the reference across several purchases.
        scene->GetInChildren(found, true);
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }
    LevelHolder& Holder() { return *LevelHolder::Instance(*world); }
    // A board hole that is free, or the ad-locked one.
    Hole& BoardHole(bool paid) {
        // Holes that no longer exist are skipped through TryGet, and onBackground leaves out those
        // that are not in the board itself. With no match there is nothing to refer to, so the
        // throw ends the test.
        for (auto& hole : board->allHoles)
            if (Hole* h = hole.TryGet(); h && h->onBackground && h->requestAd == paid) return *h;
        throw std::runtime_error("no such board hole");
    }
    int ActiveScrews() {
        int count = 0;
        // A screw that is destroyed and one that is only switched off both drop out of the count,
        // so tests need not know how a screw is removed.
        for (auto& screw : board->screws)
            if (Screw* s = screw.TryGet(); s && s->GetNode().ActiveSelf()) ++count;
        return count;
    }
    // The banner is gone: the first screw tap starts the clock.
    void Play() {
        Game().gameState = GameState::Playing;
        Wait(0.5);
    }
};

TEST_F(Boosters, TheRowShowsLocksCountsAndPlusSignsByLevelAndFlag) {
    // At level 3 (Unscrew's) with its flag unset, Unscrew still shows its lock; MoreTime (9) is locked,
    // and the tap on a locked button does nothing.
    Inventory().AddBooster(BoosterType::Unscrew, 2);
    // The two boosters added above do not open the lock: it depends on the flag, not on the number
    // owned.
    Open(3);
    Step();
    auto& unscrew = Button(BoosterType::Unscrew);
    auto& clock = Button(BoosterType::MoreTime);
    EXPECT_TRUE(unscrew.lockView->ActiveSelf());
    EXPECT_EQ(unscrew.txtLevelLock->Value(), "Level 3");
    EXPECT_TRUE(clock.lockView->ActiveSelf());
    EXPECT_EQ(clock.txtLevelLock->Value(), "Level 9");
    clock.OnClickBooster();
    EXPECT_EQ(Manager().boosterUsing, BoosterType::None);
    EXPECT_EQ(windows->tutorials, std::vector<BoosterType>{BoosterType::Unscrew});

    // Past its level the flag is set at start-up: its count shows, and a kind with none has a plus.
    Restart();
    Open(10);
    Step();
    // Fetched again because Open built a new scene; the earlier references belong to the first
    // one. The "2" below is the stock added before the restart.
    auto& later = Button(BoosterType::Unscrew);
    EXPECT_EQ(Device::Prefs().GetInt(KeyUtils::UnlockUnscrew, 0), 1);
    EXPECT_FALSE(later.lockView->ActiveSelf());
    EXPECT_TRUE(later.valueView->ActiveSelf());
    EXPECT_EQ(later.txtValue->Value(), "2");
    EXPECT_TRUE(Button(BoosterType::MoreTime).addMore->ActiveSelf());
    EXPECT_FALSE(Button(BoosterType::MoreTime).valueView->ActiveSelf());
}

TEST_F(Boosters, UnscrewBoughtWithATicketRemovesTheNextScrewTappedAndCancellingCostsNothing) {
    Inventory().AddTicket(3);
    Open(10);
    Play();
    auto& unscrew = Button<UnScrewBooster>(BoosterType::Unscrew);
    int tickets = Inventory().GetTicket();
    // None are owned, so the tap asks for payment instead of starting removal mode.
    unscrew.OnClickBooster();
    BuyBoosterPopup& buy = BuyWindow();
    Step();
    EXPECT_TRUE(buy.isShowing);
    EXPECT_EQ(buy.txtTitle->Value(), "UNSCREW");
    EXPECT_EQ(buy.txtDescription->Value(), "Remove a screw!");
    EXPECT_EQ(Game().gameState, GameState::Pause);
    EXPECT_FALSE(Holder().IsRemovingScrew) << "nothing before it is paid";

    // The second tap arrives before the window has had time to close, so it must be refused by the
    // window's own state.
    buy.OnClickTicket();
    buy.OnClickTicket();
    EXPECT_EQ(Inventory().GetTicket(), tickets - 1) << "one payment, however often it is tapped";
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::Unscrew), 1) << "bought, not yet spent";
    EXPECT_TRUE(Holder().IsRemovingScrew);
    EXPECT_TRUE(unscrew.messagePanel->ActiveSelf());
    Wait(1);
    EXPECT_FALSE(buy.isShowing);
    EXPECT_EQ(Game().gameState, GameState::Playing) << "the window has gone";

    int screws = ActiveScrews();
    // The booster is spent here, when a screw is really removed, and not when the mode starts.
    // Layout 10 has three screws, so the count goes from 3 to 2 and must still be 2 after the
    // cancelled use below.
    board->screws.front()->OnPressed();
    EXPECT_EQ(ActiveScrews(), screws - 1);
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::Unscrew), 0);
    EXPECT_FALSE(Holder().IsRemovingScrew);
    EXPECT_FALSE(unscrew.blackPanel->ActiveSelf());
    EXPECT_EQ(std::count(events.begin(), events.end(), "Use_Unscrew"), 1);

    // Owned now: no window; the cancel button leaves removal mode for free.
    Inventory().AddBooster(BoosterType::Unscrew, 1);
    unscrew.OnClickBooster();
    EXPECT_TRUE(Holder().IsRemovingScrew);
    EXPECT_EQ(Manager().boosterUsing, BoosterType::None) << "the row is free while the mode runs";
    // Cancelling travels as a message. It has to end the mode without touching the inventory, so
    // the booster added above is still owned.
    MessageSystem::TriggerEvent(MessageKey::Booster::RecallUnScrewBooster);
    EXPECT_FALSE(Holder().IsRemovingScrew);
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::Unscrew), 1);
    EXPECT_EQ(ActiveScrews(), screws - 1);
}

TEST_F(Boosters, TheClockAddsItsMinuteOnceWhenItLands) {
    Inventory().AddBooster(BoosterType::MoreTime, 2);
    Open(10);
    Play();
    auto& clock = Button<MoreTimeBooster>(BoosterType::MoreTime);
    float before = Clock().duration;
    clock.OnClickBooster();
    // Two are owned, so a second tap that got through would leave 0 instead of 1; the cooldown is
    // what refuses it.
    clock.OnClickBooster();
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::MoreTime), 1) << "spent at the tap, once";
    EXPECT_TRUE(clock.isCoolDown);
    // The two waits bracket the landing: at about 0.8 seconds the time is unchanged, and by about
    // 1.3 seconds it has grown by 60.
    Wait(0.8);
    EXPECT_FLOAT_EQ(Clock().duration, before) << "nothing while it flies";
    Wait(0.5);
    EXPECT_FALSE(clock.isCoolDown);
    EXPECT_FLOAT_EQ(Clock().duration, before + 60);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Use_AddTime"), 1);
}

TEST_F(Boosters, UndoWaitsForAMoveAndTakesItBackAfterTheRewind) {
    Inventory().AddBooster(BoosterType::Undo, 1);
    Open(10);
    Play();
    auto& undo = Button<UndoBooster>(BoosterType::Undo);
    EXPECT_FALSE(undo.cg->interactable) << "nothing to undo yet";
    // The direct call goes past the canvas group, so the booster itself must refuse when there is
    // no move to take back.
    undo.OnClickBooster();
    EXPECT_EQ(Manager().boosterUsing, BoosterType::None);
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::Undo), 1);

    Screw& screw = *board->screws.front();
    Vec2 from = screw.XYPosition();
    screw.OnPressed();
    // A move takes two taps, the screw and then a free hole. The hole at (3, 7) is over 7 units
    // from the nearest screw at (-1.2, 1), so the distance check below cannot pass on a small
    // wobble.
    BoardHole(false).OnPressed();
    Wait(0.5);
    EXPECT_TRUE(undo.cg->interactable);
    EXPECT_GT((screw.XYPosition() - from).Length(), 1.f);

    undo.OnClickBooster();
    EXPECT_EQ(Manager().boosterUsing, BoosterType::Undo);
    // The rewind ends between 1.0 and 1.5 seconds after the tap. Until then Undo stays the booster
    // in use, and it is spent only once the rewind is over.
    Wait(1.0);
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::Undo), 1) << "still rewinding";
    Wait(0.5);
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::Undo), 0);
    EXPECT_EQ(Manager().boosterUsing, BoosterType::None);
    EXPECT_LT((screw.XYPosition() - from).Length(), 0.01f);
}

TEST_F(Boosters, ReplayReloadsTheHardStageAndKeepsTheLevelsPlateCount) {
    Inventory().AddBooster(BoosterType::Replay, 1);
    Open(12);
    // Completing the first stage moves on to the second, layout 13 with its two plates.
    manager->LevelCompleted();
    Wait(1);
    ASSERT_TRUE(manager->isSubLevel);
    // Read after the second stage has loaded, so a reload that counted this stage's plates again
    // would show as a larger number.
    int plates = manager->sumShapeInLevel;
    Play();
    // Disturbs the stage and starts its clock, so the two screws and the stopped clock below can
    // only come from a real reload.
    board->screws.front()->OnPressed();
    Wait(0.3);
    auto& replay = Button(BoosterType::Replay);
    // Switched on by hand, so the tap does not depend on whether the row is showing this button.
    replay.GetNode().SetActive(true);
    replay.OnClickBooster();
    Step();
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::Replay), 0);
    EXPECT_TRUE(manager->isSubLevel);
    EXPECT_EQ(manager->sumShapeInLevel, plates);
    EXPECT_EQ(ActiveScrews(), 2);
    EXPECT_FALSE(Clock().startCountdown) << "the new attempt's clock waits for a tap";
}

TEST_F(Boosters, TheAdLockedHoleOpensOnceItIsPaidFor) {
    Inventory().AddTicket(1);
    Open(13);
    Play();
    Hole& paid = BoardHole(true);
    paid.OnPressed();
    BuyBoosterPopup& buy = BuyWindow();
    Step();
    EXPECT_EQ(buy.GetType(), BoosterType::MoreHole);
    EXPECT_EQ(buy.txtTitle->Value(), "MORE HOLE");
    // Closing runs nothing and leaves the game going once the window has gone.
    buy.OnClickClose();
    Wait(1);
    EXPECT_TRUE(paid.requestAd);
    EXPECT_EQ(Game().gameState, GameState::Playing);

    // The earlier close must leave the hole locked but still able to ask again; the same window
    // then takes the only ticket.
    paid.OnPressed();
    Step();
    buy.OnClickTicket();
    EXPECT_FALSE(paid.requestAd);
    EXPECT_EQ(Inventory().GetTicket(), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Use_AddHole"), 1);

    // With no ticket left the window says so and stays.
    Hole& other = BoardHole(false);
    // Both board holes are free by now, so BoardHole(false) may return either one, even the hole
    // just bought. Locking it again makes either serve for the case without a ticket.
    other.requestAd = true;
    // Lets the window from the purchase finish closing, so that isShowing below speaks of the new
    // request.
    Wait(1);
    other.OnPressed();
    Step();
    buy.OnClickTicket();
    EXPECT_TRUE(other.requestAd);
    EXPECT_TRUE(buy.isShowing);
    EXPECT_EQ(windows->shown.back(), "MessagePopup");
}

TEST_F(Boosters, TheBuyWindowNamesEachKindAndInTheTestBuildAVideoPaysAtOnce) {
    // Must be in the world before the video is tapped: this state makes it a test build, where the
    // reward comes without a video being played.
    world->Root().AddChild("services").Add<MasterControl>(MasterControlState::Unlock);
    Inventory().AddTicket(1);
    Open(10);
    Play();
    BuyBoosterPopup& buy = BuyWindow();
    struct Row {
        BoosterType type;
        const char* title;
        const char* description;
        const char* videoEvent;
    };
    // Skip keeps the title it had (here Replay's) and logs no video.
    const Row rows[] = {
        {BoosterType::MoreTime, "CLOCK", "Add 60s to the timer!", "Ads_Rewarded_AddTime"},
        {BoosterType::Unscrew, "UNSCREW", "Remove a screw!", "Ads_Rewarded_Unscrew"},
        {BoosterType::Undo, "UNDO", "Undo your last move!", "Ads_Rewarded_Undo"},
        {BoosterType::MoreHole, "MORE HOLE", "Unlock a hole!", "Ads_Rewarded_AddHole"},
        {BoosterType::Replay, "REPLAY", "Replay current stage!", "Ads_Rewarded_Replay"},
        {BoosterType::Skip, "REPLAY", "Skip 1 stage.", nullptr},
    };
    // The rows share one window and their order matters: Skip expects the title left by Replay, so
    // Replay has to come right before it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description);
        int paid = 0;
        events.clear();
        // The callback holds a reference to this pass's own counter, so it must run before the
        // pass ends; the check right after the taps proves that it does.
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowBuyBooster, row.type, Action([&paid] { ++paid; }));
        Step();
        EXPECT_EQ(Game().gameState, GameState::Pause);
        EXPECT_EQ(buy.txtTitle->Value(), row.title);
        EXPECT_EQ(buy.txtDescription->Value(), row.description);
        EXPECT_EQ(buy.priceText->Value(), "1");
        EXPECT_TRUE(buy.btnClaim->GetNode().ActiveSelf()) << "videos are on as shipped";
        EXPECT_FALSE(buy.btnGetCoin->GetNode().ActiveSelf());
        buy.OnClickAds();
        buy.OnClickAds();
        EXPECT_EQ(paid, 1) << "paid once, at once";
        EXPECT_EQ(Inventory().GetTicket(), 1) << "a video costs no ticket";
        std::vector<std::string> logged;
        if (row.videoEvent) logged.emplace_back(row.videoEvent);
        // The whole list is compared, so one extra event fails the row. For Skip the expected list
        // is empty.
        EXPECT_EQ(events, logged) << "the video's event alone, no Use_ event";
        Wait(1);
        EXPECT_FALSE(buy.isShowing);
        EXPECT_EQ(Game().gameState, GameState::Playing);
    }
}

TEST_F(Boosters, TheFirstTutorialRefusesAnEarlyTapThenFliesTwoIntoTheButton) {
    Open(3);
    Step();
    auto& tutorial = Layouts::Instantiate("windows/tutorial_booster", *scene).Add<TutorialBoosterPopup>();
    // Gives the new popup a step to start up before the message is sent. The request made when the
    // level opened came too early for it.
    Step();
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowTutorialBooster, BoosterType::Unscrew);
    auto& unscrew = Button(BoosterType::Unscrew);
    EXPECT_EQ(Device::Prefs().GetInt(KeyUtils::UnlockUnscrew, 0), 1);
    EXPECT_EQ(tutorial.txtTitle->Value(), "Unscrew");
    EXPECT_TRUE(unscrew.IsTut());
    EXPECT_EQ(Game().gameState, GameState::Pause);
    Wait(0.5);
    tutorial.OnClosePopup();
    // Longer than the 1.2 seconds that the accepted tap below needs to deliver, so a gift wrongly
    // started by the early tap would already have arrived.
    Wait(1.5);
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::Unscrew), 0) << "a tap in the first second";

    // About two seconds after the popup opened, past the guard on early taps.
    tutorial.OnClosePopup();
    Wait(1.2);
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::Unscrew), 2);
    EXPECT_FALSE(unscrew.IsTut());
    EXPECT_FALSE(controller->IsTutBooster);
    EXPECT_EQ(Game().gameState, GameState::Playing);
    EXPECT_FALSE(unscrew.lockView->ActiveSelf());
    EXPECT_EQ(unscrew.txtValue->Value(), "2");
    EXPECT_TRUE(unscrew.handTut->ActiveSelf()) << "the first-use hint";
}

TEST_F(Boosters, TheLaterTutorialGivesOneAndTheClockClosesByItself) {
    Open(9);
    Step();
    auto& tutorial = Layouts::Instantiate("windows/tutorial_booster_v1", *scene).Add<TutorialBoosterPopupVer1>();
    Step();
    // The clock needs no claim tap: its gift flies at once, then its own step shows for three seconds.
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowTutorialBooster, BoosterType::MoreTime);
    EXPECT_EQ(tutorial.txtTitle->Value(), "MORETIME");
    EXPECT_EQ(Device::Prefs().GetInt(KeyUtils::UnlockMoreTime, 0), 1);
    // An extra claim while the gift is already flying; it must not add a second clock.
    tutorial.ClaimStep();
    Wait(2.2);
    EXPECT_EQ(Inventory().GetBoosterInInventory(BoosterType::MoreTime), 1) << "one, claimed once";
    EXPECT_TRUE(tutorial.isShowing);
    EXPECT_FALSE(Button(BoosterType::MoreTime).IsTut()) << "the button is usable during the clock step";
    // The clock step is already running at 2.2 seconds and lasts three, so it is over by 5.2; this
    // wait reaches 5.7.
    Wait(3.5);
    EXPECT_FALSE(tutorial.isShowing);
    EXPECT_EQ(Game().gameState, GameState::Playing);
}

TEST_F(Boosters, TheHammerPopsInStrikesAndGoesWithItsViewRestored) {
    // Built by hand under the world's root, with no level opened: the hammer needs only its own
    // nodes.
    Node& node = world->Root().AddChild("hammer");
    Node& root = node.AddChild("root");
    root.id = "root";
    Image& view = root.AddChild("view").Add<Image>();
    auto& hammer = node.Add<Hammer>();
    Step();
    hammer.Show();
    EXPECT_FLOAT_EQ(root.scale.x, 0.5f);
    Wait(0.5);
    EXPECT_FLOAT_EQ(root.scale.x, 1);
    bool struck = false;
    hammer.PlayAnimation([&struck] { struck = true; });
    // The swing has two parts, back to 35 degrees and then forward to -20. The callback belongs to
    // the blow, so it must not have run at the top of the swing.
    Wait(0.3);
    EXPECT_NEAR(root.rotation, 35, 0.5);
    EXPECT_FALSE(struck);
    Wait(0.35);
    EXPECT_TRUE(struck);
    EXPECT_NEAR(root.rotation, -20, 0.5);
    hammer.Hide();
    Wait(0.3);
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_FLOAT_EQ(view.color.a, 1) << "ready to show again";
    // Takes effect at once, with no step in between, and also while the node is switched off.
    hammer.ResetHammer();
    EXPECT_EQ(root.rotation, 0);
}

}  // namespace
}  // namespace cv
