#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "../board/board_fixture.h"
#include "engine/physics/polygon_collider.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/solution.h"
#include "gameplay/board/solution_player.h"

namespace cv::test {
namespace {

const std::filesystem::path kLevels = std::filesystem::path(CINDERVALE_SOURCE_DATA) / "levels";

// The shipped layouts, Level_1 first, in the order of their numbers.
std::vector<std::string> Layouts() {
    std::vector<std::pair<int, std::string>> found;
    for (const auto& entry : std::filesystem::directory_iterator(kLevels)) {
        std::string name = entry.path().stem().string();
        if (entry.is_regular_file() && entry.path().extension() == ".json" && name.starts_with("Level_"))
            found.emplace_back(std::stoi(name.substr(6)), name);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto& [number, name] : found) names.push_back(name);
    return names;
}

struct Flow : StageFlow {
    void LevelCompleted() override { ++completed; }
    int completed = 0;
};

// One layout on a fresh board, as the level flow starts a stage.
struct LayoutBoard : BoardFixture {
    Flow flow;
    LevelData layout;

    explicit LayoutBoard(const std::string& name) {
        BoardLinks::Of(world).flow = &flow;
        auto loaded = LoadLevelData(kLevels, name);
        if (!loaded) throw std::runtime_error(name + " cannot be loaded");
        layout = *loaded;
        level->SetLevelData(layout);
        stage.holder->Initialize();
    }
};

// The stage's time limit: a hard stage is always a second stage (180 s); a normal layout may be the first
// stage of a two-stage level, the tightest case (90 s).
float StageSeconds(const LevelData& layout) {
    return layout.levelType == LevelType::Normal ? 90.f : 180.f;
}

std::vector<Vec2> OutlineOnBoard(const Shape& shape) {
    std::vector<Vec2> points;
    Affine toBoard = BoardSpaceOf(shape.polygonCollider->GetNode());
    for (Vec2 point : shape.polygonCollider->GetPath(0)) points.push_back(toBoard.Apply(point));
    return points;
}

bool SegmentsCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    auto side = [](float v) { return v >= 0 ? 1 : -1; };
    float d1 = (p1.x - q1.x) * (q2.y - q1.y) - (p1.y - q1.y) * (q2.x - q1.x);
    float d2 = (p2.x - q1.x) * (q2.y - q1.y) - (p2.y - q1.y) * (q2.x - q1.x);
    float d3 = (p2.y - p1.y) * (q1.x - p1.x) - (p2.x - p1.x) * (q1.y - p1.y);
    float d4 = (p2.y - p1.y) * (q2.x - p1.x) - (p2.x - p1.x) * (q2.y - p1.y);
    return side(d1) != side(d2) && side(d3) != side(d4);
}

bool Inside(Vec2 point, const std::vector<Vec2>& polygon) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Two outlines of one layer meet: an edge crosses an edge, or one lies inside the other.
bool OutlinesMeet(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    return Inside(a[0], b) || Inside(b[0], a);
}

// What a failed replay left: the plates still on the board and the board holes free, so that the
// solution can be mended by hand from there.
std::string BoardAsLeft(LayoutBoard& board) {
    board.Run(3);
    std::string text = "free holes:";
    std::vector<Hole*> holes = BoardHoles(*board.level);
    for (size_t h = 0; h < holes.size(); ++h)
        if (SolutionPlayer::HoleIsFree(*board.level, *holes[h])) text += " " + std::to_string(h);
    for (const Ref<Shape>& shape : board.level->shapes)
        if (shape && shape->GetNode().ActiveSelf()) {
            Pose pose = shape->body->PhysicsBody()->CurrentPose();
            char line[160];
            std::snprintf(line, sizeof line, "; %s left at (%.2f, %.2f)", shape->Name().c_str(), pose.position.x,
                          pose.position.y);
            text += line;
        }
    return text;
}

TEST(Levels, TheFirstTenLevelsHaveTheirElevenLayoutsEachWithASolution) {
    std::vector<std::string> names = Layouts();
    ASSERT_GE(names.size(), 11u);
    for (const std::string& name : names)
        EXPECT_TRUE(LoadSolution(kLevels / "solutions", name)) << name << " has no stored solution";
}

TEST(Levels, EveryLayoutIsSoundAsBuilt) {
    for (const std::string& name : Layouts()) {
        SCOPED_TRACE(name);
        LayoutBoard board(name);
        EXPECT_FALSE(LayoutProblem(board.layout, board.catalogues)) << *LayoutProblem(board.layout, board.catalogues);

        const auto& screws = board.layout.screwDatas;
        for (size_t i = 0; i < screws.size(); ++i)
            for (size_t j = i + 1; j < screws.size(); ++j)
                EXPECT_GT((screws[i].position - screws[j].position).Length(), 1e-5f) << "screws " << i << ", " << j;

        std::vector<Hole*> holes = BoardHoles(*board.level);
        for (size_t i = 0; i < holes.size(); ++i)
            for (size_t j = i + 1; j < holes.size(); ++j)
                EXPECT_GE((holes[i]->XYPosition() - holes[j]->XYPosition()).Length(), 0.6f)
                    << "board holes " << i << " and " << j << " are too close";

        auto& shapes = board.level->shapes;
        for (size_t i = 0; i < shapes.size(); ++i)
            for (size_t j = i + 1; j < shapes.size(); ++j)
                if (shapes[i]->layer == shapes[j]->layer)
                    EXPECT_FALSE(OutlinesMeet(OutlineOnBoard(*shapes[i]), OutlineOnBoard(*shapes[j])))
                        << shapes[i]->Name() << " (" << i << ") meets " << shapes[j]->Name() << " (" << j << ")";

        // Left alone, the board rests: every plate hangs still on its screws.
        board.world.Step(kStep);
        std::vector<Pose> start;
        for (const Ref<Shape>& shape : shapes) start.push_back(shape->body->PhysicsBody()->CurrentPose());
        board.Run(5);
        for (size_t i = 0; i < shapes.size(); ++i) {
            Pose now = shapes[i]->body->PhysicsBody()->CurrentPose();
            EXPECT_LE((now.position - start[i].position).Length(), 0.05f)
                << shapes[i]->Name() << " (" << i << ") moved";
            float turned = std::remainder(now.angle - start[i].angle, 2 * std::numbers::pi_v<float>);
            EXPECT_LE(std::abs(turned) * 180 / std::numbers::pi_v<float>, 2.f)
                << shapes[i]->Name() << " (" << i << ") turned";
        }
        EXPECT_EQ(board.flow.completed, 0);
    }
}

TEST(Levels, StoredSolutionsWinAtThreePaces) {
    for (const std::string& name : Layouts()) {
        auto solution = LoadSolution(kLevels / "solutions", name);
        if (!solution) continue;
        for (float pace : {1.0f, 1.3f, 1.6f}) {
            SCOPED_TRACE(name + " at " + std::to_string(pace) + " s a move");
            LayoutBoard board(name);
            auto& player = board.stage.node->Add<SolutionPlayer>();
            player.level = board.level;
            player.input = board.stage.input;
            player.Play(*solution, pace);
            float limit = 0.8f * StageSeconds(board.layout);
            double start = board.world.time.time;
            while (board.flow.completed == 0 && !player.Finished() && board.world.time.time - start < limit)
                board.world.Step(kStep);
            // The last move lets the last plate go; it still has to fall out of the board.
            while (board.flow.completed == 0 && player.state == SolutionPlayer::State::Done &&
                   board.world.time.time - start < limit)
                board.world.Step(kStep);
            EXPECT_EQ(player.state, SolutionPlayer::State::Done) << player.fault << " after " << player.movesMade;
            EXPECT_EQ(board.flow.completed, 1) << "not cleared in " << limit << " s, " << player.movesMade << " of "
                                               << solution->moves.size() << " moves made; " << BoardAsLeft(board);
        }
    }
}

}  // namespace
}  // namespace cv::test
