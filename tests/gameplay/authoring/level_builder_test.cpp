/*
 * Exercises the level maker without a window: loading a layout, validating it, arranging,
 * mirroring, exporting, saving and checking a whole folder. Most tests build a `LevelData`, pass
 * it to the fixture's `Load`, then call the builder and read the result from the board, its log or
 * the files in a temporary folder. The free `ScrewAt`, `HoleAt` and `Plate` make layout records,
 * while `ScrewAt` and `PlateAt` called on the fixture return the pieces built from them.
 * Validation leaves its marks on those pieces, as a glow or a red colour, so cases that must not
 * affect each other get a fixture of their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "authoring_fixture.h"
#include "gameplay/authoring/layout_text.h"
#include "gameplay/authoring/level_builder_flip.h"
#include "gameplay/authoring/level_export.h"
#include "gameplay/authoring/shape_holder.h"
#include "gameplay/board/key_brennic.h"

namespace cv::test {
namespace {

// Compares exactly, which works because 0 and 1 have exact float values. A faded red doesn't
// count, since the alpha must be 1 too.
bool Red(Shape& plate) {
    Color c = plate.body->Renderer()->color;
    return c.r == 1 && c.g == 0 && c.b == 0 && c.a == 1;
}

TEST(LevelBuilder, ScrewsAtOnePlaceFailAndGlowBothLockedOrNot) {
    struct Case {
        Vec2 second;
        ScrewType lock;
        bool valid;
    } cases[] = {
        {{1, 2}, ScrewType::None, false},
        {{1, 2}, ScrewType::RedLock, false},  // the booster's glow skips a locked screw; the fault must not
        {{1.001f, 2}, ScrewType::None, true},
    };
    // The table varies the second screw against a first one at (1, 2). An offset of 0.001 already
    // counts as a different place, so the comparison has to be finer than that.
    for (const Case& c : cases) {
        AuthoringFixture f;
        LevelData data;
        data.screwDatas.push_back(ScrewAt({1, 2}));
        ScrewData second = ScrewAt(c.second);
        second.screwType = c.lock;
        // The key is set in each case, also for the unlocked screws, so the lock type is the only
        // difference between the first two cases.
        second.key = KeyBrennicData{{1, 1}, {}, {1, 1, 1}};
        data.screwDatas.push_back(second);
        // A third screw far from the others shows that only the pair at fault glows, not the whole
        // board.
        data.screwDatas.push_back(ScrewAt({-3, -3}));
        f.Load(data);
        f.builder->levelIndex = 42;
        LogCapture log;
        EXPECT_EQ(f.builder->IsValidLevel(), c.valid) << c.second.x;
        EXPECT_EQ(f.ScrewAt(0).EnableGlow(), !c.valid);
        EXPECT_EQ(f.ScrewAt(1).EnableGlow(), !c.valid);
        EXPECT_FALSE(f.ScrewAt(2).EnableGlow());
        // One expression covers both outcomes. The failure text also has to name level 42, the
        // number set on the builder above.
        EXPECT_NE(log.Text().find(c.valid ? "Validate result: Succeeded!" : "Validate result: Failed in level id 42"),
                  std::string::npos);
    }
}

TEST(LevelBuilder, SameLayerPlatesThatCrossAreRedAndOtherLayersOrInsidePass) {
    {
        AuthoringFixture f;
        f.Load(CrossingBars());
        EXPECT_FALSE(f.builder->IsValidLevel());
        // Both plates of the pair turn red, yet the pair is listed as one fault, so a crossing
        // isn't reported again from the second plate's side.
        EXPECT_TRUE(Red(f.PlateAt(0)));
        EXPECT_TRUE(Red(f.PlateAt(1)));
        ASSERT_EQ(f.builder->faults.size(), 1u);
        EXPECT_NE(f.builder->faults[0].find("plates 0 and 1 cross on Layer_1"), std::string::npos);
        // The check leaves every collider without paths, as the tool shows the layout as authored.
        EXPECT_EQ(f.PlateAt(0).polygonCollider->PathCount(), 0);
    }
    {
        AuthoringFixture f;
        // The geometry is the same as above and only the second layer differs, so the pass comes
        // from the layers alone.
        f.Load(CrossingBars(PhysicalLayer::Layer_1, PhysicalLayer::Layer_2));
        EXPECT_TRUE(f.builder->IsValidLevel());
        EXPECT_FALSE(Red(f.PlateAt(0)));
        EXPECT_EQ(f.PlateAt(0).body->Alpha(), 1);
    }
    {
        // A small disc wholly inside a large one of the same layer: no edge crosses.
        AuthoringFixture f;
        LevelData data;
        data.shapeDatas.push_back(Plate(ShapeType::CIRCLE_4, PhysicalLayer::Layer_3, {0, 0}));
        // The check looks for edges that cross, not for shared area. The small disc overlaps the
        // large one completely and still passes.
        data.shapeDatas.push_back(Plate(ShapeType::CIRCLE_2, PhysicalLayer::Layer_3, {0.2f, 0}, 0, 0.5f));
        f.Load(data);
        EXPECT_TRUE(f.builder->IsValidLevel());
    }
}

// Two segments cross when the ends of each lie on opposite sides of the line through the other. In
// the second case the upright at x = 2 straddles the line y = 0, but both ends of the first
// segment lie left of x = 2, so one half of the test fails. The last case is the two diagonals of
// a unit square, which meet at (0.5, 0.5).
TEST(LevelBuilder, SegmentsCrossOnlyWhenEachSeparatesTheOther) {
    struct Case {
        Vec2 p1, p2, q1, q2;
        bool crossing;
    } cases[] = {
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, true},
        {{-1, 0}, {1, 0}, {2, -1}, {2, 1}, false},  // would cross if the first went on
        {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}, false},  // parallel
        {{0, 0}, {1, 1}, {0, 1}, {1, 0}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(AreLinesIntersecting(c.p1, c.p2, c.q1, c.q2), c.crossing);
}

TEST(LevelBuilder, LoadsUnderTheLayerContainersAndArrangesByLayer) {
    AuthoringFixture f;
    f.builder->levelIndex = 7;
    LevelData data = CrossingBars(PhysicalLayer::Layer_2, PhysicalLayer::Layer_5);
    data.shapeDatas.push_back(Plate(ShapeType::SQUARE_2X2, PhysicalLayer::Layer_5, {3, 3}));
    data.screwDatas.push_back(ScrewAt({1, 0}));
    data.holeDatas.push_back(HoleAt({2, 2}, HoleType::Depth, PhysicalLayer::Layer_5));
    f.Load(data);
    Node& board = f.builder->level->GetNode();
    // The board's own first child, then "Layer 1" to "Layer 13", then the screw and the hole.
    ASSERT_EQ(board.Children().size(), 1u + 13 + 2);
    // The board's own child takes index 0, so the container of layer n is found at index n.
    EXPECT_EQ(board.Children()[1]->name, "Layer 1");
    EXPECT_EQ(board.Children()[13]->name, "Layer 13");
    EXPECT_EQ(f.PlateAt(0).GetNode().Parent()->name, "Layer 2");
    EXPECT_EQ(f.PlateAt(0).Name(), "Shape_I5_Layer_2");

    f.builder->ArrangeObject();
    // The groups count from 0, unlike the containers: Layer_2 is group 1 and Layer_5, with its two
    // plates, is group 4.
    EXPECT_EQ(f.builder->shapeGroups[1].quantity, 1);
    EXPECT_EQ(f.builder->shapeGroups[4].quantity, 2);
    EXPECT_FALSE(f.builder->shapeGroups[0].IsContainShape());
    EXPECT_EQ(f.builder->shapeHolders[4]->shapeHolder.size(), 2u);
    // Arranging saves first.
    EXPECT_TRUE(std::filesystem::exists(f.folder / "Level_7.json"));

    // Each layer's colour goes onto its plates once the tool is changed.
    f.builder->shapeGroups[4].color = ObjectColor::Turquoise1;
    f.builder->OnValidate();
    EXPECT_EQ(f.PlateAt(1).objectColor, ObjectColor::Turquoise1);
    EXPECT_EQ(f.PlateAt(2).objectColor, ObjectColor::Turquoise1);
    EXPECT_EQ(board.name, "Level_7");

    // Twelve groups are left for thirteen layers, so arranging must report the shortage instead of
    // indexing past the end.
    f.builder->shapeGroups.pop_back();
    LogCapture log;
    f.builder->ArrangeObject();
    EXPECT_NE(log.Text().find("Can't arrange due to lack of layers"), std::string::npos);
}

// Every shipped layout goes through the level maker and comes back as it was: loading, the export getters
// and the save by number lose nothing.
TEST(LevelBuilder, SaveLevelWritesTheLayoutByNumberOrReportsWhyNot) {
    std::filesystem::path levels = std::string(CINDERVALE_SOURCE_DATA) + "/levels";
    int layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        std::string name = entry.path().stem().string();
        if (!name.starts_with("Level_") || entry.path().extension() != ".json") continue;
        ++layouts;
        auto shipped = LoadLevelData(levels, name);
        ASSERT_TRUE(shipped) << name;
        AuthoringFixture f;
        f.Load(*shipped);
        // Each layout is saved as number 12 in the fixture's temporary folder, whatever its
        // shipped number, so the shipped files are never written.
        f.builder->levelIndex = 12;
        LogCapture log;
        ASSERT_TRUE(f.builder->SaveLevel()) << name;
        EXPECT_NE(log.Text().find("Level saved successfully!"), std::string::npos);
        auto saved = LoadLevelData(f.folder.path, "Level_12");
        ASSERT_TRUE(saved) << name;
        // Comparing the dumped JSON covers all the fields the writer knows at once, without
        // listing them here.
        EXPECT_EQ(board_json::Write(*saved).dump(), board_json::Write(*shipped).dump()) << name;
    }
    EXPECT_GT(layouts, 0);

    AuthoringFixture f;
    f.Load(CrossingBars());
    f.builder->levelIndex = 12;
    // A missing folder makes the save fail. It isn't created on the way, and the success message
    // must not appear.
    f.builder->resourceSaveFolderName = f.folder / "no such folder";
    LogCapture log;
    EXPECT_FALSE(f.builder->SaveLevel());
    EXPECT_EQ(log.Text().find("Level saved successfully!"), std::string::npos);
    EXPECT_NE(log.Text().find("Level could not be saved"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(f.folder / "no such folder" / "Level_12.json"));
}

TEST(LevelBuilder, MirroredPiecesExportMirrored) {
    AuthoringFixture f;
    LevelData data;
    data.shapeDatas.push_back(Plate(ShapeType::L_4X2, PhysicalLayer::Layer_1, {1, 2}, 30));
    data.screwDatas.push_back(ScrewAt({1.5f, -0.5f}));
    data.holeDatas.push_back(HoleAt({-2, 3}, HoleType::Shallow, PhysicalLayer::Layer_0, true));
    f.Load(data);
    // The component is added once and fetched again for the second flip, so both act on the same
    // plate node.
    f.PlateAt(0).GetNode().Add<LevelBuilderFlip>().FlipXPosition();
    f.PlateAt(0).GetNode().Get<LevelBuilderFlip>()->FlipAngle();
    f.ScrewAt(0).GetNode().Add<LevelBuilderFlip>().FlipYPosition();
    f.builder->level->holes[0]->GetNode().Add<LevelBuilderFlip>().FlipXPosition();

    LevelData out = ExportToLevelData(*f.builder->level, LevelType::Hard);
    EXPECT_EQ(out.levelType, LevelType::Hard);
    ASSERT_EQ(out.shapeDatas.size(), 1u);
    // Mirroring changes the position and the angle: x goes from 1 to -1 and 30 degrees becomes
    // -30. The scale stays positive, so the flip isn't written as a negative scale.
    EXPECT_EQ(out.shapeDatas[0].position, (Vec3{-1, 2, 0}));
    EXPECT_EQ(out.shapeDatas[0].angle.z, -30);
    EXPECT_EQ(out.shapeDatas[0].scale, (Vec3{1, 1, 1}));
    // Each piece was flipped on one axis only: the screw's y goes from -0.5 to 0.5 and its x is
    // kept, while the hole's x goes from -2 to 2 and its y is kept.
    EXPECT_EQ(out.screwDatas.at(0).position, (Vec2{1.5f, 0.5f}));
    EXPECT_EQ(out.holeDatas.at(0).position, (Vec3{2, 3, 0}));
    EXPECT_TRUE(out.holeDatas[0].requestAd);
    EXPECT_EQ(out.layerOrder, AllPlateLayers());

    LevelBuilderFlip& fade = *f.PlateAt(0).GetNode().Get<LevelBuilderFlip>();
    // Each call toggles the fade, so the first gives half alpha and the second restores it.
    fade.BlurShape();
    EXPECT_EQ(f.PlateAt(0).body->Alpha(), 0.5f);
    fade.BlurShape();
    EXPECT_EQ(f.PlateAt(0).body->Alpha(), 1);
}

// Under the level maker's canvas-sized root, board space is reached through the canvas and back; a
// mirrored screw and its key are written as authored, not with the dust of that trip (1.4999998, -0).
TEST(LevelBuilder, MirroredScrewsAndKeysExportAsAuthored) {
    // The shared fixture leaves its root at the default size, so this test makes its own world and
    // sizes the root before the scene is created under it.
    World world;
    RigLibrary::Of(world).SetFolder(CINDERVALE_SOURCE_DATA);
    world.Root().pivot = {0, 0};
    world.Root().size = {1080, 1920};
    BoardCatalogues catalogues = BoardCatalogues::Load(std::string(CINDERVALE_SOURCE_DATA) + "/board");
    TempFolder folder;
    AuthoringScene scene = AuthoringScene::Create(world.Root(), catalogues, folder.path);
    LevelData data;
    data.screwDatas.push_back(ScrewAt({-1.5f, -2}));
    data.screwDatas.push_back(ScrewAt({1.5f, 1}));
    data.screwDatas[1].screwType = ScrewType::RedLock;
    data.screwDatas[1].key = KeyBrennicData{{3, -4}, {}, {1, 1, 1}};
    scene.builder->levelData = data;
    scene.builder->LoadLevelData();
    for (const Ref<Screw>& screw : scene.level->screws) screw->GetNode().Add<LevelBuilderFlip>().FlipXPosition();
    // The key has a node of its own below the screw, in local coordinates, so it is mirrored by
    // hand here: x goes from 3 to -3 and y stays -4.
    Node& key = scene.level->screws[1]->key->GetNode();
    key.position.x = -key.position.x;
    // Negating a rotation of 0 gives -0, the value that the sign check at the end looks for.
    key.rotation = -key.rotation;

    LevelData out = ExportToLevelData(*scene.level, LevelType::Normal);
    ASSERT_EQ(out.screwDatas.size(), 2u);
    EXPECT_EQ(out.screwDatas[0].position, (Vec2{1.5f, -2}));
    EXPECT_EQ(out.screwDatas[1].position, (Vec2{-1.5f, 1}));
    ASSERT_TRUE(out.screwDatas[1].key);
    EXPECT_EQ(out.screwDatas[1].key->localPosition, (Vec2{-3, -4}));
    // -0 compares equal to 0, so an ordinary equality check would miss it. Only the sign bit tells
    // them apart, and it would show up in the written text.
    EXPECT_FALSE(std::signbit(out.screwDatas[1].key->localRotation.z));
}

TEST(LevelBuilder, SetListKeepsFirstPlacesAndAMaxOfZeroWithNothingPositive) {
    LevelBuilder::SetList set(5);
    // The set already holds 5, so the second 5 is dropped and doesn't move to the end: 5, 3, -1.
    // The last item is then -1 although the largest is 5.
    for (int value : {3, 5, -1}) set.Add(value);
    EXPECT_EQ(set.list, (std::vector<int>{5, 3, -1}));
    EXPECT_EQ(set.Max(), 5);
    EXPECT_EQ(set.Lastest(), -1);
    EXPECT_EQ(LevelBuilder::SetList().Max(), 0);
    EXPECT_EQ(LevelBuilder::SetList(-4).Max(), 0);
}

// A folder of layouts: one good, one whose plates cross, one damaged (missing to the loader), one with
// a plate of no size.
TEST(LevelBuilder, BatchCheckListsFailuresAndSkipsMissingLayouts) {
    AuthoringFixture f;
    LevelData good;
    good.shapeDatas.push_back(Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0}));
    good.screwDatas.push_back(ScrewAt({-1.5f, 0}));
    // A copy of the good layout with its scale set to zero, so the plate's size is the only thing
    // that can fail it.
    LevelData flat = good;
    flat.shapeDatas[0].scale = {0, 0, 0};
    WriteFile(f.folder / "Level_1.json", LayoutText(good));
    WriteFile(f.folder / "Level_2.json", LayoutText(CrossingBars()));
    WriteFile(f.folder / "Level_10.json", "{\"shapeDatas\": [ {\"position\": ");
    WriteFile(f.folder / "Level_4.json", LayoutText(flat));
    WriteFile(f.folder / "catalogue_0.json", "{\"levels\": []}");
    f.builder->errorFile = f.folder / "reports" / "error.txt";
    // The folder has to exist before the check, because writing the list doesn't create it.
    std::filesystem::create_directories(f.folder / "reports");

    LogCapture log;
    f.builder->ValidateTotalLevel();
    // The names are ordered by number: as plain text, Level_10 would come before Level_2. The
    // catalogue file isn't a layout and is left out.
    EXPECT_EQ(f.builder->fileList, (std::vector<std::string>{"Level_1", "Level_2", "Level_4", "Level_10"}));
    // The last entry is the heading for duplicates, which stands in the list even when none
    // follow. It carries its own line break, and the file still ends with a single one.
    EXPECT_EQ(f.builder->fileError, (std::vector<std::string>{"Level_2", "Level_4", "Level_10", "Duplicate Level\n"}));
    EXPECT_EQ(ReadFile(f.folder / "reports" / "error.txt"), "Level_2\nLevel_4\nLevel_10\nDuplicate Level\n");
    std::string text = log.Text();
    EXPECT_NE(text.find("Total level: 4"), std::string::npos);
    EXPECT_NE(text.find("Null levelData: Level_10"), std::string::npos);
    EXPECT_NE(text.find("Validate result: Failed in level id Level_2"), std::string::npos);
    EXPECT_NE(text.find("File successfully written!"), std::string::npos);
    // The check after a missing layout went on with an empty board, not the previous one.
    EXPECT_TRUE(f.builder->level->shapes.empty());

    f.builder->CheckLegitShapeScale();
    // A batch check starts its lists afresh: the failures above are not this check's.
    EXPECT_TRUE(f.builder->fileError.empty());
    // Four and not eight, so the names from the first check were cleared before the folder was
    // read again.
    EXPECT_EQ(f.builder->fileList.size(), 4u);
    // The scale check reports through the log and names the plate. It doesn't add to the list of
    // failed files, which stays empty.
    EXPECT_NE(log.Text().find("Id Level_4 stuck with: Shape_I5_Layer_1"), std::string::npos);
    EXPECT_EQ(log.Text().find("Id Level_1 stuck"), std::string::npos);
}

TEST(LevelBuilder, BatchCheckOfAFolderWithNoFailureOrNoFolderStillWritesTheList) {
    AuthoringFixture f;
    f.builder->errorFile = f.folder / "error.txt";
    f.builder->ValidateTotalLevel();
    // With no layouts at all, the file still gets the duplicates heading, so an empty result can
    // be told from a check that never ran.
    EXPECT_EQ(ReadFile(f.folder / "error.txt"), "Duplicate Level\n");

    f.builder->resourceSaveFolderName = f.folder / "gone";
    LogCapture log;
    f.builder->ValidateTotalLevel();
    EXPECT_NE(log.Text().find("Folder not found: " + (f.folder / "gone").string()), std::string::npos);
    EXPECT_EQ(ReadFile(f.folder / "error.txt"), "Duplicate Level\n");

    f.builder->errorFile = f.folder / "gone" / "error.txt";
    f.builder->ValidateTotalLevel();
    // The message says why, so a person can act on it.
    EXPECT_NE(log.Text().find("Error writing to file: " + (f.folder / "gone" / "error.txt").string() +
                              ": No such file or directory"),
              std::string::npos);
}

}  // namespace
}  // namespace cv::test
