// The proof of every layout the game ships: it is sound as built, it rests untouched, nothing of it
// lies under the HUD or the banner on any supported screen, and its stored solution wins in time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/polygon_collider.h"
#include "engine/render/canvas_mapping.h"
#include "engine/render/graphic.h"
#include "engine/scene/camera.h"
#include "engine/ui/layout.h"
#include "gameplay/authoring/solver_stages.h"
#include "gameplay/board/board_sandbox.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/key_brennic.h"
#include "gameplay/board/solution.h"
#include "gameplay/board/solution_player.h"
#include "gameplay/flow/daily_level.h"
#include "gameplay/flow/gameplay_scene.h"

namespace cv::test {
namespace {

const std::filesystem::path kData = CINDERVALE_SOURCE_DATA;
const std::filesystem::path kLevels = kData / "levels";
constexpr float kStep = 1.f / 60;
// The layout a daily level plays when its day has no level.
constexpr int kDailyFallback = 95;

// Under the sanitizers the physics is many times slower: there the proof takes the first levels, the
// fallback and every tenth layout; the release build proves them all.
bool Proven(int layout) {
#ifdef NDEBUG
    return layout > 0;
#else
    return layout <= 11 || layout == kDailyFallback || layout % 10 == 0;
#endif
}

// The layouts that exist and that the catalogues or the daily table name, or that lie in the folder.
std::vector<int> ProvenLayouts() {
    std::set<int> layouts;
    for (int number : ShippedLayouts(kLevels)) layouts.insert(number);
    std::vector<int> proven;
    for (int number : layouts)
        if (Proven(number)) proven.push_back(number);
    return proven;
}

const BoardCatalogues& Catalogues() {
    static const BoardCatalogues catalogues = BoardCatalogues::Load(kData / "board");
    return catalogues;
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

// Two outlines meet: an edge crosses an edge, or one lies inside the other.
bool OutlinesMeet(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    return Inside(a[0], b) || Inside(b[0], a);
}

TEST(Levels, EveryLayoutTheCataloguesNameExists) {
    auto uses = LayoutUses(kLevels);
    ASSERT_GE(uses.size(), 120u) << "the catalogues name fewer layouts than the levels need";
    std::vector<int> missing;
    for (const auto& [number, use] : uses)
        if (!std::filesystem::exists(kLevels / ("Level_" + std::to_string(number) + ".json")))
            missing.push_back(number);
    std::string list;
    for (int number : missing) list += " " + std::to_string(number);
    std::printf("%zu of the %zu layouts that the catalogues and the daily table name do not exist yet:%s\n",
                missing.size(), uses.size(), list.c_str());
    // These are the first levels and the first second stages; as more are made, widen the range.
    auto required = [](int number) { return (number >= 1 && number <= 21) || (number >= 201 && number <= 203); };
    for (int number : missing) EXPECT_FALSE(required(number)) << "layout " << number << " is missing";
}

TEST(Levels, EveryLayoutIsSoundAsBuiltAndRestsUntouched) {
    for (int number : ProvenLayouts()) {
        std::string name = "Level_" + std::to_string(number);
        SCOPED_TRACE(name);
        BoardSandbox board(&Catalogues());
        ASSERT_TRUE(board.Load(number)) << board.fault;
        const LevelData& layout = *board.layout;
        Level& level = board.GetLevel();
        EXPECT_FALSE(LayoutProblem(layout, Catalogues())) << *LayoutProblem(layout, Catalogues());

        const auto& screws = layout.screwDatas;
        for (size_t i = 0; i < screws.size(); ++i)
            for (size_t j = i + 1; j < screws.size(); ++j)
                EXPECT_GT((screws[i].position - screws[j].position).Length(), 1e-5f) << "screws " << i << ", " << j;

        std::vector<Hole*> holes = BoardHoles(level);
        for (size_t i = 0; i < holes.size(); ++i)
            for (size_t j = i + 1; j < holes.size(); ++j)
                EXPECT_GE((holes[i]->XYPosition() - holes[j]->XYPosition()).Length(), 0.6f)
                    << "board holes " << i << " and " << j << " are too close";

        auto& shapes = level.shapes;
        for (size_t i = 0; i < shapes.size(); ++i)
            for (size_t j = i + 1; j < shapes.size(); ++j)
                if (shapes[i]->layer == shapes[j]->layer)
                    EXPECT_FALSE(OutlinesMeet(OutlineOnBoard(*shapes[i]), OutlineOnBoard(*shapes[j])))
                        << shapes[i]->Name() << " (" << i << ") meets " << shapes[j]->Name() << " (" << j << ")";

        // Left alone, the board rests: every plate hangs still on its screws, and no key is touched.
        board.Step();
        std::vector<PlatePose> start = board.Poses();
        board.Run(5);
        std::vector<PlatePose> now = board.Poses();
        ASSERT_EQ(now.size(), start.size());
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_TRUE(now[i].onBoard) << now[i].name << " (" << i << ") fell";
            EXPECT_LE((now[i].pose.position - start[i].pose.position).Length(), 0.05f)
                << now[i].name << " (" << i << ") moved";
            float turned = std::remainder(now[i].pose.angle - start[i].pose.angle, 2 * std::numbers::pi_v<float>);
            EXPECT_LE(std::abs(turned) * 180 / std::numbers::pi_v<float>, 2.f)
                << now[i].name << " (" << i << ") turned";
        }
        for (size_t s = 0; s < screws.size(); ++s)
            if (screws[s].screwType != ScrewType::None)
                EXPECT_FALSE(level.screws[s]->CanUse()) << "a plate touched the key of screw " << s;
        EXPECT_FALSE(board.Cleared());
    }
}

// The rectangles the HUD covers on a screen of that canvas size, in board units: the top bar's
// buttons, title (with its difficulty frame and stage dots, as a two-stage level shows them) and
// clock, and the booster row, measured from the HUD's layout; and the ad banner along the bottom.
struct ScreenShape {
    const char* name;
    int pixelWidth, pixelHeight;
};

std::vector<Rect> HudOnBoard(const ScreenShape& shape) {
    CanvasMapping mapping = CanvasMapping::For(shape.pixelWidth, shape.pixelHeight);
    World world;
    Layouts::SetDataRoot(kData);
    Node& root = world.Root();
    root.pivot = {0, 0};
    root.size = mapping.canvasSize;
    // The level's screen as the game lays it out, with ads on: the board and the HUD in the play area
    // above the banner's strip.
    Node& screen = Layouts::Instantiate("scenes/gameplay", root);
    Node& playArea = screen.Require("play-area");
    FitPlayArea(playArea, true);
    BoardStage stage = BoardStage::Create(screen.Require("board-view"));
    Node& hud = Layouts::Instantiate("hud/hud", playArea);
    for (const char* shown : {"frame", "stages", "stage-1-on", "stage-2-on"}) hud.Require(shown).SetActive(true);
    world.Step(kStep);
    stage.camera->Apply();

    std::vector<Rect> rects;
    auto onBoard = [&](Vec2 a, Vec2 b) {
        Vec2 p = stage.camera->ScreenToWorld(a), q = stage.camera->ScreenToWorld(b);
        rects.push_back({std::min(p.x, q.x), std::min(p.y, q.y), std::abs(p.x - q.x), std::abs(p.y - q.y)});
    };
    for (const char* part : {"top", "boosters"}) {
        std::vector<Graphic*> graphics;
        hud.Require(part).GetInChildren(graphics);
        for (Graphic* graphic : graphics) {
            const Node& node = graphic->GetNode();
            if (!node.ActiveInHierarchy()) continue;
            Rect local = node.LocalRect();
            Affine toCanvas = node.WorldMatrix();
            Vec2 corners[4] = {toCanvas.Apply({local.x, local.y}), toCanvas.Apply({local.x + local.w, local.y}),
                               toCanvas.Apply({local.x, local.y + local.h}),
                               toCanvas.Apply({local.x + local.w, local.y + local.h})};
            Vec2 low = corners[0], high = corners[0];
            for (Vec2 c : corners) {
                low = {std::min(low.x, c.x), std::min(low.y, c.y)};
                high = {std::max(high.x, c.x), std::max(high.y, c.y)};
            }
            if (high.x - low.x < 1 || high.y - low.y < 1) continue;
            onBoard(low, high);
        }
    }
    // The banner and its frame along the bottom of the screen.
    onBoard({0, mapping.canvasSize.y - kBannerStrip}, mapping.canvasSize);
    return rects;
}

bool CircleMeetsRect(Vec2 centre, float radius, const Rect& rect) {
    float x = std::clamp(centre.x, rect.x, rect.x + rect.w), y = std::clamp(centre.y, rect.y, rect.y + rect.h);
    return (Vec2{x, y} - centre).Length() < radius;
}

bool PolygonMeetsRect(const std::vector<Vec2>& polygon, const Rect& rect) {
    for (Vec2 point : polygon)
        if (rect.Contains(point)) return true;
    std::vector<Vec2> box{
        {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
    return OutlinesMeet(polygon, box);
}

TEST(Levels, NothingLiesUnderTheHudOrTheBannerOnAnySupportedScreen) {
    // The drawn size of a screw's head and of a hole's rim.
    constexpr float kPiece = 0.3f;
    const ScreenShape shapes[] = {{"9:16", 1080, 1920}, {"9:20", 1080, 2400}, {"3:4", 1440, 1920}};
    std::vector<std::pair<const ScreenShape*, std::vector<Rect>>> huds;
    for (const ScreenShape& shape : shapes) huds.emplace_back(&shape, HudOnBoard(shape));
    for (const auto& [shape, rects] : huds) ASSERT_GE(rects.size(), 8u) << shape->name << ": the HUD was not measured";

    for (int number : ProvenLayouts()) {
        std::string name = "Level_" + std::to_string(number);
        SCOPED_TRACE(name);
        BoardSandbox board(&Catalogues());
        ASSERT_TRUE(board.Load(number)) << board.fault;
        Level& level = board.GetLevel();
        for (const auto& [shape, rects] : huds) {
            for (const Rect& rect : rects) {
                for (size_t s = 0; s < level.screws.size(); ++s) {
                    EXPECT_FALSE(CircleMeetsRect(level.screws[s]->XYPosition(), kPiece, rect))
                        << shape->name << ": screw " << s << " lies under the HUD";
                    if (KeyBrennic* key = level.screws[s]->key; key && key->GetNode().ActiveSelf())
                        EXPECT_FALSE(CircleMeetsRect(key->XYPosition(), kPiece, rect))
                            << shape->name << ": the key of screw " << s << " lies under the HUD";
                }
                std::vector<Hole*> holes = BoardHoles(level);
                for (size_t h = 0; h < holes.size(); ++h)
                    EXPECT_FALSE(CircleMeetsRect(holes[h]->XYPosition(), kPiece, rect))
                        << shape->name << ": board hole " << h << " lies under the HUD";
                for (const Ref<Shape>& plate : level.shapes)
                    EXPECT_FALSE(PolygonMeetsRect(OutlineOnBoard(*plate), rect))
                        << shape->name << ": " << plate->Name() << " lies under the HUD";
            }
        }
    }
}

TEST(Levels, EveryStoredSolutionWinsAtThreePacesWithinItsStagesTime) {
    auto uses = LayoutUses(kLevels);
    for (int number : ProvenLayouts()) {
        std::string name = "Level_" + std::to_string(number);
        auto layout = LoadBuildableLevelData(kLevels, name, Catalogues());
        ASSERT_TRUE(layout) << name;
        auto solution = LoadSolution(SolutionsFolder(), name);
        if (!solution) {
            ADD_FAILURE() << name << " has no stored solution (cindervale-levels solve " << number << ")";
            continue;
        }
        float limit = 0.8f * StageSecondsOf(number, *layout, uses);
        if (number == kDailyFallback) limit = std::min(limit, 150.f);
        for (float pace : {1.0f, 1.3f, 1.6f}) {
            ReplayResult replay = Replay(*layout, *solution, pace, limit, Catalogues());
            EXPECT_TRUE(replay.won) << name << " at " << pace << " s a move, within " << limit << " s: " << replay.fault
                                    << "; " << replay.board;
        }
    }
}

TEST(Levels, TheDailyTableGivesEveryDateOfAnyYearALayoutAndATime) {
    auto table = DailyTable::Load(DailyTable::File(kLevels));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->days.size(), 366u) << "every date of a leap year, 29 February included";
    std::set<int> layouts;
    for (const DailyTable::Day& day : table->days) {
        layouts.insert(day.level.IdLevel);
        EXPECT_GT(day.level.timePlay, 1);
    }
    EXPECT_EQ(layouts.size(), 31u);
    EXPECT_EQ(*layouts.begin(), 301);
    EXPECT_EQ(*layouts.rbegin(), 331);

    // The same date of two years plays the same level; 29 February has one in leap years.
    for (const char* date : {"2026-03-07", "2031-03-07", "1999-12-31", "2028-02-29"})
        EXPECT_TRUE(DataLevelDaiLyChallenge::Load(kLevels, date)) << date;
    EXPECT_EQ(DataLevelDaiLyChallenge::Load(kLevels, "2026-03-07")->IdLevel,
              DataLevelDaiLyChallenge::Load(kLevels, "2031-03-07")->IdLevel);
    for (const char* text : {"2027-02-29", "2026-13-01", "../days", "2026-3-7"})
        EXPECT_FALSE(DataLevelDaiLyChallenge::Load(kLevels, text)) << text;

    // A damaged table serves no day, so every day falls back to the fallback layout.
    EXPECT_THROW(DailyTable::Parse(R"({"days": [{"date": "02-30", "IdLevel": 301, "timePlay": 180}]})", "bad"),
                 std::exception);
    EXPECT_THROW(DailyTable::Parse(R"({"days": [{"date": "01-01", "IdLevel": 301, "timePlay": 180},
                                               {"date": "01-01", "IdLevel": 302, "timePlay": 180}]})",
                                   "twice"),
                 std::exception);
    EXPECT_THROW(DailyTable::Parse(R"({"days": [{"date": "01-01", "IdLevel": 301, "timePlay": 1}]})", "short"),
                 std::exception);
}

}  // namespace
}  // namespace cv::test
