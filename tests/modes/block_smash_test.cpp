#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../core/save_fixture.h"
#include "../platform/test_support.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "modes/block_smash/smash_level_builder.h"
#include "modes/block_smash/smash_level_controller.h"
#include "modes/block_smash/smash_object_list.h"

namespace cv::test {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(CINDERVALE_SOURCE_DATA) / "modes" / "block_smash";

SmashObjectList Catalogue(std::vector<std::vector<Vec2>> cells) {
    SmashObjectList list;
    for (size_t i = 0; i < cells.size(); ++i)
        list.xmasObjs.push_back({SmashObj(static_cast<SmashObjectEnum>(i), "", cells[i])});
    return list;
}

// The collection test with the given blocks smashed.
std::vector<size_t> Collect(SmashLevel& level, const SmashObjectList& list, const std::set<int>& smashed) {
    return CollectUncovered(level, list, [&](int block) { return !smashed.contains(block); });
}

TEST(SmashRules, AnObjectIsCollectedOnlyOnceEveryBlockOverItIsSmashed) {
    // Kind 0 covers its cell and the one to its right; at (2, 3) of a 5-wide board, blocks 17 and 18.
    SmashObjectList list = Catalogue({{{0, 0}, {1, 0}}});
    SmashLevel level(5, {SmashObjectData(SmashObjectEnum::Bell1, {2, 3})});
    EXPECT_TRUE(Collect(level, list, {17}).empty());
    EXPECT_FALSE(level.objs[0].isCollect);
    EXPECT_EQ(Collect(level, list, {17, 18}), std::vector<size_t>{0});
    EXPECT_TRUE(level.objs[0].isCollect);
    // Collected objects are skipped by later tests.
    EXPECT_TRUE(Collect(level, list, {17, 18, 3}).empty());
}

TEST(SmashRules, AnObjectCoveringNoCellIsCollectedAtTheFirstTest) {
    SmashObjectList list = Catalogue({{{0, 0}}, {}});
    SmashLevel level(
        3, {SmashObjectData(SmashObjectEnum::Bell1, {0, 0}), SmashObjectData(SmashObjectEnum::Candy1, {1, 1})});
    EXPECT_EQ(Collect(level, list, {}), std::vector<size_t>{1});
}

TEST(SmashRules, UnroundedPositionsCountByTheirWholeNumberPart) {
    SmashObjectData obj(SmashObjectEnum::Bell1, {1.8f, 2.4f});
    EXPECT_EQ(obj.GetIdBlockInCoordinate({1, 0}, 4), 2 + 4 * 2);
    EXPECT_EQ(obj.GetIdBlockInCoordinate({0.5f, 1}, 4), 2 + 4 * 3);
}

TEST(SmashRules, ABoardWithAKindBeyondTheCatalogueOrACellOffTheGridIsRefused) {
    SmashObjectList list = Catalogue({{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}});
    struct Case {
        SmashObjectData obj;
        bool fits;
    };
    const std::vector<Case> cases = {
        {SmashObjectData(SmashObjectEnum::Bell1, {2, 3}), true},
        // Its right cell would be block 0 of the next row.
        {SmashObjectData(SmashObjectEnum::Bell1, {3, 0}), false},
        {SmashObjectData(SmashObjectEnum::Candy1, {0, 3}), false},
        {SmashObjectData(SmashObjectEnum::Candy1, {-1, 0}), false},
        {SmashObjectData(SmashObjectEnum::Biscuit1, {0, 0}), false},
        {SmashObjectData(static_cast<SmashObjectEnum>(40), {0, 0}), false},
    };
    for (const Case& c : cases) {
        SmashLevel level(4, {c.obj});
        EXPECT_EQ(!SmashBoardFault(level, list).has_value(), c.fits)
            << SmashObjectName(c.obj.objEnum) << " at " << c.obj.pos.x << "," << c.obj.pos.y;
    }
}

TEST(SmashData, TheShippedCatalogueAndBoardsFitTogetherAndTheFrameFitsTheCanvas) {
    SmashObjectList list = SmashObjectList::Load(kFolder / "SmashObjectList.json");
    ASSERT_EQ(list.xmasObjs.size(), static_cast<size_t>(kSmashObjectKinds));
    for (size_t i = 0; i < list.xmasObjs.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(list.xmasObjs[i].smashObj.objEnum), i);
        EXPECT_FALSE(list.xmasObjs[i].smashObj.blockPos.empty()) << i;
    }
    for (int id = 1; id <= 3; ++id) {
        std::string why;
        auto config = LoadSmashLevelConfig(kFolder, id, why);
        ASSERT_TRUE(config) << why;
        EXPECT_FALSE(SmashBoardFault(config->smashLevel, list)) << id;
        EXPECT_FALSE(config->smashLevel.objs.empty());
        EXPECT_LE(200 * config->smashLevel.numOfCol + 31, 1080) << id;
    }
    std::string why;
    EXPECT_FALSE(LoadSmashLevelConfig(kFolder, 999, why));
    EXPECT_NE(why.find("SmashLevel_999"), std::string::npos);
}

TEST(SmashData, ABoardReadsBackAsItWasWritten) {
    SmashLevel level(4, {SmashObjectData(SmashObjectEnum::SnowGlobe, {1.5f, 2})});
    level.objs[0].isCollect = true;
    level.blockSmashed.push_back({3, 1});
    SmashLevel back = SmashLevelFromJson(SmashLevelToJson(level));
    EXPECT_EQ(back.numOfCol, 4);
    ASSERT_EQ(back.objs.size(), 1u);
    EXPECT_EQ(back.objs[0].objEnum, SmashObjectEnum::SnowGlobe);
    EXPECT_EQ(back.objs[0].pos, (Vec2{1.5f, 2}));
    EXPECT_TRUE(back.objs[0].isCollect);
    EXPECT_EQ(back.blockSmashed, std::vector<Vec2>{(Vec2{3, 1})});
    EXPECT_THROW(SmashLevelFromJson(nlohmann::ordered_json::parse(R"({"numOfCol": 4, "objs": [{"objEnum": "Hat"}]})")),
                 std::runtime_error);
    EXPECT_THROW(SmashLevelFromJson(nlohmann::ordered_json::parse(R"({"numOfCol": "4"})")), std::runtime_error);
}

TEST(SmashData, ABoardThatCannotBePlayedIsToldInOneLine) {
    // What the launch option checks before it builds the board's screen.
    TempFolder folder;
    std::filesystem::copy_file(kFolder / "SmashObjectList.json", folder / "SmashObjectList.json");
    struct Case {
        const char* json;
        const char* names;
    };
    const std::vector<Case> cases = {
        {nullptr, "no board"},
        {R"({"smashLevel": {"numOfCol": 3, "objs": [)", "SmashLevel_2.json"},
        {R"({"smashLevel": {"numOfCol": 0}})", "numOfCol 0"},
        {R"({"smashLevel": {"numOfCol": 3, "objs": [{"objEnum": 14, "pos": [0, 0]}]}})", "catalogue"},
        {R"({"smashLevel": {"numOfCol": 3, "objs": [{"objEnum": "Bell1", "pos": [2, 2]}]}})", "off the 3x3 board"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(SmashLevelPath(folder.path, 2));
        if (c.json) std::ofstream(SmashLevelPath(folder.path, 2)) << c.json;
        auto why = SmashLevelUnplayable(folder.path, 2);
        ASSERT_TRUE(why) << c.names;
        EXPECT_NE(why->find(c.names), std::string::npos) << *why;
        EXPECT_EQ(why->find('\n'), std::string::npos) << *why;
    }
    std::ofstream(SmashLevelPath(folder.path, 2))
        << R"({"smashLevel": {"numOfCol": 3, "objs": [{"objEnum": "Bell1", "pos": [1, 1]}]}})";
    EXPECT_FALSE(SmashLevelUnplayable(folder.path, 2));
    // Without its catalogue no board can be played.
    std::filesystem::remove(folder / "SmashObjectList.json");
    EXPECT_TRUE(SmashLevelUnplayable(folder.path, 2));
    for (int id = 1; id <= 3; ++id) EXPECT_FALSE(SmashLevelUnplayable(kFolder, id)) << id;
}

// The board on a canvas, with boards of our own beside the shipped catalogue.
struct SmashBoard : SteppedRun {
    LogCapture log;
    TempFolder boards;
    SmashLevelController* board = nullptr;
    SmashLevelBuilder* builder = nullptr;

    SmashBoard() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        std::filesystem::copy_file(kFolder / "SmashObjectList.json", boards.path / "SmashObjectList.json");
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        Node& screen = Layouts::Instantiate("modes/block_smash/board", root);
        Node& boardNode = screen.Require("board");
        // The folder is set before the controller wakes, so it reads the catalogue from there.
        boardNode.SetActive(false);
        board = &boardNode.Add<SmashLevelController>();
        board->levelFolder = boards.path;
        boardNode.SetActive(true);
        builder = &screen.AddChild("builder").Add<SmashLevelBuilder>();
        Frames(1);
    }
    void Write(int id, const std::string& json) { std::ofstream(SmashLevelPath(boards.path, id)) << json; }
    void Built() {
        for (int i = 0; i < 200 && board->Building(); ++i) Frames(1);
        Frames(1);
        ASSERT_FALSE(board->Building());
    }
    void Smash(int block) { board->blockList.at(static_cast<size_t>(block))->OnSmashBrock(); }
    int Standing() {
        int count = 0;
        for (auto& block : board->blockList) count += block->isActive ? 1 : 0;
        return count;
    }
    int Live(Node* holder) {
        int count = 0;
        for (const auto& child : holder->Children()) count += child->Destroying() ? 0 : 1;
        return count;
    }
};

// Bell1 covers the 2 x 2 cells from its corner: at (1, 1) of 3 columns, blocks 4, 5, 7 and 8.
const char* kBell = R"({"smashLevel": {"numOfCol": 3, "objs": [{"objEnum": "Bell1", "pos": [1, 1]}]}})";

TEST_F(SmashBoard, PressesWaitForTheBoardAndTheLastBlockOverAnObjectCollectsIt) {
    Write(1, kBell);
    builder->levelId = 1;
    ASSERT_TRUE(builder->LoadLevel());
    Frames(3);
    ASSERT_TRUE(board->Building());
    // The frame comes once the grid is whole.
    EXPECT_FALSE(board->mapBorder->ActiveSelf());
    // A press while the board is being built could collect an object whose placement then hides it.
    Smash(0);
    EXPECT_TRUE(board->blockList[0]->isActive);
    Built();
    EXPECT_EQ(board->blockList.size(), 9u);
    EXPECT_EQ(board->objList.size(), 1u);
    EXPECT_EQ(board->mapBorder->size, (Vec2{631, 631}));
    Vec2 corner = board->blockList[8]->GetNode().position;
    for (int block : {4, 5, 7}) Smash(block);
    EXPECT_FALSE(board->level.objs[0].isCollect);
    EXPECT_EQ(log.Text().find("Already claim obj"), std::string::npos);
    Smash(8);
    EXPECT_TRUE(board->level.objs[0].isCollect);
    Smash(0);
    Frames(30);
    // Written once, as the object is collected.
    std::string text = log.Text();
    size_t first = text.find("Already claim obj Bell1");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("Already claim obj", first + 1), std::string::npos);
    // The smashed blocks keep their cells: the grid moves no block into the gaps.
    EXPECT_EQ(board->blockList[8]->GetNode().position, corner);
    EXPECT_EQ(Standing(), 4);
    EXPECT_FALSE(board->blockList[8]->GetNode().Require("face").ActiveSelf());
}

TEST_F(SmashBoard, ASecondLoadEndsTheFirstBuildingAndABadBoardLeavesTheOneOnScreen) {
    Write(1, kBell);
    Write(2, R"({"smashLevel": {"numOfCol": 2, "objs": [{"objEnum": "Candy1", "pos": [1, 0]}]}})");
    // Bell1 at (2, 0) of 3 columns would reach into the next row.
    Write(3, R"({"smashLevel": {"numOfCol": 3, "objs": [{"objEnum": "Bell1", "pos": [2, 0]}]}})");
    Write(4, R"({"smashLevel": {"numOfCol": 3, "objs": [{"objEnum": 14, "pos": [0, 0]}]}})");
    ASSERT_TRUE(board->Load(1));
    Frames(4);
    // A board that cannot be played leaves the one being built to finish.
    EXPECT_FALSE(board->Load(3));
    EXPECT_TRUE(board->Building());
    ASSERT_TRUE(board->Load(2));
    Built();
    EXPECT_EQ(board->blockList.size(), 4u);
    EXPECT_EQ(Live(board->blockHolder), 4);
    EXPECT_EQ(Live(board->objHolder), 1);
    EXPECT_EQ(board->GetNode().name, "SmashLevel_2");
    Smash(0);
    // Load alone keeps the board on screen when the new one cannot be played.
    for (int id : {3, 4, 99}) {
        EXPECT_FALSE(board->Load(id)) << id;
        EXPECT_NE(log.Text().find(fmt::format("SmashLevel_{}", id)), std::string::npos) << id;
        EXPECT_FALSE(board->Building());
        EXPECT_EQ(board->level.numOfCol, 2) << id;
        EXPECT_EQ(Live(board->blockHolder), 4) << id;
        EXPECT_EQ(Standing(), 3) << id;
    }
    // Loading again marks the objects hidden and stands every block up anew.
    Smash(1);
    EXPECT_TRUE(board->level.objs[0].isCollect);
    ASSERT_TRUE(board->Load(2));
    Built();
    EXPECT_FALSE(board->level.objs[0].isCollect);
    EXPECT_EQ(Standing(), 4);
    // The maker's load clears the table first, whatever the board it asks for.
    builder->levelId = 99;
    EXPECT_FALSE(builder->LoadLevel());
    EXPECT_EQ(Live(board->blockHolder), 0);
    EXPECT_EQ(Live(board->objHolder), 0);
    EXPECT_TRUE(board->blockList.empty());
}

TEST_F(SmashBoard, ANewLevelIsAnEmptyGridWithAnEmptyLevelToTest) {
    Write(1, kBell);
    ASSERT_TRUE(board->Load(1));
    Built();
    builder->blocksPerColumn = 4;
    builder->NewLevel();
    Built();
    EXPECT_EQ(board->blockList.size(), 16u);
    EXPECT_EQ(Standing(), 16);
    EXPECT_EQ(Live(board->objHolder), 0);
    EXPECT_EQ(board->objHolder->size, (Vec2{800, 800}));
    EXPECT_EQ(board->mapBorder->size, (Vec2{831, 831}));
    EXPECT_EQ(board->level.numOfCol, 4);
    EXPECT_TRUE(board->level.objs.empty());
    for (int block = 0; block < 16; ++block) Smash(block);
    EXPECT_EQ(Standing(), 0);
}

TEST_F(SmashBoard, AnExportTakesEachObjectWhereItNowStands) {
    builder->blocksPerColumn = 3;
    builder->NewLevel();
    Built();
    SmashObjectController* obj = builder->CreateObject();
    ASSERT_TRUE(obj);
    obj->Setup(SmashObjectData(SmashObjectEnum::Star1, {1, 2}));
    EXPECT_EQ(obj->GetNode().position, (Vec2{200, 400}));
    // One placed by hand is not among the board's own objects.
    EXPECT_TRUE(board->objList.empty());
    // Moved by hand, half a cell to the right: the export keeps the position as it stands.
    obj->GetNode().position.x += 100;
    SmashLevelConfig config = board->ExportToLevelData();
    EXPECT_EQ(config.smashLevel.numOfCol, 3);
    ASSERT_EQ(config.smashLevel.objs.size(), 1u);
    EXPECT_EQ(config.smashLevel.objs[0].objEnum, SmashObjectEnum::Star1);
    EXPECT_EQ(config.smashLevel.objs[0].pos, (Vec2{1.5f, 2}));
}

}  // namespace
}  // namespace cv::test
