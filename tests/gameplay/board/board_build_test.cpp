/*
 * Builds small layouts into a live board and checks what the build makes of them: board holes,
 * cuts in the plates, draw orders, names and colliders. A screw or layout hole leads to up to two
 * kinds of hole, one on the background and one under the body of each plate it cuts, and each
 * plate cut adds a path to that plate's polygon collider after its outline. The helpers
 * `BoardHoles` and `HolesOf` separate the two kinds. Later tests cover building twice, cleaning
 * up, and preparing plate pictures during the load.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "board_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/physics/convex_cut_cache.h"
#include "engine/render/frame_builder.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/plate_graphic.h"

namespace cv::test {
namespace {

// `allHoles` mixes board holes with others, so they are filtered by their background flag. The raw
// pointers are only good while the level keeps the holes.
std::vector<Hole*> BoardHoles(Level& level) {
    std::vector<Hole*> out;
    for (const Ref<Hole>& hole : level.allHoles)
        if (hole->onBackground) out.push_back(hole.Get());
    return out;
}

// Searches below the plate's body rather than the plate's own node, since that is where the cut
// holes are attached.
std::vector<Hole*> HolesOf(Shape& shape) {
    std::vector<Hole*> out;
    shape.body->GetNode().GetInChildren(out, true);
    return out;
}

TEST(LevelBuild, AScrewCutsTheBoardAndThePlateUnderIt) {
    BoardFixture board;
    LevelData level;
    level.shapeDatas = {Plate(ShapeType::I4, PhysicalLayer::Layer_2, {0, 0})};
    level.screwDatas = {ScrewAt({1.5f, 0})};
    board.Build(level);
    Shape& plate = *board.level->shapes[0];
    auto boardHoles = BoardHoles(*board.level);
    ASSERT_EQ(boardHoles.size(), 1u);
    EXPECT_EQ(boardHoles[0]->layer, PhysicalLayer::Layer_0);
    EXPECT_EQ(boardHoles[0]->GetNode().sortingOrder, 2);
    EXPECT_TRUE(boardHoles[0]->circleCollider->Enabled());
    EXPECT_EQ(boardHoles[0]->GetNode().Parent(), board.level->background);
    auto plateHoles = HolesOf(plate);
    ASSERT_EQ(plateHoles.size(), 1u);
    EXPECT_EQ(plateHoles[0]->GetNode().sortingOrder, 17);
    // The plate's hole needs no collider of its own: its opening is already a path in the polygon
    // collider, next to the outline, which makes two paths. The board hole above keeps its circle
    // enabled.
    EXPECT_FALSE(plateHoles[0]->circleCollider->Enabled());
    EXPECT_NEAR(plateHoles[0]->GetNode().scale.x, 0.88f, 1e-5f);
    EXPECT_EQ(plate.polygonCollider->PathCount(), 2);
    // The body draws at 16 and its hole at 17, so the hole appears directly on top of its own
    // plate.
    EXPECT_EQ(plate.body->GetNode().sortingOrder, 16);
    EXPECT_EQ(plate.Name(), "Shape_I4_Layer_2");
    EXPECT_EQ(plate.body->GetNode().name, "Shape_I4_Layer_2_Body");
    EXPECT_EQ(plate.body->PhysicsBody()->Type(), BodyType::Dynamic);
    EXPECT_TRUE(plate.GetNode().ActiveSelf());
    EXPECT_FALSE(board.level->IsAllShapeInActive());
    // The cut sits around the screw, in the body's own space.
    const Path& cut = plate.polygonCollider->GetPath(1);
    ASSERT_EQ(cut.size(), 16u);
    // Path 0 is the outline and path 1 the cut. The first of its 16 points lies at angle 0, so its
    // x is the screw's 1.5 plus the radius of 0.24.
    EXPECT_NEAR(cut[0].x, 1.5f + 0.24f, 1e-4f);
    EXPECT_NEAR(cut[0].y, 0, 1e-4f);
    // Rebuilding from the cache drops the hole paths.
    EXPECT_TRUE(plate.RebuildPolygonCollider());
    EXPECT_EQ(plate.polygonCollider->PathCount(), 1);
}

// The hole rule: which layout holes cut which plates, and which make board holes.
TEST(LevelBuild, LayoutHolesCutByTheirTypeAndLayer) {
    struct Case {
        const char* what;
        HoleData hole;
        std::vector<PhysicalLayer> plates;
        std::vector<int> cut;  // holes in each plate
        size_t boardHoles;
    };
    // A shallow hole cuts only plates on its own layer. A deep hole on layer 3 cuts layers 3 and
    // 1, leaves layer 4 above it whole, and goes through to the board. A shallow hole on layer 0
    // makes a board hole and leaves the plates alone.
    const Case cases[] = {
        {"shallow on layer 3",
         HoleAt({0, 0}, HoleType::Shallow, PhysicalLayer::Layer_3),
         {PhysicalLayer::Layer_3, PhysicalLayer::Layer_2},
         {1, 0},
         0},
        {"depth on layer 3",
         HoleAt({0, 0}, HoleType::Depth, PhysicalLayer::Layer_3),
         {PhysicalLayer::Layer_4, PhysicalLayer::Layer_3, PhysicalLayer::Layer_1},
         {0, 1, 1},
         1},
        {"shallow on the board",
         HoleAt({0, 0}, HoleType::Shallow, PhysicalLayer::Layer_0),
         {PhysicalLayer::Layer_1},
         {0},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardFixture board;
        LevelData level;
        // All plates lie at the origin, under the hole, so only type and layer can decide which of
        // them are cut.
        for (PhysicalLayer layer : c.plates) level.shapeDatas.push_back(Plate(ShapeType::SQUARE_2X2, layer, {0, 0}));
        level.holeDatas = {c.hole};
        board.Build(level);
        for (size_t i = 0; i < c.plates.size(); ++i) {
            EXPECT_EQ(HolesOf(*board.level->shapes[i]).size(), static_cast<size_t>(c.cut[i])) << "plate " << i;
            EXPECT_EQ(board.level->shapes[i]->polygonCollider->PathCount(), 1 + c.cut[i]) << "plate " << i;
        }
        EXPECT_EQ(BoardHoles(*board.level).size(), c.boardHoles);
        EXPECT_FALSE(board.level->holes[0]->GetNode().ActiveSelf()) << "a template hole is never shown";
    }
}

TEST(LevelBuild, AnAdLockedHoleLocksOnlyItsBoardHole) {
    // Stands in for the effect pool and counts badges given and returned, so a badge made twice or
    // never handed back shows up in the numbers.
    struct Pool : BoardEffects {
        Node* GetEffect(GameplayEffectType type, Node* parent) override {
            ++given;
            Node& effect = parent->AddChild("badge");
            lastType = type;
            return &effect;
        }
        void ReturnToPool(Node& effect, GameplayEffectType, float) override {
            ++returned;
            effect.Destroy();
        }
        int given = 0, returned = 0;
        GameplayEffectType lastType{};
    } pool;
    BoardFixture board;
    // The pool is linked before the build because the badge is requested during it. It is declared
    // before the board and so outlives it, which keeps this raw pointer valid.
    BoardLinks::Of(board.world).effects = &pool;
    LevelData level;
    level.shapeDatas = {Plate(ShapeType::SQUARE_2X2, PhysicalLayer::Layer_2, {0, 0})};
    level.holeDatas = {HoleAt({0.5f, 0.5f}, HoleType::Depth, PhysicalLayer::Layer_2, true)};
    board.Build(level);
    auto boardHoles = BoardHoles(*board.level);
    ASSERT_EQ(boardHoles.size(), 1u);
    EXPECT_TRUE(boardHoles[0]->requestAd);
    EXPECT_EQ(pool.given, 1) << "one badge";
    EXPECT_EQ(pool.lastType, GameplayEffectType::addMoreIcon);
    // The hole is already on the background, so setting it again must not ask for a second badge.
    boardHoles[0]->SetOnBackground(true);
    EXPECT_EQ(pool.given, 1) << "still one badge";
    boardHoles[0]->RemoveAdIcon();
    EXPECT_EQ(pool.returned, 1);
    auto plateHoles = HolesOf(*board.level->shapes[0]);
    ASSERT_EQ(plateHoles.size(), 1u);
    // The same layout hole also cuts the plate, but the ad lock isn't copied to that cut.
    EXPECT_FALSE(plateHoles[0]->requestAd);
}

TEST(LevelBuild, TheCutFollowsThePlatesTurnScaleAndMirror) {
    BoardFixture board;
    // Set before the build, as the cut is made there. With 4 points, points 0 and 2 are opposite
    // corners and their midpoint is the centre.
    board.level->holeCirclePoint = 4;
    LevelData level;
    level.shapeDatas = {Plate(ShapeType::SQUARE_2X2, PhysicalLayer::Layer_1, {0, 0}, 90, 2)};
    level.screwDatas = {ScrewAt({1, 0})};
    board.Build(level);
    const Path& cut = board.level->shapes[0]->polygonCollider->GetPath(1);
    ASSERT_EQ(cut.size(), 4u);
    // The centre (0, -0.5); the square's corners at r, each divided by the scale and turned with the plate.
    Vec2 centre = (cut[0] + cut[2]) * 0.5f;
    // The screw at (1, 0) is turned back by the plate's 90 degrees to (0, -1) and divided by its
    // scale of 2, giving (0, -0.5). The radius shrinks the same way, from 0.24 to 0.12.
    EXPECT_NEAR(centre.x, 0, 1e-4f);
    EXPECT_NEAR(centre.y, -0.5f, 1e-4f);
    EXPECT_NEAR((cut[0] - centre).Length(), 0.12f, 1e-4f);

    BoardFixture mirrored;
    LevelData flipped;
    ShapeData plate = Plate(ShapeType::I4, PhysicalLayer::Layer_1, {0, 0});
    plate.scale = {-1.5f, 1.5f, 1};
    // The mirror's signs are held apart from the size: `Scale()` gives the positive 1.5 although
    // the x scale is -1.5.
    plate.partialScale = {-1, 1};
    flipped.shapeDatas = {plate};
    flipped.screwDatas = {ScrewAt({1.5f, 0})};
    mirrored.Build(flipped);
    Shape& shape = *mirrored.level->shapes[0];
    EXPECT_FLOAT_EQ(shape.scale, 1.5f);
    EXPECT_FLOAT_EQ(shape.Scale(), 1.5f);
    // Points 0 and 8 of the default 16 are opposite each other. The centre is 1.5 / -1.5 = -1, so
    // the mirrored plate is cut on its other side in body space.
    Vec2 cutCentre = (shape.polygonCollider->GetPath(1)[0] + shape.polygonCollider->GetPath(1)[8]) * 0.5f;
    EXPECT_NEAR(cutCentre.x, -1, 1e-4f);
    EXPECT_NEAR(cutCentre.y, 0, 1e-4f);
}

TEST(LevelBuild, APlateTakesItsRecord) {
    BoardFixture board;
    Shape& shape = Shape::Create(board.world.Root(), board.catalogues);
    shape.OnSpawn();
    ShapeData data = Plate(ShapeType::CIRCLE_3, PhysicalLayer::Layer_13, {1, 2}, 30, 1.2f);
    shape.SetShapeData(data);
    EXPECT_NEAR(shape.Rotation(), 30, 1e-4f);
    EXPECT_EQ(shape.GetNode().position, (Vec2{1, 2}));
    EXPECT_FLOAT_EQ(shape.Scale(), 1.2f);
    EXPECT_FLOAT_EQ(shape.rotation, 30);
    // Draw orders go up by two per layer, which leaves room for each plate's holes: Layer_2 draws
    // at 16 above, so Layer_13 draws at 16 + 11 * 2 = 38.
    EXPECT_EQ(shape.body->GetNode().sortingOrder, 38);
    EXPECT_EQ(shape.body->PhysicsBody()->Layer(), 19);
    data.sprite = "board/custom";
    data.layer = PhysicalLayer::Layer_4;
    // Setting a record again on the same plate replaces the old one. A record with its own sprite
    // is named Custom, whatever its shape type says.
    shape.SetShapeData(data);
    EXPECT_EQ(shape.Name(), "Shape_Custom_Layer_4");
    EXPECT_EQ(shape.body->GetNode().name, "Shape_Custom_Layer_4_Body");
    ShapeData back = shape.ExportShapeData();
    EXPECT_EQ(back.sprite, "board/custom");
    EXPECT_NEAR(back.angle.z, 30, 1e-4f);
}

TEST(LevelBuild, BuildingAgainWithoutCleaningKeepsTheFirstPiecesAndCleaningEmptiesAll) {
    BoardFixture board;
    EXPECT_TRUE(board.level->IsAllShapeInActive()) << "an empty board";
    LevelData level;
    level.shapeDatas = {Plate(ShapeType::I3, PhysicalLayer::Layer_1, {0, 0})};
    level.screwDatas = {ScrewAt({1, 0})};
    level.holeDatas = {HoleAt({-1, 0}, HoleType::Depth, PhysicalLayer::Layer_1)};
    board.Build(level);
    // The second build adds to the `all` lists, which go from 1 to 2, while `shapes` keeps only
    // the first build's plate.
    board.level->SetLevelData(level);
    EXPECT_EQ(board.level->shapes.size(), 1u);
    EXPECT_EQ(board.level->allShape.size(), 2u);
    EXPECT_EQ(board.level->allScrew.size(), 2u);
    size_t nodes = board.world.LiveNodes();
    board.level->CleanLevel();
    EXPECT_TRUE(board.level->allShape.empty() && board.level->allScrew.empty() && board.level->allHoles.empty());
    // The node count is compared after a step, so that the removal of the cleaned pieces has taken
    // effect.
    board.world.Step(kStep);
    EXPECT_LT(board.world.LiveNodes(), nodes);
    // Cleaning empties the `all` lists only. References in `shapes` to plates that are gone are
    // dropped here, after which the board counts as empty again.
    board.level->RemoveNullObjects();
    EXPECT_TRUE(board.level->shapes.empty());
    EXPECT_TRUE(board.level->IsAllShapeInActive());
}

}  // namespace
}  // namespace cv::test

namespace cv::test {
namespace {

// A stage's load cuts each plate's picture (its sprite less its holes) with the colliders, on the
// machine's cores, so that its first frame finds every picture made and cuts none of its own.
TEST(LevelBuild, TheLoadCutsThePlatesPicturesSoTheFirstFrameCutsNone) {
    BoardFixture board;
    // The store points at a temporary folder because no picture file is needed: the frames are
    // registered by hand, and before the build, since the load needs them to cut the pictures.
    AssetStore store(std::filesystem::temp_directory_path().string());
    store.Attach(board.world);
    for (const std::string* name : {board.catalogues.sprites.GetShapeSprite(ShapeType::I3),
                                    board.catalogues.sprites.GetShapeSprite(ShapeType::I3, PhysicalLayer::Layer_1)}) {
        // The catalogue may have no sprite for one of the two lookups, the general one or the one
        // for the layer, and gives null then.
        if (!name) continue;
        SpriteFrame frame;
        frame.name = *name;
        frame.size = Vec2{3.4f, 1.1f} * kBoardPixelsPerUnit;
        store.AddSprite(frame);
    }
    LevelData level;
    level.shapeDatas = {Plate(ShapeType::I3, PhysicalLayer::Layer_1, {0, 0})};
    level.screwDatas = {ScrewAt({1, 0})};
    level.holeDatas = {HoleAt({-1, 0}, HoleType::Depth, PhysicalLayer::Layer_1)};
    board.Build(level);

    ASSERT_EQ(board.level->shapes.size(), 1u);
    const PolygonCollider& collider = *board.level->shapes[0]->polygonCollider;
    const auto* picture = collider.GetNode().Get<PlateGraphic>();
    ASSERT_TRUE(picture && picture->Frame());
    std::vector<Path> paths = picture->PicturePaths(collider);
    ASSERT_GT(paths.size(), 1u) << "the plate has its holes";
    ConvexCutCache& cuts = ConvexCutCache::Of(board.world);
    // The cache's size is taken before asking for the same paths again. A cut that wasn't there
    // yet would be added and raise the size, so an unchanged size proves that the load had made
    // it.
    size_t kept = cuts.Size();
    EXPECT_FALSE(cuts.Cut(paths).pieces.empty());
    EXPECT_EQ(cuts.Size(), kept) << "the load made the picture's cut";

    FrameBuilder frame;
    frame.Build(board.world.Root());
    EXPECT_EQ(cuts.Size(), kept);
    // A frame that drew nothing would also leave the cache unchanged, so this makes sure that
    // something was drawn.
    EXPECT_FALSE(frame.List().Commands().empty());
}

}  // namespace
}  // namespace cv::test
