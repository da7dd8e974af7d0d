#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_library.h"
#include "engine/render/frame_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/mystic_brew/brew_mini_game_data.h"
#include "events/mystic_brew/brew_ui.h"
#include "events/mystic_brew/draw_part_ui.h"
#include "events/mystic_brew/mystic_brew_host.h"
#include "events/mystic_brew/mystic_brew_ui.h"
#include "events/mystic_brew/mystic_draw_ui.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

// Stands in for the window around the board: its tutorial flag and the break effects asked of it.
class TestBrewHost : public Component, public MysticBrewHost {
public:
    bool tut = false;
    std::vector<int> particles;
    bool IsTut() const override { return tut; }
    void PlayParticle(Node&, int index) override { particles.push_back(index); }
};

struct BrewBoard : SaveRun, Object {
    TestBrewHost* host = nullptr;
    MysticBrewUI* board = nullptr;
    std::vector<int32_t> formula{2, 5, 7};
    std::vector<int32_t> shelf{5, 2, 7};
    BrewMiniGameData record{10, 0};
    int wins = 0, loses = 0, wrongs = 0, hints = 0;

    BrewBoard() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        Node& window = root.AddChild("window");
        window.size = {1080, 1200};
        host = &window.Add<TestBrewHost>();
    }
    void Build() {
        board = &MysticBrewUI::Make(host->GetNode().AddChild("game"));
        board->OnCreatNewGame(formula, shelf, record, [this] { ++wins; }, [this] { ++loses; }, [this] { ++wrongs; });
        board->Add3TimeShowAc(*this, [this] { ++hints; });
        Seconds(0.5);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // The shelf bottle of that brew, as a player sees it.
    BrewUI* OnShelf(int id) {
        for (const Ref<BrewUI>& ref : board->currentBrew) {
            BrewUI* brew = ref.TryGet();
            if (!brew || brew->ID() != id || !brew->GetNode().ActiveInHierarchy()) continue;
            Node* place = brew->GetNode().Parent();
            if (place && place->Parent() == board->brew_SpawnPos) return brew;
        }
        return nullptr;
    }
    void Tap(int id) {
        BrewUI* brew = OnShelf(id);
        ASSERT_TRUE(brew) << "no bottle " << id << " on the shelf";
        brew->OnClick();
    }
    std::vector<MysticDrawUI*> Rows() {
        std::vector<MysticDrawUI*> rows;
        for (const auto& child : board->draw_SpawnPos->Children())
            if (!child->Destroying())
                if (MysticDrawUI* row = child->Get<MysticDrawUI>()) rows.push_back(row);
        return rows;
    }
    bool Message(const std::string& text) {
        return board->triedOrder->ActiveSelf() && board->messText->Value() == text;
    }
    // Plays a full row and waits out its check.
    void PlayRow(std::vector<int> ids) {
        for (int id : ids) {
            Tap(id);
            Seconds(0.6);
        }
        Seconds(2.5);
    }
};

TEST_F(BrewBoard, AWrongRowIsStoredARepeatIsRefundedAndTheRightRowWins) {
    Build();
    ASSERT_EQ(Rows().size(), 1u);
    ASSERT_TRUE(board->isReady);
    PlayRow({2, 7, 5});
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(Stored("PlayingBrewData"), "[[2,7,5]]");
    EXPECT_EQ(Stored("BrewMiniGameData"), R"({"brewLeft":7,"currentStage":0})");
    EXPECT_NE(std::find(events.begin(), events.end(), "MysticalBrew_Play_01"), events.end());
    // The next row keeps the right bottle fixed, and its shelf place is hidden.
    ASSERT_EQ(Rows().size(), 2u);
    MysticDrawUI& next = *Rows().back();
    ASSERT_TRUE(next.Part(0).Brew());
    EXPECT_EQ(next.Part(0).Brew()->ID(), 2);
    EXPECT_FALSE(OnShelf(2));
    EXPECT_FALSE(next.Part(3).GetNode().ActiveSelf()) << "a three-slot stage hides the other slots";
    Seconds(0.3);
    EXPECT_TRUE(next.Part(0).IsCorrected()) << "a fixed bottle's slot fills";

    // The same row again: nothing checked, the message, two elixirs back, the bottles fly home.
    Tap(7);
    Seconds(0.6);
    Tap(5);
    Seconds(0.6);
    EXPECT_EQ(board->BrewLeft(), 5);
    Seconds(1.0);
    EXPECT_TRUE(Message("You already tried this order!"));
    EXPECT_EQ(board->BrewLeft(), 7);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(Rows().size(), 2u) << "no new row";
    BrewUI* home = OnShelf(7);
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->CanMove) << "still flying";
    Seconds(0.6);
    EXPECT_TRUE(home->CanMove);
    EXPECT_EQ(Stored("PlayingBrewData"), "[[2,7,5]]");

    PlayRow({5, 7});
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(board->IsWon());
    int left = board->BrewLeft();
    BrewUI* spare = nullptr;
    for (const Ref<BrewUI>& ref : board->currentBrew)
        if (ref.TryGet() && ref->CanMove) spare = ref.TryGet();
    if (spare) spare->OnClick();
    EXPECT_EQ(board->BrewLeft(), left) << "a won row takes no more bottles";
}

TEST_F(BrewBoard, ABottleOnItsWayIsNotCutByTheEdgeOfTheWell) {
    Build();
    // The clip the bottle's tap area is drawn with: the well's while it stands in a row.
    auto clipOf = [this](const BrewUI& brew) {
        FrameBuilder frame;
        frame.Build(world->Root());
        for (const HitEntry& hit : frame.Hits())
            if (&hit.graphic->GetNode() == &brew.GetNode()) return std::optional<ClipRect>(hit.clip);
        return std::optional<ClipRect>();
    };
    BrewUI* brew = OnShelf(5);
    ASSERT_TRUE(brew);
    brew->OnClick();
    Frames(6);
    std::optional<ClipRect> flying = clipOf(*brew);
    ASSERT_TRUE(flying);
    EXPECT_FALSE(flying->active) << "on its way from the shelf it crosses the well's edge whole";
    Seconds(0.6);
    std::optional<ClipRect> landed = clipOf(*brew);
    ASSERT_TRUE(landed);
    EXPECT_TRUE(landed->active) << "in its slot the well clips it as it scrolls";
}

TEST_F(BrewBoard, TheWrongRowLessonBringsItsRowWholeIntoView) {
    // A four-slot stage in a window of real size, whose well shows two rows and a bit.
    formula = {2, 5, 7, 3};
    shelf = {5, 2, 7, 3};
    Node& game = host->GetNode().AddChild("game");
    game.anchorMin = {0, 0};
    game.anchorMax = {1, 1};
    board = &MysticBrewUI::Make(game);
    board->OnCreatNewGame(formula, shelf, record, {}, {}, {});
    Seconds(0.5);
    PlayRow({5, 2, 3, 7});
    PlayRow({2, 5, 3, 7});
    ASSERT_EQ(Rows().size(), 3u);
    Seconds(1);
    auto span = [](const Node& node) {
        Rect rect = node.LocalRect();
        Affine world = node.WorldMatrix();
        return std::pair{world.Apply({rect.x, rect.y}).y, world.Apply({rect.x, rect.y + rect.h}).y};
    };
    const Node& view = *board->contentRoll->Parent();
    MysticDrawUI& first = *board->FirstRow();
    ASSERT_LT(span(first.GetNode()).first, span(view).first) << "the roll rests on the newest row";
    board->OnWrongOrderTut(nullptr, {});
    Seconds(1.1);
    EXPECT_GE(span(first.GetNode()).first, span(view).first - 0.5f);
    EXPECT_LE(span(first.GetNode()).second, span(view).second + 0.5f);
}

TEST_F(BrewBoard, TapsAreIgnoredWhileNoShownSlotIsFreeOrARowIsChecked) {
    shelf = {5, 2, 7, 4};
    Build();
    Tap(2);
    Tap(5);
    Tap(7);
    EXPECT_EQ(board->BrewLeft(), 7);
    // The third bottle is still in flight but holds its slot: the fourth is refused at no cost.
    Tap(4);
    EXPECT_EQ(board->BrewLeft(), 7);
    Seconds(0.7);
    ASSERT_TRUE(board->IsCheckFinish());
    Tap(4);
    EXPECT_EQ(board->BrewLeft(), 7);
    EXPECT_TRUE(OnShelf(4)->CanMove);
    Seconds(2.5);
    EXPECT_EQ(wins, 1);
}

TEST_F(BrewBoard, TheLastElixirsTappedQuicklyFillTheRowWithoutALoss) {
    record.brewLeft = 3;
    Build();
    // Three taps before the first bottle lands: each landing finds the later slots on their way.
    Tap(2);
    Tap(5);
    Tap(7);
    Seconds(3);
    EXPECT_EQ(loses, 0);
    EXPECT_EQ(wins, 1);
    // Two elixirs for three slots: a slot stays empty, and that is a loss.
    record.brewLeft = 2;
    board->GetNode().Destroy();
    Build();
    Tap(2);
    Tap(5);
    Seconds(1);
    EXPECT_GE(loses, 1);
}

TEST_F(BrewBoard, EveryThirdTapWithoutElixirsCallsForTheHint) {
    record.brewLeft = 0;
    Build();
    for (int i = 1; i <= 9; ++i) {
        Tap(5);
        EXPECT_TRUE(Message("No elixirs left!")) << i;
        EXPECT_EQ(hints, i / 3) << i;
    }
    Tap(5);
    Tap(5);
    board->Add10Brew();
    EXPECT_EQ(board->BrewLeft(), 5);
    EXPECT_EQ(Stored("BrewMiniGameData"), R"({"brewLeft":5,"currentStage":0})");
    Tap(5);
    EXPECT_EQ(board->BrewLeft(), 4);
    board->game->brewLeft = 0;
    Seconds(0.7);
    Tap(2);
    Tap(2);
    EXPECT_EQ(hints, 3) << "a placement starts the count again";
    Tap(2);
    EXPECT_EQ(hints, 4);
    EXPECT_EQ(loses, 1) << "the bottle landed with slots empty and no elixir left";
}

TEST_F(BrewBoard, ALeftStageComesBackFromItsStoredRows) {
    store->SetString("PlayingBrewData", "[[2,7,5]]");
    Build();
    ASSERT_EQ(Rows().size(), 2u);
    MysticDrawUI& tried = *Rows().front();
    EXPECT_TRUE(tried.Part(0).IsCorrected());
    Seconds(0.5);
    EXPECT_EQ(tried.Part(1).Brew()->LiquidScaleX(), 0) << "a wrong bottle shown again is broken (\"pop\")";
    EXPECT_EQ(tried.Part(0).Brew()->LiquidScaleX(), 1);
    EXPECT_EQ(Rows().back()->Part(0).Brew()->ID(), 2);
    EXPECT_EQ(board->game->CurrentOrderData(), (std::vector<int32_t>{2, 0, 0}));
}

TEST_F(BrewBoard, AStageLeftOnItsWinningRowIsWonAgainAndABadListIsDropped) {
    store->SetString("PlayingBrewData", "[[2,7,5],[2,5,7]]");
    board = &MysticBrewUI::Make(host->GetNode().AddChild("game"));
    board->OnCreatNewGame(formula, shelf, record, [this] { ++wins; }, {}, {});
    Seconds(0.3);
    EXPECT_EQ(wins, 0);
    Seconds(0.2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Rows().size(), 2u) << "no fresh row";

    store->SetString("PlayingBrewData", "[[2,7]]");
    board->GetNode().Destroy();
    Build();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(board->game->CurrentOrderData(), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(BrewBoard, TheTutorialRewritesTheFormulaAndTheRevealBreaksTheWrongBottles) {
    host->tut = true;
    Build();
    PlayRow({5, 2, 7});
    EXPECT_EQ(formula, (std::vector<int32_t>{5, 7, 2}));
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(host->particles, (std::vector<int>{1, 2})) << "the break effect of each wrong slot";
    MysticDrawUI& first = *board->FirstRow();
    EXPECT_TRUE(first.Part(0).Brew()->IsCorrect());
    EXPECT_FALSE(first.Part(1).Brew()->IsCorrect());
    EXPECT_FALSE(first.Part(2).Brew()->IsCorrect());
    // The wrong-row lesson on the first row points at it for a while, then hands back once.
    int lessons = 0;
    board->OnWrongOrderTut(nullptr, [&lessons] { ++lessons; });
    Seconds(1.5);
    EXPECT_TRUE(first.tut->ActiveSelf()) << "the hand points at the right slot";
    EXPECT_EQ(lessons, 0);
    Seconds(4);
    EXPECT_EQ(lessons, 1);
    EXPECT_FALSE(first.tut->ActiveSelf());
    // The winning row pours into the cauldron: three bottles, two pour points, one continuation.
    host->tut = false;
    PlayRow({7, 2});
    ASSERT_EQ(wins, 1);
    Node& pour = world->Root().AddChild("pour");
    pour.AddChild("a");
    pour.AddChild("b");
    int poured = 0;
    board->OnDrop(pour, [&poured] { ++poured; });
    Seconds(3);
    EXPECT_EQ(poured, 1);
    MysticDrawUI& last = *Rows().back();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(last.Part(i).HasBrew()) << "back under slot " << i;
}

}  // namespace
}  // namespace cv::test
