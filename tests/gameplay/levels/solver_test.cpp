// The solver and the careless player on real boards.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>

#include "../board/board_fixture.h"
#include "gameplay/authoring/careless.h"
#include "gameplay/authoring/solver.h"
#include "gameplay/authoring/solver_plan.h"
#include "gameplay/authoring/solver_view.h"
#include "gameplay/board/board_sandbox.h"
#include "gameplay/board/solution_player.h"

namespace cv::test {
namespace {

const std::filesystem::path kData = CINDERVALE_SOURCE_DATA;

TEST(Solver, FindsMovesThatReplayToAWinAndNamesADeadEnd) {
    BoardCatalogues catalogues = BoardCatalogues::Load(kData / "board");
    // Level 5's first stage lets its last plates swing onto screws: the search waits for them to settle,
    // and a move it makes then must not be one a replay would have made sooner.
    auto layout = LoadBuildableLevelData(kData / "levels", "Level_5", catalogues);
    ASSERT_TRUE(layout);
    SolveOptions options;
    options.budget = 12;
    SolveResult found = SolveLayout(*layout, catalogues, options);
    ASSERT_TRUE(found.solution) << found.why << " after " << found.plays << " plays";
    // What the search played is what a replay of its moves plays, tap for tap.
    ReplayResult replay = Replay(*layout, *found.solution, options.pace, options.limit, catalogues);
    EXPECT_TRUE(replay.won) << replay.fault << "; " << replay.board;
    EXPECT_EQ(replay.movesMade, static_cast<int>(found.solution->moves.size()));

    // A bar on two screws with no hole to spare: no move can be made at all.
    LevelData stuck;
    stuck.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0})};
    stuck.screwDatas = {ScrewAt({-2, 0}), ScrewAt({2, 0})};
    options.budget = 5;
    SolveResult none = SolveLayout(stuck, catalogues, options);
    EXPECT_FALSE(none.solution);
    EXPECT_EQ(none.platesLeft, 1);
    EXPECT_EQ(none.why, "no hole left free");
    EXPECT_TRUE(none.best.empty());

    // With one hole to spare, the bar swings on one screw, then falls.
    LevelData open = stuck;
    open.holeDatas = {HoleAt({-1, 4}, HoleType::Shallow, PhysicalLayer::Layer_0)};
    // The second move waits for the swinging bar to leave the hole the first screw came from.
    for (float pace : {1.0f, 1.3f, 1.6f}) {
        options.pace = pace;
        SolveResult two = SolveLayout(open, catalogues, options);
        ASSERT_TRUE(two.solution) << two.why << " at " << pace;
        EXPECT_EQ(two.solution->moves.size(), 2u);
        EXPECT_TRUE(Replay(open, *two.solution, pace, options.limit, catalogues).won) << pace;
    }
}

TEST(Solver, PlansAheadWithThePlatesHeldStill) {
    // Screw 0 in hole 0 holds plate 0, which covers hole 3 whole; screw 1 in hole 1 holds plate 1, which
    // has a hole cut over the one free board hole, 2. Putting screw 1 there gains nothing; screw 0 lets
    // plate 0 go, opens holes 0 and 3, and plate 1 then needs two more moves.
    SolverView view;
    view.plates = {{0, nullptr, 8, {0}}, {1, nullptr, 9, {1}}};
    view.screwHole = {0, 1};
    view.screwUsable = {true, true};
    view.freeHoles = {2};
    view.cuts = {{0}, {1}, {1}, {}};
    view.solid = {{}, {}, {}, {0}};
    view.bought = {false, false, false, false};
    SolverPlan plan = PlanAhead(view, 200);
    EXPECT_TRUE(plan.clears);
    EXPECT_EQ(plan.freed, 2);
    ASSERT_EQ(plan.moves.size(), 3u);
    EXPECT_EQ(plan.moves[0].screw, 0);
    EXPECT_EQ(plan.moves[0].hole, 2);

    // A hole to buy is never in a plan; with nothing else free, nothing can be done.
    view.bought[2] = true;
    plan = PlanAhead(view, 200);
    EXPECT_FALSE(plan.clears);
    EXPECT_TRUE(plan.moves.empty());
}

TEST(Careless, FreesThePlateHeldByTheFewestScrewsIntoAFreeHole) {
    // Plate 0 hangs on screws 0 and 1, plate 1 on screw 2 alone; holes 5 and 6 are free.
    SolverView view;
    view.plates = {{0, nullptr, 8, {0, 1}}, {1, nullptr, 9, {2}}};
    view.freeHoles = {5, 6};
    view.moves = {{0, 5}, {0, 6}, {1, 5}, {1, 6}, {2, 5}, {2, 6}};
    std::map<int, int> holes;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        std::mt19937_64 random(seed);
        auto move = CarelessMove(view, random);
        ASSERT_TRUE(move);
        EXPECT_EQ(move->screw, 2);
        ++holes[move->hole];
    }
    EXPECT_GT(holes[5], 5) << "ties between holes go at random";
    EXPECT_GT(holes[6], 5);

    // A plate whose screws cannot move (locked, or no hole) is not the one it frees.
    view.moves = {{0, 5}, {1, 5}};
    std::mt19937_64 random(3);
    EXPECT_EQ(CarelessMove(view, random)->hole, 5);
    EXPECT_NE(CarelessMove(view, random)->screw, 2);
    view.moves.clear();
    EXPECT_FALSE(CarelessMove(view, random));

    // On the first level, whose one plate hangs on one screw, it always wins.
    BoardCatalogues catalogues = BoardCatalogues::Load(kData / "board");
    auto first = LoadBuildableLevelData(kData / "levels", "Level_1", catalogues);
    ASSERT_TRUE(first);
    for (uint64_t seed = 1; seed <= 3; ++seed) EXPECT_TRUE(PlayCarelessly(*first, catalogues, seed, 1.3f, 120).won);
}

TEST(Solver, TheViewSeesWhichScrewsHoldWhichPlateAndWhichHolesAreFree) {
    BoardSandbox board;
    LevelData layout;
    layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0})};
    layout.screwDatas = {ScrewAt({-2, 0}), ScrewAt({2, 0}), ScrewAt({-3, 5})};
    layout.holeDatas = {HoleAt({-1, 4}, HoleType::Shallow, PhysicalLayer::Layer_0),
                        HoleAt({0, 0}, HoleType::Shallow, PhysicalLayer::Layer_0)};
    board.Load(layout);
    board.Run(0.5f);
    SolutionPlayer& player = board.AddPlayer();
    SolverView view = SolverView::Of(board.GetLevel(), player);
    ASSERT_EQ(view.plates.size(), 1u);
    EXPECT_EQ(view.plates[0].pins, (std::vector<int>{0, 1}));
    EXPECT_TRUE(view.held[2].empty()) << "the third screw holds nothing";
    EXPECT_EQ(view.freeHoles, (std::vector<int>{0})) << "hole 1 lies under the bar, the rest hold screws";
    EXPECT_EQ(view.screwHole, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(view.moves.size(), 2u) << "only the screws that hold a plate are worth moving";
}

}  // namespace
}  // namespace cv::test
