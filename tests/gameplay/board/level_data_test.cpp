/*
 * Checks the path of a level layout from text to a buildable board: parsing and writing it,
 * looking up its art and materials in the catalogues, and judging whether it can be built. Parsing
 * reports bad text by throwing an error that names the field, while the build check returns an
 * optional problem, empty when the layout is fine. The last test puts the shipped layouts and
 * outlines through the same calls, so data and code are held to one another.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "board_fixture.h"
#include "gameplay/board/level_data.h"

namespace cv::test {
namespace {

TEST(LevelData, FreshRecordsHoldTheirDefaults) {
    LevelData level;
    EXPECT_TRUE(level.shapeDatas.empty() && level.holeDatas.empty() && level.screwDatas.empty());
    ASSERT_EQ(level.layerOrder.size(), 13u);
    EXPECT_EQ(level.layerOrder.front(), PhysicalLayer::Layer_1);
    EXPECT_EQ(level.layerOrder.back(), PhysicalLayer::Layer_13);
    EXPECT_EQ(level.objectColor,
              (std::vector<ObjectColor>{ObjectColor::Red1, ObjectColor::Green1, ObjectColor::Yellow1,
                                        ObjectColor::Blue1, ObjectColor::Violet1, ObjectColor::Turquoise1,
                                        ObjectColor::Brown1, ObjectColor::Brown2}));
    ShapeData shape;
    EXPECT_EQ(shape.partialScale, (Vec2{1, 1}));
    // The scale starts at zero, unlike partialScale, so a plate whose scale is never set is one
    // that LayoutProblem reports as having zero scale.
    EXPECT_EQ(shape.scale, (Vec3{}));
    EXPECT_EQ(shape.type, ShapeType::I3);
    EXPECT_EQ(KeyBrennicData{}.localScale, (Vec3{1, 1, 1}));
}

// Fills the records with values that differ from the defaults, so a field lost on the way would
// come back visibly changed.
TEST(LevelData, ALayoutKeepsEveryFieldAndItsFixedNumbersThroughItsText) {
    LevelData level;
    level.levelType = LevelType::SuperHard;
    ShapeData custom = Plate(ShapeType::U_3x3, PhysicalLayer::Layer_13, {1.5f, -2}, 30, 1.25f);
    custom.partialScale = {-1, 1};
    custom.sprite = "board/custom_leaf";
    custom.isUsingTexture = true;
    custom.objectColor = ObjectColor::Orange3;
    custom.booms.push_back({{0.5f, 0.25f}, {0, 0, 45}});
    level.shapeDatas = {Plate(ShapeType::U_3X3, PhysicalLayer::Layer_1, {0, 0}), custom};
    level.holeDatas = {HoleAt({2, 3}, HoleType::Depth, PhysicalLayer::Layer_4, true)};
    ScrewData locked = ScrewAt({-1, 1});
    locked.screwType = ScrewType::BlueLock;
    // The zero local scale is deliberate data here: the default is 1 on each axis, so reading must
    // not put the default in its place.
    locked.key = KeyBrennicData{{0.5f, 0}, {0, 0, 90}, {0, 0, 0}};
    level.screwDatas = {ScrewAt({1, 1}), locked};
    level.layerOrder = {PhysicalLayer::Layer_2, PhysicalLayer::Layer_1};

    std::string text = LevelDataText(level);
    LevelData back = ParseLevelData(text, "round trip");
    // Comparing the texts covers everything the writer puts out at once; the checks below then
    // look at single values.
    EXPECT_EQ(LevelDataText(back), text);
    auto json = board_json::Json::parse(text);
    // Enumerations are stored as their numbers: the two U outlines differ only by case.
    EXPECT_EQ(json["shapeDatas"][0]["type"], 29);
    EXPECT_EQ(json["shapeDatas"][1]["type"], 69);
    // Layer_13 is stored as 19, so the stored number must not be worked out from the digits in the
    // name.
    EXPECT_EQ(json["shapeDatas"][1]["layer"], 19);
    EXPECT_EQ(json["shapeDatas"][1]["objectColor"], 19);
    EXPECT_EQ(json["levelType"], 2);
    // A screw without a key still has the field, written as null.
    EXPECT_TRUE(json["screwDatas"][0]["key"].is_null());
    EXPECT_EQ(back.shapeDatas[1].sprite, "board/custom_leaf");
    EXPECT_EQ(back.screwDatas[1].key->localRotation.z, 90);
    EXPECT_EQ(ShapeTypeFromName("U_3X3"), ShapeType::U_3X3);
    EXPECT_EQ(ShapeTypeFromName("U_3x3"), ShapeType::U_3x3);
    // Names are matched with their case, and an unknown one gives an empty result, not a default
    // shape.
    EXPECT_EQ(ShapeTypeFromName("u_3x3"), std::nullopt);
    EXPECT_EQ(ShapeTypeName(ShapeType::SPECIAL_35), "SPECIAL_35");
    EXPECT_EQ(static_cast<int>(ShapeType::SPECIAL_35), 95);
}

TEST(LevelData, ADamagedLayoutNamesWhatIsWrongAndAMissingFieldKeepsItsDefault) {
    // Only the type is given, and 5 reads as I8; the other fields must keep what a fresh record
    // holds.
    LevelData sparse = ParseLevelData(R"({"shapeDatas":[{"type":5}]})", "Level_9");
    ASSERT_EQ(sparse.shapeDatas.size(), 1u);
    EXPECT_EQ(sparse.shapeDatas[0].type, ShapeType::I8);
    EXPECT_EQ(sparse.shapeDatas[0].partialScale, (Vec2{1, 1}));
    EXPECT_EQ(sparse.layerOrder.size(), 13u);
    struct Case {
        const char* text;
        const char* names;
    };
    // One case each for text that does not parse, a wrong type deep inside a record, an object
    // where a list belongs, and a number that requestAd does not accept. The expected path
    // includes the list index, such as shapeDatas[0].
    for (Case c : {Case{"{not json", "Level_9 is not JSON"},
                   Case{R"({"shapeDatas":[{"position":{"x":"far"}}]})", "Level_9.shapeDatas[0].position.x"},
                   Case{R"({"screwDatas":{}})", "Level_9.screwDatas is not a list"},
                   Case{R"({"holeDatas":[{"requestAd":1}]})", "Level_9.holeDatas[0].requestAd"}}) {
        try {
            ParseLevelData(c.text, "Level_9");
            // Reached only when the parse did not throw, which is itself the failure.
            ADD_FAILURE() << c.text << " was read";
        } catch (const BoardFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

TEST(BoardCatalogues, LookupsFallBackAsTheBoardExpects) {
    SpriteData sprites;
    // Within a layer the position is the shape's number, I3 at 0 and I4 at 1. The first layer is
    // the fallback, and Layer_2 reads the second.
    sprites.layers = {Sprites{{"grey_i3", "grey_i4"}}, Sprites{{"", "red_i4"}}};
    sprites.holes = {"hole_a", "hole_b"};
    EXPECT_EQ(*sprites.GetShapeSprite(ShapeType::I4), "grey_i4");
    EXPECT_EQ(*sprites.GetShapeSprite(ShapeType::I4, PhysicalLayer::Layer_2), "red_i4");
    EXPECT_EQ(*sprites.GetShapeSprite(ShapeType::I3, PhysicalLayer::Layer_2), "grey_i3");  // no art of its own
    EXPECT_EQ(*sprites.GetShapeSprite(ShapeType::I3, PhysicalLayer::Layer_9), "grey_i3");  // no such layer entry
    // I5 has no entry in either list, so even the fallback has nothing and the result is a null
    // pointer.
    EXPECT_EQ(sprites.GetShapeSprite(ShapeType::I5), nullptr);
    EXPECT_EQ(*sprites.GetHoleSprite(1), "hole_b");
    EXPECT_EQ(*sprites.GetHoleSprite(2), "hole_a");  // the length itself is past the end
    EXPECT_EQ(*sprites.GetHoleSprite(-1), "hole_a");

    BoardFixture board;
    const auto& materials = board.catalogues.materials;
    ASSERT_EQ(materials.textureTypeList[0].materails.size(), 14u);
    // Builds a real plate and returns the colour its renderer ended up with, so the checks cover
    // the choice of material as well as the list.
    auto plate = [&](PhysicalLayer layer, bool byColor, ObjectColor color) {
        Shape& shape = Shape::Create(board.world.Root(), board.catalogues);
        ShapeData data = Plate(ShapeType::I3, layer, {});
        data.isUsingTexture = byColor;
        data.objectColor = color;
        shape.SetShapeData(data);
        return shape.body->Renderer()->color;
    };
    const auto& list = materials.textureTypeList[0].materails;
    // Without byColor the layer picks the material, so Layer_5 gives entry 5. With it the colour
    // decides: Yellow1 gives entry 8 although the plate lies on Layer_1.
    EXPECT_EQ(plate(PhysicalLayer::Layer_5, false, ObjectColor::None), list[5].tint);
    EXPECT_EQ(plate(PhysicalLayer::Layer_1, true, ObjectColor::Yellow1), list[8].tint);
    EXPECT_EQ(plate(PhysicalLayer::Layer_1, true, ObjectColor::None), list[1].tint);  // logged, then material 1
    EXPECT_EQ(materials.GetMaterial(TextureType::Theme, 3)->name, list[1].name);
}

TEST(BoardCatalogues, LayoutsThatCannotBeBuiltAreTold) {
    BoardFixture board;
    // Every shipped outline is drawn: take one out of a copy of the cache to stand for one that is not.
    BoardCatalogues catalogues = board.catalogues;
    // Only the path is emptied. The entry stays, because outlines are found by the shape's number
    // and removing one would shift those after it.
    catalogues.outlines.typedPaths[static_cast<size_t>(ShapeType::SPECIAL_35)].path.clear();
    ShapeData good = Plate(ShapeType::I4, PhysicalLayer::Layer_1, {0, 0});
    ShapeData uncached = Plate(ShapeType::SPECIAL_35, PhysicalLayer::Layer_1, {0, 0});
    // The plates below start from the good one and change a single detail, so a reported problem
    // can only come from that detail.
    ShapeData flat = good;
    flat.scale = {};
    ShapeData offLayer = good;
    offLayer.layer = PhysicalLayer::Layer_0;
    ShapeData customUnknown = good;
    customUnknown.sprite = "board/not_cached";
    ScrewData keyless = ScrewAt({0, 0});
    keyless.screwType = ScrewType::RedLock;
    struct Case {
        std::vector<ShapeData> shapes;
        std::vector<ScrewData> screws;
        const char* problem;
    };
    // A null problem marks the layout that must pass. It comes first and shows that the shared
    // base has no problem of its own.
    for (const Case& c : {Case{{good}, {ScrewAt({0, 0})}, nullptr}, Case{{good, uncached}, {}, "SPECIAL_35"},
                          Case{{flat}, {}, "zero scale"}, Case{{offLayer}, {}, "no plate layer"},
                          Case{{customUnknown}, {}, "not_cached"}, Case{{good}, {keyless}, "no key"}}) {
        LevelData level;
        level.shapeDatas = c.shapes;
        level.screwDatas = c.screws;
        auto problem = LayoutProblem(level, catalogues);
        if (!c.problem) {
            // The message is evaluated only when the check fails, and then the optional holds a
            // value, so reading it here is valid.
            EXPECT_FALSE(problem) << *problem;
        } else {
            // Must stop the test when it fails, since the next line reads the optional.
            ASSERT_TRUE(problem) << c.problem;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

// Every shipped layout builds, and every outline that has art has a collision outline and back.
TEST(BoardCatalogues, TheShippedLayoutsAndOutlinesAgree) {
    BoardFixture board;
    const auto& outlines = board.catalogues.outlines;
    const auto& sprites = board.catalogues.sprites;
    // The sizes are asserted first because the loop below uses each shape's number as a position
    // in these lists.
    ASSERT_EQ(outlines.typedPaths.size(), static_cast<size_t>(kShapeTypeCount));
    ASSERT_FALSE(sprites.layers.empty());
    ASSERT_EQ(sprites.layers[0].sprites.size(), static_cast<size_t>(kShapeTypeCount));
    ASSERT_EQ(sprites.holes.size(), 6u);
    for (int i = 0; i < kShapeTypeCount; ++i) {
        auto type = static_cast<ShapeType>(i);
        // Compares presence only: a shape may lack both art and outline, but not just one of them.
        EXPECT_EQ(outlines.Typed(type) != nullptr, sprites.GetShapeSprite(type) != nullptr) << ShapeTypeName(type);
    }
    int layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(CINDERVALE_SOURCE_DATA) + "/levels")) {
        std::string name = entry.path().stem().string();
        // The folder also holds the level catalogues and the daily levels.
        if (!entry.is_regular_file() || !name.starts_with("Level_")) continue;
        auto level = LoadLevelData(entry.path().parent_path(), name);
        // A layout that cannot be loaded ends the test here, since the lines below read it; a
        // build problem is only noted and the loop goes on.
        ASSERT_TRUE(level) << name;
        auto problem = LayoutProblem(*level, board.catalogues);
        EXPECT_FALSE(problem) << name << ": " << *problem;
        EXPECT_FALSE(level->screwDatas.empty()) << name;
        ++layouts;
    }
    // Keeps the test from passing on a folder where no file matched and the loop checked nothing.
    EXPECT_GE(layouts, 5);
}

}  // namespace
}  // namespace cv::test
