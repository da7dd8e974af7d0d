/*
 * Drives the golden cup window and its home button over a real manager and the shipped layouts,
 * and compares what they show with what the manager holds. CupWindow writes a finished result
 * straight into the manager's model and opens one part of the window on it. First place goes from
 * the result to the chest, whose press grants the items, while the tested second place is claimed
 * at the result button without a grant. CupButton listens to three messages and notes them in
 * order, so the button is checked by what it sends. Made() has to run before Part(), Shown() and
 * Label(), which reach into the window made last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "core/widgets/reward_icons.h"
#include "core/windows/placement.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_library.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/golden_cup/golden_cup_btn.h"
#include "events/golden_cup/golden_cup_manager.h"
#include "events/golden_cup/golden_cup_popup.h"
#include "events/ui/chest_reward_part.h"
#include "events/ui/event_chest.h"
#include "events/ui/golden_cup_player_ui.h"
#include "rewards/gift_group.h"

namespace cv::test {
namespace {

using json = nlohmann::json;

// The window over a run with the manager in its main scene, standing hidden as on the home screen.
struct CupWindow : SaveRun {
    GoldenCupManager* manager = nullptr;
    Ref<GoldenCupPopup> popup;

    CupWindow() {
        // Both folders are set before anything is instantiated. The layout root is shared by the
        // whole process, while the rig folder belongs to one world and has to be set again for a
        // new one.
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        manager = &root.AddChild("cups").Add<GoldenCupManager>();
        Frames(1);
    }
    GoldenCupPopup& Made() {
        Node& node = Layouts::Instantiate(std::string(GoldenCupPopup::kLayout), world->Root());
        GoldenCupPopup& window = node.Add<GoldenCupPopup>();
        // Remembered for the helpers, so after a second Made() they look at the newer window.
        popup = Ref<GoldenCupPopup>(&window);
        Frames(1);
        return window;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock and the world move by the same sixtieth of a second, so code that reads
            // the time and code that counts frame steps see the same amount pass.
            clock.AdvanceSeconds(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    // Adding 0.5 rounds to the nearest frame. A plain cast would drop a frame whenever the product
    // lands just under a whole number.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // A stored result: the final board of `players` rows with the player at `rank`, and a tier's items.
    void Stored(int rank, std::vector<ListProgressRW> items, int players = 5) {
        // The board grows to hold the rank: rank 11 with the default 5 players gives 11 rows. The
        // rank must be 1 or more, since rank - 1 is used as an index.
        std::vector<CompetitionPlayer> rows(static_cast<size_t>(std::max(players, rank)));
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].name = "Rival " + std::to_string(i + 1);
            // Scores fall by one per row, 100, 99, 98, so the rows are already in rank order and
            // the marked row stands where the rank says.
            rows[i].score = static_cast<int>(100 - i);
        }
        rows[static_cast<size_t>(rank - 1)].isPlayer = true;
        rows[static_cast<size_t>(rank - 1)].name = "Me";
        manager->compe.SetUnlaimReward(rank, std::move(items), json(rows).dump());
    }
    // With an amount this builds a tier of one coin item, and without one the overload below reads
    // the player's balance.
    static std::vector<ListProgressRW> Coins(int amount) { return {{BrennicRewardType::Coin, amount, 0}}; }
    int Coins() { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); }
    Node& Part(std::string_view id) { return popup->GetNode().Require(std::string(id)); }
    bool Shown(std::string_view id) { return Part(id).ActiveInHierarchy(); }
    std::string Label() { return popup->btnContinueText->Value(); }
};

TEST_F(CupWindow, TheResultShowsTheStoredRankItsPrizeAndTheRightButton) {
    // The button says Claim for first place with items to pay, and Continue when the items are
    // empty or the rank is lower. Without the prize block the rank moves from x -222 to 0.
    struct Case {
        int rank;
        bool items;
        std::string button;
        bool prizeBlock;
        float rankX;
        bool ownGift;
    };
    // Ten tiers ship: the own gift shows down to rank 10, by the rank that was stored.
    const Case cases[] = {{1, true, "Claim", true, -222, true},
                          {1, false, "Continue", true, -222, true},
                          {2, true, "Continue", true, -222, true},
                          {10, true, "Continue", true, -222, true},
                          {11, true, "Continue", false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // Twelve players cover the highest rank in the table, so the row count checked below is
        // the same in each case.
        Stored(c.rank, c.items ? Coins(800) : std::vector<ListProgressRW>{}, 12);
        GoldenCupPopup& window = Made();
        window.Open(GoldenCupPart::Result);
        Frames(2);
        EXPECT_TRUE(Shown("part-board"));
        EXPECT_TRUE(Shown("result-info"));
        EXPECT_EQ(window.resultRank->Value(), "#" + std::to_string(c.rank));
        EXPECT_EQ(Label(), c.button);
        EXPECT_EQ(Shown("result-prize"), c.prizeBlock);
        EXPECT_EQ(Part("result-rank").position.x, c.rankX);
        EXPECT_EQ(window.myGiftImg->GetNode().ActiveSelf(), c.ownGift);
        EXPECT_TRUE(window.btnContinue->ActiveInHierarchy());
        EXPECT_FALSE(window.mainBack->ActiveInHierarchy());
        EXPECT_EQ(window.timeStartCountLBText->Value(), "Finished");
        // The final board as stored: twelve rows, the player's own marked by its rank.
        int rows = 0;
        // The window holds a row widget for more places than a board may fill and switches the
        // spare ones off, so the active ones are counted and not the size of the list.
        for (GoldenCupPlayerUI* row : window.players) rows += row->GetNode().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(rows, 12);
        window.GetNode().Destroy();
        Frames(1);
    }
}

TEST_F(CupWindow, ABoardShorterThanTheTiersStillHidesTheOwnGiftPastTheTiers) {
    // Four players, the player fourteenth by the stored rank: the rows past the fourth are hidden, and
    // so are their prize boxes, which must not keep the own gift from following the rank.
    std::vector<CompetitionPlayer> rows(4);
    for (size_t i = 0; i < rows.size(); ++i) rows[i].name = "Rival " + std::to_string(i);
    // The marked row is the fourth while the stored rank is 14. The two disagree on purpose of the
    // check: a gift chosen by the row would be shown, one chosen by the rank is hidden, as 14 lies
    // past the ten tiers.
    rows[3].isPlayer = true;
    manager->compe.SetUnlaimReward(14, Coins(80), json(rows).dump());
    GoldenCupPopup& window = Made();
    window.Open(GoldenCupPart::Result);
    Frames(2);
    EXPECT_FALSE(window.myGiftImg->GetNode().ActiveSelf());
    // Index 4 is the fifth row, the first one past the four stored players. Its prize box keeps
    // its own active flag, so a tier count must read ActiveSelf and not the state in the
    // hierarchy.
    EXPECT_FALSE(window.players[4]->GetNode().ActiveSelf());
    EXPECT_TRUE(window.giftViews[4]->ActiveSelf()) << "its row hides it";
}

TEST_F(CupWindow, AResultPastTheThirdShowsThePlainChestEvenAfterAChampionsResult) {
    AssetStore assets("");
    assets.Attach(*world);
    // The sprites are registered under the names the window looks up, before the first result
    // opens, so that a swap of the chest picture can be seen.
    for (const char* name :
         {"events/shared/chest_purple_closed", "events/shared/chest_red_closed", "events/shared/chest_blue_closed"}) {
        SpriteFrame chest;
        chest.name = name;
        chest.size = {150, 140};
        assets.AddSprite(chest);
    }
    Stored(1, Coins(800));
    GoldenCupPopup& window = Made();
    // Taken before the first Open, which replaces it. The later checks compare the pointer itself,
    // so they also hold if the layout sets no sprite.
    const SpriteFrame* plain = window.giftImg->sprite;
    window.Open(GoldenCupPart::Result);
    Frames(2);
    ASSERT_NE(window.giftImg->sprite, plain);
    EXPECT_EQ(window.giftImg->sprite->name, "events/shared/chest_purple_closed");
    // The next window's result, in the same run, below the third.
    Stored(11, Coins(80));
    // The same window is opened again instead of a new one. Only so could the champion's purple
    // chest be left over under a result for rank 11.
    window.Open(GoldenCupPart::Result);
    Frames(2);
    EXPECT_EQ(window.giftImg->sprite, plain);
    window.GetNode().Destroy();
    Frames(1);
}

TEST_F(CupWindow, TheWinnersChestPaysOnceAtThePressAndAQuitDuringTheOpeningPaysNoMore) {
    Stored(1, {{BrennicRewardType::Coin, 800, 0}, {BrennicRewardType::Ticket, 2, 0}});
    // The balance is read before anything opens, so the exact sums below would also show coins
    // paid too early, at the result button.
    int coins = Coins();
    GoldenCupPopup& window = Made();
    window.Open(GoldenCupPart::Result);
    Frames(40);
    ASSERT_EQ(Label(), "Claim");
    window.OnClickContinue();
    Frames(2);
    EXPECT_TRUE(Shown("part-reward"));
    EXPECT_FALSE(Shown("part-board"));
    ASSERT_NE(window.chestReward->chest->rig, nullptr);
    EXPECT_EQ(window.chestReward->chest->rig->Skin(), "purple");
    EXPECT_EQ(window.chestReward->hint->Value(), "Tap to open");

    // No frame is stepped between this press and the checks after it, so a grant tied to the end
    // of the opening would fail them.
    window.chestReward->openButton->Click();
    // Paid and marked claimed in the frame of the press, and saved with it.
    EXPECT_EQ(Coins(), coins + 800);
    EXPECT_FALSE(manager->HasUnclaimReward());
    window.chestReward->openButton->Click();
    EXPECT_EQ(Coins(), coins + 800) << "a second press pays nothing";
    Frames(1);

    // Quit before the chest has finished opening: the next run pays nothing more.
    Restart();
    // The restart brings a new world, so the rig folder is set again and the manager pointer is
    // taken from the new root. The old window went with the old world and is not used from here
    // on.
    RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
    Node& root = world->Root();
    manager = &root.AddChild("cups").Add<GoldenCupManager>();
    Frames(1);
    EXPECT_EQ(Coins(), coins + 800);
    EXPECT_FALSE(manager->HasUnclaimReward());
}

TEST_F(CupWindow, TheChestOpensThenOffersTheCloseAndTheHint) {
    Stored(1, Coins(300));
    GoldenCupPopup& window = Made();
    // Goes straight to the chest without the result before it, so this part has to work from the
    // stored reward alone.
    window.Open(GoldenCupPart::Reward);
    Frames(40);
    // The layer that takes the closing tap stays off until the chest is open, so an early tap
    // cannot close the window over an unopened chest.
    EXPECT_FALSE(window.chestReward->claimLayer->ActiveInHierarchy());
    window.chestReward->openButton->Click();
    // The hint is emptied by the press itself and comes back with the new text once the five
    // seconds below have let the opening run out.
    EXPECT_EQ(window.chestReward->hint->Value(), "");
    Seconds(5);
    EXPECT_EQ(window.chestReward->hint->Value(), "Tap to claim");
    EXPECT_TRUE(window.chestReward->claimLayer->ActiveInHierarchy());
    EXPECT_TRUE(window.chestReward->closeButton->ActiveSelf());
    EXPECT_TRUE(window.chestReward->gifts->GetNode().ActiveSelf());
    window.chestReward->claimLayer->Get<Button>()->Click();
    Seconds(1);
    EXPECT_FALSE(window.isShowing) << "a tap closes the window";
    EXPECT_FALSE(Part("content").ActiveSelf());
}

TEST_F(CupWindow, ContinueBelowTheTopClaimsWithoutAGrantAndCloses) {
    // The tier does hold 500 coins, so an unchanged balance shows that they were passed over and
    // not that there was nothing to pay.
    Stored(2, Coins(500));
    int coins = Coins();
    GoldenCupPopup& window = Made();
    window.Open(GoldenCupPart::Result);
    Frames(40);
    ASSERT_EQ(Label(), "Continue");
    window.OnClickContinue();
    EXPECT_FALSE(manager->HasUnclaimReward());
    // The balance is compared after another second, which would also catch a grant made while the
    // window closes.
    Seconds(1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(window.isShowing);
}

TEST_F(CupWindow, TheFirstBoardOpensTheHelpOnceAndTheOwnGiftFollowsTheRankAndTiers) {
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
    // The level set above, 20, passes the required 15. Six players in the list mean five rivals
    // beside the player.
    manager->SetRemote({3, 10, 6, 15}, date::floor<date::days>(clock.LocalNow()));
    Frames(2);
    GoldenCupPopup& window = Made();
    window.Open(GoldenCupPart::Start);
    Frames(2);
    EXPECT_TRUE(Shown("part-start"));
    window.OnClickStart();
    Frames(3);
    ASSERT_TRUE(manager->IsActive());
    EXPECT_TRUE(Shown("part-board"));
    EXPECT_FALSE(Shown("result-info"));
    EXPECT_NE(std::find(events.begin(), events.end(), "GoldenCup_Join"), events.end());
    Seconds(1);
    EXPECT_TRUE(Shown("part-help")) << "the first board ever";
    // The stored mark is what keeps the help from opening again. The key has to keep this exact
    // spelling, as another one would read as its default and bring the help back.
    EXPECT_EQ(store->GetInt("FirtTimeShowGoldenC", 0), 1);
    window.OnCloseHelp();
    int rows = 0;
    for (GoldenCupPlayerUI* row : window.players) rows += row->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(rows, 6) << "the player and five rivals";

    // The same part is opened a second time with the mark already stored, and waits the same
    // second in which the help came up before.
    window.Open(GoldenCupPart::Main);
    Seconds(1);
    EXPECT_FALSE(Shown("part-help")) << "later boards do not";

    // Four tiers: rank 6 holds no gift, rank 0 or 1 the first.
    manager->compeConfig.rewards.resize(4);
    // The tier count is now 4, so rank 6 lies past the last one. Hiding comes before the ranks
    // that show, which proves that the gift is switched back on and not just left on.
    window.SetGiftBox(6);
    EXPECT_FALSE(window.myGiftImg->GetNode().ActiveSelf());
    for (int rank : {0, 1}) {
        window.SetGiftBox(rank);
        EXPECT_TRUE(window.myGiftImg->GetNode().ActiveSelf()) << rank;
    }
    window.SetGiftBox(1);
    int boxes = 0;
    for (Node* gift : window.giftViews) boxes += gift->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(boxes, 4) << "a prize box per tier";
}

// What the button sends, in order.
struct Sent {
    std::vector<std::string> keys;
    void OnWindow(Placement placement, Action then) {
        // The window is noted before its follow-up runs. The message sent from that follow-up
        // therefore lands behind it, as in "window MessagePopup", "message Event has ended!".
        keys.push_back("window " + PlacementName(placement));
        // Stands in for the window having opened. Without this call whatever the sender does next
        // would not happen and would be absent from the notes.
        if (then) then();
    }
    void OnMessage(std::string text) { keys.push_back("message " + text); }
    void OnPart(GoldenCupPart part) { keys.push_back("part " + std::to_string(static_cast<int>(part))); }
};

struct CupButton : CupWindow {
    Sent sent;
    // Passes each message on to the shared notes. It is declared after them, so it is destroyed
    // first and its pointer does not outlive what it points to.
    struct Listener : Object {
        Sent* sent = nullptr;
        void OnWindow(Placement placement, Action then) { sent->OnWindow(placement, std::move(then)); }
        void OnMessage(std::string text) { sent->OnMessage(std::move(text)); }
        void OnPart(GoldenCupPart part) { sent->OnPart(part); }
    } listener;

    CupButton() {
        // Set before the first registration, as a message that arrived earlier would go through a
        // null pointer.
        listener.sent = &sent;
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, &listener, &Listener::OnWindow);
        MessageSystem::StartListening(MessageKey::Popup::ShowMessage, &listener, &Listener::OnMessage);
        MessageSystem::StartListening(GoldenCupManager::keyShow, &listener, &Listener::OnPart);
    }
    ~CupButton() override {
        // Each registration is taken back with the same key, object and method, because the
        // listener ends with the fixture and must not be called afterwards.
        MessageSystem::StopListening(MessageKey::Windows::ShowWindows, &listener, &Listener::OnWindow);
        MessageSystem::StopListening(MessageKey::Popup::ShowMessage, &listener, &Listener::OnMessage);
        MessageSystem::StopListening(GoldenCupManager::keyShow, &listener, &Listener::OnPart);
    }
    // Inside this fixture and its tests the name Button means this method and hides the widget
    // type of the same name.
    GoldenCupBtn& Button() {
        Node& node = Layouts::Instantiate(std::string(GoldenCupBtn::kLayout), world->Root());
        GoldenCupBtn& button = node.Add<GoldenCupBtn>();
        Frames(2);
        return button;
    }
};

TEST_F(CupButton, ATapOpensThePartForTheMomentAndAnEndedWindowSaysSoInTheMessageWindow) {
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
    manager->SetRemote({1, 10, 6, 15}, date::floor<date::days>(clock.LocalNow()));
    Frames(2);
    GoldenCupBtn& button = Button();
    ASSERT_TRUE(button.GetNode().ActiveSelf());
    // The label gets a little more than a second to be refreshed before it is read, and so does
    // the rank further down.
    Seconds(1.1);
    EXPECT_EQ(button.eventState->Value(), "Open");
    button.OnClickBtn();
    // The window is asked for by the manager, then told its part.
    ASSERT_FALSE(sent.keys.empty());
    EXPECT_EQ(sent.keys.back(), "part 0") << "not joined: the invitation";
    sent.keys.clear();

    bool joined = false;
    // Joins through the manager and not through the window, which this test does not make.
    manager->CreatNewEvent([&joined] { joined = true; });
    Frames(3);
    ASSERT_TRUE(joined);
    button.OnClickBtn();
    EXPECT_EQ(sent.keys.back(), "part 2") << "in a session: the board";
    Seconds(1.1);
    EXPECT_EQ(button.progressText->Value(), "#" + std::to_string(manager->MyPlayerRank()));

    // A window that ran out with nothing to pay: the message window first, then its text.
    sent.keys.clear();
    // With the record and the reward both gone, the press finds neither a window to open nor a
    // prize to pay.
    manager->compe.ClearEventInfo();
    manager->ClearReward();
    button.OnClickBtn();
    // Exactly two entries, so no part of the cup window is asked for next to the message.
    ASSERT_EQ(sent.keys.size(), 2u);
    EXPECT_EQ(sent.keys[0], "window MessagePopup");
    EXPECT_EQ(sent.keys[1], "message Event has ended!");
    EXPECT_FALSE(button.GetNode().ActiveSelf());
}

TEST_F(CupButton, ATapWhileLockedOpensNothing) {
    // Level 3 is below the 15 in the list. The window itself is open, so the level is what stops
    // the tap, and neither a window nor a message may go out.
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(3);
    manager->SetRemote({1, 10, 6, 15}, date::floor<date::days>(clock.LocalNow()));
    Frames(2);
    GoldenCupBtn& button = Button();
    button.OnClickBtn();
    EXPECT_TRUE(sent.keys.empty());
}

}  // namespace
}  // namespace cv::test
