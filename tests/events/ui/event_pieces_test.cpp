/*
 * Checks the shared pieces that event screens are built from: the home button, the paged window,
 * the ranking row, the prize box, the chest and the home slots. Each test builds its piece under
 * the root of a fresh world, often while the parent is still hidden, and reads the nodes and texts
 * that result. Small subclasses stand in for what an event adds, recording taps or set-ups. The
 * fixture points layouts and rigs at the source data first, since the pieces load from there.
 * Clock and world advance together in the helpers, except where a test jumps the clock to pass a
 * deadline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/util/utility_manager.h"
#include "core/widgets/reward_icons.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_library.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/golden_cup/golden_cup_manager.h"
#include "events/ui/event_btn.h"
#include "events/ui/event_chest.h"
#include "events/ui/event_popup.h"
#include "events/ui/event_rig.h"
#include "events/ui/event_slots.h"
#include "events/ui/golden_cup_player_ui.h"
#include "events/ui/prize_box.h"
#include "shop/profile/profile_manager.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

struct Pieces : SaveRun {
    Pieces() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    // Coarser than Frames: steps of a tenth of a second, with any remainder dropped, so 1.2 gives
    // 12 steps and 1.25 would give 12 as well.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 10); ++i) {
            clock.AdvanceSeconds(0.1);
            world->Step(0.1);
        }
    }
    static std::string TextOf(Node& root, const std::string& id) { return root.Find<Text>(id).Value(); }
};

// The Zarezo Rov button as its event builds it: the shared button over the cup manager.
class CupButton : public EventBtn {
public:
    int taps = 0;
    // Sets an unlock level well under the level 20 that the test gives the player.
    void LoadRemote() override { levelUnlock = 1; }
    void OnClickBtn() override { ++taps; }

protected:
    // Looks the manager up at each call instead of holding a pointer, so a GoldenCupManager has to
    // be in the world before a button asks for it.
    LiveEventManager* Manager() const override { return GoldenCupManager::instance(); }
    int Rank() const override { return GoldenCupManager::instance()->MyPlayerRank(); }
    void SortRank() override { GoldenCupManager::instance()->UpdateLeaderboard(); }
};

TEST_F(Pieces, TheEventButtonFollowsItsWindowThroughOpenRunningFinishedAndClosed) {
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(20);
    // Added ahead of every button, because CupButton reaches it through instance().
    auto& cups = world->Root().AddChild("cups").Add<GoldenCupManager>();
    Frames(1);
    Node& home = world->Root().AddChild("home");
    // Builds a new copy of the gallery at each call, as a home screen built anew would. Earlier
    // copies stay under home, so a pointer taken from one of them, such as face, can still be read
    // later.
    auto make = [&] {
        Node& made = Layouts::Instantiate("events/gallery_pieces", home);
        // The first button of the gallery, given the behaviour the event gives its own.
        Node& button = *made.FindByName("event-button");
        return &button.Add<CupButton>();
    };

    // No window: the button does not stand.
    CupButton* button = make();
    // The button puts itself away, so it needs frames to run before its state can be read.
    Frames(2);
    EXPECT_FALSE(button->GetNode().ActiveSelf());

    cups.SetRemote({3, 2, 5, 1}, date::floor<date::days>(clock.LocalNow()));
    Frames(2);
    ASSERT_TRUE(cups.compe.IsOpenEvent());
    button = make();
    Frames(2);
    Node& face = button->GetNode();
    ASSERT_TRUE(face.ActiveSelf());
    EXPECT_EQ(TextOf(face, "state"), "Open");
    EXPECT_TRUE(face.Require("noti").ActiveSelf()) << "an open window calls for attention";

    bool joined = false;
    // Joining reports back through the callback; the flag proves that it ran before the button's
    // running state is checked.
    cups.CreatNewEvent([&joined] { joined = true; });
    Frames(3);
    ASSERT_TRUE(joined);
    Seconds(1.2);
    std::string state = TextOf(face, "state");
    EXPECT_NE(state, "Open");
    EXPECT_NE(state.find('d'), std::string::npos) << state << ": days and hours to the close";
    EXPECT_EQ(TextOf(face, "rank"), "#" + std::to_string(cups.MyPlayerRank()));
    EXPECT_FALSE(face.Require("noti").ActiveSelf());

    // The close stores the prize and takes the button away; a home screen built later shows it again
    // while the prize waits.
    clock.Advance(4 * 24h);
    Seconds(1.5);
    EXPECT_FALSE(cups.compe.IsOpenEvent());
    EXPECT_FALSE(face.ActiveSelf()) << "the close deactivates a shown button";
    ASSERT_TRUE(cups.HasUnclaimReward());
    // The old button was deactivated by the close, so the waiting prize is looked for on a newly
    // built one.
    button = make();
    Seconds(1.2);
    ASSERT_TRUE(button->GetNode().ActiveSelf());
    EXPECT_EQ(TextOf(button->GetNode(), "state"), "Finished");
    EXPECT_TRUE(button->GetNode().Require("noti").ActiveSelf());
}

// A window of three parts whose part 1 is the help page.
class ThreePartPopup : public EventPopup {
public:
    // The parts handed to SetUpPart, in order, so a test can tell a part that was set up from one
    // that was merely shown.
    std::vector<int> setUps;
    void OnCreated() override {
        EventPopup::OnCreated();
        // ShowPart treats the part with this index as a page laid over the current one, which is
        // why showing part 1 leaves part 2 active and adds nothing to setUps.
        helpPart = 1;
        for (int part = 0; part < 3; ++part) {
            Node& panel = GetNode().Require("content").AddChild("part-" + std::to_string(part));
            parts[part] = &panel;
        }
    }

protected:
    void SetUpPart(int part) override { setUps.push_back(part); }
};

TEST_F(Pieces, APagedWindowShowsOnlyTheAskedPartAndTheHelpPageOpensOverIt) {
    Node& host = world->Root().AddChild("window");
    Node& content = host.AddChild("content");
    // The ids are given before the window component is added, because OnCreated looks nodes up by
    // them and the test reads helpAnim straight after the Add.
    content.id = "content";
    Node& help = content.AddChild("help-page");
    Node& anim = help.AddChild("anim");
    anim.id = "help-anim";
    Node& close = help.AddChild("close");
    close.id = "close-help";
    auto& popup = host.Add<ThreePartPopup>();
    ASSERT_NE(popup.helpAnim, nullptr) << "the shared help rig loads";
    // Puts the hand-built help page in place of the plain panel that OnCreated made for part 1, so
    // the shown part and the page holding the close button are the same node.
    popup.parts[1] = &help;

    popup.ShowPart(2);
    Frames(1);
    EXPECT_TRUE(popup.isShowing);
    EXPECT_TRUE(popup.parts[2]->ActiveSelf());
    EXPECT_FALSE(popup.parts[0]->ActiveSelf());
    EXPECT_FALSE(help.ActiveSelf());
    EXPECT_EQ(popup.setUps, std::vector<int>{2});

    // The help page leaves the shown part as it is, and its close button springs in once the page's
    // animation has played.
    popup.ShowPart(1);
    Frames(1);
    EXPECT_TRUE(help.ActiveSelf());
    EXPECT_TRUE(popup.parts[2]->ActiveSelf());
    EXPECT_EQ(popup.setUps, std::vector<int>{2}) << "the help page has no set-up of its own";
    // The close button starts at scale 0 and must reach 1 within the 3 s that follow.
    EXPECT_EQ(close.scale.x, 0);
    Seconds(3);
    EXPECT_FLOAT_EQ(close.scale.x, 1);
    popup.OnCloseHelp();
    EXPECT_FALSE(help.ActiveSelf());

    // An ordinary part replaces the one before it: part 2, which stayed active under the help
    // page, goes off now.
    popup.ShowPart(0);
    EXPECT_TRUE(popup.parts[0]->ActiveSelf());
    EXPECT_FALSE(popup.parts[2]->ActiveSelf());
    EXPECT_EQ(popup.currentPart, 0);

    // A help animation that will not play (here a rig without "show") still leaves the page closable.
    popup.helpAnim = AttachEventRig(&host.AddChild("not-the-help"), EventChest::kRig);
    ASSERT_NE(popup.helpAnim, nullptr);
    popup.ShowPart(1);
    Frames(1);
    EXPECT_TRUE(help.ActiveSelf());
    // After a single frame the button is already at full size, where the playing animation above
    // kept it at 0. Waiting for an animation that never ends would leave the player stuck on the
    // page.
    EXPECT_FLOAT_EQ(close.scale.x, 1);
}

TEST_F(Pieces, ARankingRowShowsMedalsForTheFirstThreeAndNamesAsTyped) {
    // The profile's medals; the test has no atlas, so they are frames of their own.
    ProfileManager& profile = ProfileManager::Place(world->Root());
    SpriteFrame gold, silver, bronze;
    // Index 0 is the medal of rank 1, so rank 3 takes index 2. The row's sprite is compared with
    // these by address.
    profile.medals = {&gold, &silver, &bronze};
    // The list fills its rows while its window is still hidden.
    Node& list = world->Root().AddChild("list");
    list.SetActive(false);
    GoldenCupPlayerUI& row = GoldenCupPlayerUI::Make(list);
    ProgressEventPlayer player;
    // Typed like a colour tag on purpose: the label must show these characters as they are and not
    // a red "Ann".
    player.name = "<color=#ff0000>Ann</color>";
    player.score = 42;

    struct Case {
        int rank;
        bool medal;
        bool number;
    };
    // Ranks 3 and 4 are the two sides of the change from medal to number. The third argument marks
    // the player's own row and is true for rank 4 alone.
    for (Case c : {Case{1, true, false}, Case{3, true, false}, Case{4, false, true}, Case{12, false, true}}) {
        row.SetPlayerInform(c.rank, player, c.rank == 4);
        EXPECT_EQ(row.rankIcon->Enabled(), c.medal) << "rank " << c.rank;
        if (c.medal) EXPECT_EQ(row.rankIcon->sprite, profile.medals[c.rank - 1]);
        // ActiveSelf reads the node's own flag, which still tells shown from hidden while the list
        // above it is inactive.
        EXPECT_EQ(row.rank->GetNode().ActiveSelf(), c.number) << "rank " << c.rank;
        // The number is written for medal ranks too, though its node is off.
        EXPECT_EQ(row.rank->Value(), std::to_string(c.rank));
        EXPECT_EQ(row.me->ActiveSelf(), c.rank == 4) << "only the player's own row is marked";
    }
    EXPECT_EQ(row.score->Value(), "42");
    EXPECT_FALSE(row.name->richText) << "a name is never read as colour tags";
    EXPECT_EQ(row.name->Value(), player.name);
}

TEST_F(Pieces, APrizeBoxShowsExactlyItsLatestTierAndKeepsItsCells) {
    Node& host = world->Root().AddChild("host");
    BoxContainGIft& box = PrizeBox::Make(host);
    // Coins rise by 10 from cell to cell, so tier(3) holds 10, 20 and 30 and a cell's text tells
    // which entry it was filled from.
    auto tier = [](int count) {
        ProgressEventReward reward;
        for (int i = 0; i < count; ++i) reward.rws.push_back({BrennicRewardType::Coin, 10 * (i + 1), 0});
        return reward;
    };
    // Counts active cells rather than the pool's size, because the pool keeps the cells a smaller
    // tier does not use.
    auto shown = [&box] {
        int n = 0;
        for (const Ref<GiftIcon>& cell : box.pool)
            if (GiftIcon* c = cell.TryGet(); c && c->GetNode().ActiveSelf()) ++n;
        return n;
    };
    PrizeBox::SetUp(box, tier(5));
    Frames(2);
    EXPECT_EQ(shown(), 5);
    PrizeBox::SetUp(box, tier(2));
    Frames(2);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(box.pool.size(), 5u) << "the surplus cells wait for the next tier";
    // The expected text goes through the same converter as the cell's, so the check is on the
    // amount and not on how amounts are written.
    EXPECT_EQ(box.pool[1]->quantiy->Value(), UtilityManager::ConvertBrennicRewardValue(BrennicRewardType::Coin, 20));
    EXPECT_EQ(box.pool[0]->GetNode().Parent(), host.FindById("cells")) << "cells go in the plate's row";

    // A window dresses its part before it shows: a hidden box fills as well, and shows its cells at once.
    host.SetActive(false);
    ASSERT_NO_THROW(PrizeBox::SetUp(box, tier(3)));
    host.SetActive(true);
    // No frame is stepped after the box becomes active, so the cells must have been filled while
    // it was hidden.
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(box.pool[2]->quantiy->Value(), UtilityManager::ConvertBrennicRewardValue(BrennicRewardType::Coin, 30));
}

TEST_F(Pieces, TheChestHasEverySkinAndPlaysOpenToItsEnd) {
    // A hidden window dresses its chest before the chest has been created.
    Node& node = world->Root().AddChild("chest");
    node.SetActive(false);
    auto& chest = node.Add<EventChest>();
    chest.SetSkin("purple");
    // SetSkin alone must have loaded the rig, as the node is inactive and no frame has passed.
    ASSERT_NE(chest.rig, nullptr);
    EXPECT_EQ(chest.rig->Skin(), "purple");
    node.SetActive(true);
    for (int rank = 1; rank <= 4; ++rank)
        for (std::string_view skin : {EventChest::GoldenCupSkin(rank), EventChest::BoltRushSkin(rank)}) {
            EXPECT_NO_THROW(chest.rig->SetSkin(skin)) << skin;
        }
    EXPECT_EQ(EventChest::GoldenCupSkin(1), "purple");
    // Rank 7 has no prize skin of its own and falls back to "normal".
    EXPECT_EQ(EventChest::GoldenCupSkin(7), "normal");
    chest.PlayStart();
    Seconds(2);
    int opened = 0;
    // The callback must wait for the opening clip: not yet at 0.5 s, but done by 3.5 s, and not
    // repeated by the looping clip after it.
    chest.PlayOpen([&opened] { ++opened; });
    Seconds(0.5);
    EXPECT_EQ(opened, 0) << "not before the burst has played";
    Seconds(3);
    EXPECT_EQ(opened, 1) << "once, though \"end\" loops on";

    // A damaged rig (here one without the chest's clips) logs and lets the window go on at once.
    Node& damaged = world->Root().AddChild("damaged");
    auto& broken = damaged.Add<EventChest>();
    // The rig is set by hand before the first play call, so the chest works with one that lacks
    // its clips.
    broken.rig = AttachEventRig(&world->Root().AddChild("help-rig"), EventPopup::kHelpRig);
    ASSERT_NE(broken.rig, nullptr);
    EXPECT_NO_THROW(broken.PlayStart());
    int brokenOpened = 0;
    EXPECT_NO_THROW(broken.PlayOpen([&brokenOpened] { ++brokenOpened; }));
    // Checked with no time stepped, so the callback must have run inside PlayOpen itself. The
    // second after it shows that it does not run again.
    EXPECT_EQ(brokenOpened, 1);
    Seconds(1);
    EXPECT_EQ(brokenOpened, 1);
}

TEST_F(Pieces, HomeSlotsLoadTheLayoutsThatExistAndLeaveTheOthersEmpty) {
    Node& screen = world->Root().AddChild("screen");
    screen.AddChild("left").id = "left-col";
    EventSlots slots;
    int made = 0;
    // Only the first slot can succeed. The second names a layout that does not exist, the third a
    // place the screen lacks, and the fourth has a behaviour that throws. Fill must get past all
    // three failures and return one node.
    slots.slots = {{"events/player_row", "left-col", [&made](Node&) { ++made; }, ""},
                   {"events/no_such_button", "left-col", [&made](Node&) { ++made; }, ""},
                   {"events/player_row", "no-such-place", [&made](Node&) { ++made; }, ""},
                   {"events/prize_box", "", [](Node&) { throw std::runtime_error("a broken behaviour"); }, ""}};
    std::vector<Node*> nodes = slots.Fill(screen);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(nodes[0]->Parent(), screen.FindById("left-col"));
    Frames(1);
    // The one child left is the left column itself; the row that was made sits inside it.
    EXPECT_EQ(screen.Children().size(), 1u) << "the broken slot's node is gone";

    // A button's fly-in icon lands on the button, wherever its column has put it.
    Node& column = screen.AddChild("right");
    column.id = "right-col";
    column.anchorMin = column.anchorMax = {1, 0};
    column.position = {-200, 700};
    column.size = {180, 180};
    Node& spot = screen.AddChild("spot");
    spot.id = "fly-here";
    spot.size = {180, 180};
    spot.position = {-300, 40};
    slots.slots = {{"events/prize_box", "right-col", {}, "fly-here"}, {"events/player_row", "left-col", {}, "no-spot"}};
    std::vector<Node*> pinned = slots.Fill(screen);
    ASSERT_EQ(pinned.size(), 2u) << "a missing spot leaves its button standing";
    Frames(1);
    // Spot and button hang under different parents, so their own positions cannot be compared;
    // both centres are taken to world space first.
    auto centre = [](const Node& node) { return node.WorldMatrix().Apply(node.LocalRect().Center()); };
    EXPECT_NEAR(centre(spot).x, centre(*pinned[0]).x, 0.01);
    EXPECT_NEAR(centre(spot).y, centre(*pinned[0]).y, 0.01);
    // Only the column is moved here. The spot must catch up by itself in the next frame, so
    // pinning it once during Fill would not be enough.
    column.position = {-200, 1100};
    Frames(1);
    EXPECT_NEAR(centre(spot).y, centre(*pinned[0]).y, 0.01) << "it follows the button when the column moves";

    // The shipped slots take registrations by layout name.
    EventSlots shipped{EventSlots::Defaults()};
    // The check below reads slot 0, so it also relies on this layout being the first of the
    // defaults.
    shipped.Register<CupButton>("events/golden_cup/button");
    EXPECT_TRUE(shipped.slots[0].behaviour);
}

}  // namespace
}  // namespace cv::test
