/*
 * Checks the nut-merging puzzle at three levels: the bare board rules, the data those rules read,
 * and the whole screen. The board tests set up columns and the front of the queue by hand, then
 * call Drop, UndoBolt or CheckGameOver and read the resulting slots. The data tests parse the
 * shipped tables and levels and also feed deliberately bad records to the checks. The screen tests
 * run a loaded level frame by frame, pressing bolts through their buttons and comparing the game
 * state and visible nuts with the board model beneath.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../core/save_fixture.h"
#include "core/game/game_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/results/result_links.h"
#include "modes/nut_merge/bolt_manager.h"
#include "modes/nut_merge/level_design.h"
#include "modes/nut_merge/level_objects.h"
#include "modes/nut_merge/level_target.h"
#include "modes/nut_merge/nut_display.h"
#include "modes/nut_merge/nut_merge_board.h"
#include "modes/nut_merge/nut_spawner.h"
#include "platform/random.h"

namespace cv::test {
namespace {

// The stream is not checked, so a file that cannot be opened gives an empty string and the failure
// surfaces in the caller's check of the parsed result.
std::string ReadData(const std::string& name) {
    std::ifstream in(std::string(CINDERVALE_SOURCE_DATA) + "/modes/nut_merge/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A board whose spawner only ever draws its lowest number until a table is given.
struct NutBoard : ::testing::Test {
    // The seed is fixed so each run draws the same numbers. Random and spawner must stay above
    // board, because members are built in declaration order and board is constructed from both.
    Random random{7};
    ScrewNutController spawner;
    BoltManager board{spawner, random, true};

    // Writes nuts straight into the slots from slot 0 up, adding bolts until the index exists.
    // Nothing goes through Drop, so equal neighbours stay unmerged and no callback runs. Slots
    // above the given values keep their contents, and a bolt has six slots, so pass at most six
    // values.
    void Stack(int bolt, std::vector<int> values) {
        while (static_cast<int>(board.bolts.size()) <= bolt) board.AddBolt();
        for (size_t i = 0; i < values.size(); ++i)
            board.bolts[static_cast<size_t>(bolt)].screwNuts[i] = ScrewNut{ScrewNutType::Normal, values[i]};
    }
    // Lists the slots from the bottom up, with -1 for an empty one, so it stays distinct from a
    // blank nut, whose value is 0.
    std::vector<int> Values(int bolt) const {
        std::vector<int> values;
        for (const auto& nut : board.bolts[static_cast<size_t>(bolt)].screwNuts)
            values.push_back(nut ? nut->value : -1);
        return values;
    }
    // Overwrites the nut that the next Drop will place, so a test does not depend on what the
    // spawner drew.
    void Front(int value) { board.screwNutReady[0].value = value; }
};

// The 2 lands in slot 3 on another 2 and becomes 4, meets the 4 below and becomes 8, then meets
// the 8 and becomes 16 in slot 0. The landing slot is where the nut enters, the resting slot where
// the chain ends.
TEST_F(NutBoard, ADropMergesDownwardAndReportsEachNumber) {
    Stack(0, {8, 4, 2});
    board.SetupScrewNut();
    Front(2);
    std::vector<int> heard;
    board.onMerged = [&heard](int value) { heard.push_back(value); };
    auto move = board.Drop(0);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->landingSlot, 3);
    EXPECT_EQ(move->merges, (std::vector<int>{4, 8, 16}));
    // The callback must hear the same numbers in the same order as the returned move, since
    // listeners and callers rely on either one.
    EXPECT_EQ(heard, move->merges);
    EXPECT_EQ(move->restingSlot, 0);
    EXPECT_FALSE(move->checkGameOver);
    EXPECT_EQ(Values(0), (std::vector<int>{16, -1, -1, -1, -1, -1}));
    // The spawner learned the new highest numbers.
    EXPECT_EQ(spawner.highestNumberMerge, 16);
}

// Five nuts fill slots 0 to 4, leaving the top slot. A 2 does not match the 4 below it and is
// refused. A 4 matches, and the chain runs 8, 16, 32, 64, 128, which frees the whole column down
// to slot 0.
TEST_F(NutBoard, TheTopSlotTakesOnlyANutThatMerges) {
    Stack(0, {64, 32, 16, 8, 4});
    board.SetupScrewNut();
    Front(2);
    EXPECT_FALSE(board.CanSelect(0));
    EXPECT_FALSE(board.Drop(0));
    Front(4);
    auto move = board.Drop(0);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->landingSlot, 5);
    EXPECT_EQ(move->merges.size(), 5U);
    EXPECT_EQ(Values(0)[0], 128);
}

TEST_F(NutBoard, BlankAndHighestNutsNeverMerge) {
    board.AddBolt().AddMoreScrew();  // a blank nut, as the pool gives it
    // Stack skips merging, so the four equal 1s stay as filler and the highest nut sits in slot 4,
    // right under the top slot.
    Stack(1, {1, 1, 1, 1, kScrewMaxValue});
    board.SetupScrewNut();
    Front(0);
    EXPECT_TRUE(board.Drop(0)->merges.empty());
    Front(kScrewMaxValue);
    // The highest nut is let into the top slot although it merges with nothing, the exception to
    // the rule that a top-slot nut must merge. The bolt is then full and can no longer be
    // selected.
    auto move = board.Drop(1);
    ASSERT_TRUE(move);
    EXPECT_TRUE(move->merges.empty());
    EXPECT_EQ(move->restingSlot, 5);
    // A highest nut resting in the top slot must still test the board, or a blocked board never ends.
    EXPECT_TRUE(move->checkGameOver);
    EXPECT_TRUE(board.bolts[1].IsFullSlot());
    EXPECT_FALSE(board.CanSelect(1));
}

// The 16 rests in slot 3 on an 8 and asks for no test, while the 32 rests in slot 4 on that 16 and
// does. From slot 4 up the column has at most the top slot left, so a loss becomes possible.
TEST_F(NutBoard, OnlyAMoveEndingHighTestsForALoss) {
    Stack(0, {2, 4, 8});
    board.SetupScrewNut();
    Front(16);
    EXPECT_FALSE(board.Drop(0)->checkGameOver);  // slot 3
    board.UpdateListScrewNutReady();
    Front(32);
    auto move = board.Drop(0);
    EXPECT_EQ(move->restingSlot, 4);
    EXPECT_TRUE(move->checkGameOver);
}

// The 1024 fits nowhere: bolt 0 has just its top slot left over a 32, and bolt 1 is full. The
// picks alternate between the bolts, so bolt 0 gives up 32, 16 and 8 while bolt 1 gives up its two
// highest nuts.
TEST_F(NutBoard, ALossPicksTopNutsSlotFiveFirst) {
    Stack(0, {2, 4, 8, 16, 32});
    Stack(1, {64, 128, 256, 512, kScrewMaxValue, kScrewMaxValue});
    board.SetupScrewNut();
    Front(1024);
    // This call does more than answer: it sets lost, fills screwNutsDestroy and empties the picked
    // slots, as the Values checks below show before any continue. Once lost is set, Drop refuses
    // every move.
    EXPECT_TRUE(board.CheckGameOver());
    EXPECT_TRUE(board.lost);
    EXPECT_FALSE(board.Drop(0));
    // Two bolts: four passes, stopping at five nuts; bolt 1's top slot goes before the slot under it.
    ASSERT_EQ(board.screwNutsDestroy.size(), 5U);
    EXPECT_EQ(board.screwNutsDestroy[0].boltID, 0);
    EXPECT_EQ(board.screwNutsDestroy[1].slot, 5);
    EXPECT_EQ(board.screwNutsDestroy[3].slot, 4);
    EXPECT_EQ(board.screwNutsDestroy[3].boltID, 1);
    EXPECT_EQ(board.screwNutsDestroy[4].boltID, 0);
    EXPECT_EQ(Values(0), (std::vector<int>{2, 4, -1, -1, -1, -1}));
    EXPECT_EQ(Values(1), (std::vector<int>{64, 128, 256, 512, -1, -1}));

    // Advancing the queue adds a snapshot, so the count of one after the continue shows that the
    // old history was thrown away. Without that, an undo could reach back to a position from
    // before the loss.
    board.UpdateListScrewNutReady();
    board.Drop(0);
    board.ContinueAfterLoss();
    EXPECT_FALSE(board.lost);
    EXPECT_FALSE(board.IsHaveStepUndo());
    EXPECT_EQ(board.listScrewNutReadyDatas.size(), 1U);
    EXPECT_TRUE(board.CanSelect(0));
}

// Bolt 0 refuses the 64 because its top slot would need a merge with 32, but the empty bolt 1
// takes it. One open bolt is enough, and then no nuts are picked or removed.
TEST_F(NutBoard, ABoardThatStillTakesTheNutIsNotLost) {
    Stack(0, {2, 4, 8, 16, 32});
    board.AddBolt();
    board.SetupScrewNut();
    Front(64);
    EXPECT_FALSE(board.CheckGameOver());
    EXPECT_TRUE(board.screwNutsDestroy.empty());
}

TEST_F(NutBoard, UndoPutsTheBoltAndQueueBack) {
    Stack(0, {8, 4});
    Stack(1, {2});
    board.SetupScrewNut();
    // Right after the queue is filled there is nothing to undo.
    EXPECT_FALSE(board.UndoBolt());
    Front(4);
    board.screwNutReady[1].value = 2;
    // The first two queue values were changed by hand after SetupScrewNut recorded its snapshot,
    // so the queue is recorded again to let the undo bring back these values.
    board.AddListScrewNutReady();
    auto before = board.screwNutReady;
    // The 4 merges with the 4 and then the 8, leaving 16 in slot 0. The undo must therefore
    // restore a column that lost both of its nuts to merging, not just lift one nut off.
    board.Drop(0);
    board.UpdateListScrewNutReady();
    EXPECT_EQ(Values(0)[0], 16);
    // The result is the index of the restored bolt, so 0 here is a success and differs from the
    // empty result of a refused undo.
    ASSERT_EQ(board.UndoBolt(), 0);
    EXPECT_EQ(Values(0), (std::vector<int>{8, 4, -1, -1, -1, -1}));
    EXPECT_EQ(Values(1)[0], 2);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(board.screwNutReady[i].value, before[i].value);
    EXPECT_FALSE(board.IsHaveStepUndo());
}

// The saved step is made to name bolt 4, which does not exist, and then -1. Each undo must refuse
// before touching anything: the queue, its snapshots and the saved step itself all stay as they
// were, so bolts and queue cannot fall out of step.
TEST_F(NutBoard, UndoOfAGoneBoltChangesNothing) {
    Stack(0, {8});
    board.SetupScrewNut();
    board.Drop(0);
    board.UpdateListScrewNutReady();
    auto queue = board.screwNutReady;
    auto snapshots = board.listScrewNutReadyDatas.size();
    board.boltSaveDatas.back().boltID = 4;
    EXPECT_FALSE(board.UndoBolt());
    board.boltSaveDatas.back().boltID = -1;
    EXPECT_FALSE(board.UndoBolt());
    EXPECT_EQ(board.listScrewNutReadyDatas.size(), snapshots);
    EXPECT_EQ(board.screwNutReady[0].value, queue[0].value);
    EXPECT_EQ(board.boltSaveDatas.size(), 1U);
}

TEST_F(NutBoard, TheQueueStartsWithItsLastTwoSlotsLockedAndAdvances) {
    // The queue already has its four entries once the board is constructed, before SetupScrewNut
    // is called.
    ASSERT_EQ(board.screwNutReady.size(), 4U);
    EXPECT_FALSE(board.screwNutReady[1].isLock);
    EXPECT_TRUE(board.screwNutReady[2].isLock);
    EXPECT_TRUE(board.screwNutReady[3].isLock);
    // With 8 as the sole number in the list, the entry drawn into the last slot is known.
    // Advancing moves the 2 from slot 1 to the front and puts an 8 in slot 3, and the second
    // snapshot joins the one from the setup.
    spawner.Setup({8});
    board.SetupScrewNut();
    board.screwNutReady[1].value = 2;
    board.UpdateListScrewNutReady();
    EXPECT_EQ(board.GetValueSrewNutReady(), 2);
    EXPECT_EQ(board.screwNutReady[3].value, 8);
    EXPECT_EQ(board.listScrewNutReadyDatas.size(), 2U);
    BoltManager small{spawner, random, true, 1, 0};
    EXPECT_EQ(small.screwNutReady.size(), 2U);
}

// Without a number list the spawner falls back to 2 and leaves its counter at 0. With the list and
// the tutorial flag false, the first three draws are fixed at 2, 2 and 4, and later ones are
// rolled from the table.
TEST(NutSpawner, DrawsByTheTableOfItsListLength) {
    Random random{3};
    ScrewNutController empty;
    EXPECT_EQ(empty.GetScrewNutValue(random, false), 2);
    EXPECT_EQ(empty.numberScrewSpawn, 0);

    std::string error;
    ScrewNutController spawner;
    spawner.levelDataSO = LevelRateDataSO::Parse(ReadData("rate_tables.json"), &error);
    ASSERT_EQ(spawner.levelDataSO.levelRateDatas.size(), 7U) << error;
    // The ranges are running totals, so a last entry of 100 means every roll finds a number and no
    // blank nut is drawn.
    for (const LevelRateData& table : spawner.levelDataSO.levelRateDatas) EXPECT_EQ(table.range.back(), 100);
    spawner.Setup({2, 4});
    EXPECT_EQ(spawner.GetScrewNutValue(random, false), 2);
    EXPECT_EQ(spawner.GetScrewNutValue(random, false), 2);
    EXPECT_EQ(spawner.GetScrewNutValue(random, false), 4);  // the tutorial's
    EXPECT_EQ(spawner.numberScrewSpawn, 2);
    // Two hundred draws make it practically certain that both numbers turn up, and the fixed seed
    // makes the outcome the same on each run.
    bool sawTwo = false, sawFour = false;
    for (int i = 0; i < 200; ++i) {
        double value = spawner.GetScrewNutValue(random, false);
        sawTwo |= value == 2;
        sawFour |= value == 4;
        EXPECT_TRUE(value == 2 || value == 4);
    }
    EXPECT_TRUE(sawTwo && sawFour);

    // With the tutorial done the third draw already rolls; a table ending below 100 can give a blank.
    ScrewNutController done;
    // A range end of -1 lies below every roll, so neither entry can be chosen and the draw yields
    // 0, the blank nut.
    done.levelDataSO.levelRateDatas = {{"", {-1, -1}}};
    done.Setup({2, 4});
    done.GetScrewNutValue(random, true);
    done.GetScrewNutValue(random, true);
    EXPECT_EQ(done.GetScrewNutValue(random, true), 0);
}

TEST(NutSpawner, LearnsNewHighestNumbersAndHoldsTheTopBackFrom512) {
    Random random{5};
    ScrewNutController spawner;
    spawner.Setup({2, 4});
    // Adding 4 or 2 again changes nothing: both are listed already and neither exceeds the highest
    // number.
    spawner.AddNewNumberToList(4);
    spawner.AddNewNumberToList(2);
    EXPECT_EQ(spawner.listNumber.size(), 2U);
    // Eight numbers from 8 to 1024 join the first two, which would make ten. The count of nine
    // with 4 in front shows that the lowest number has been dropped on the way.
    for (double value = 8; value <= 1024; value *= 2) spawner.AddNewNumberToList(value);
    EXPECT_EQ(spawner.listNumber.size(), 9U);
    EXPECT_EQ(spawner.listNumber.front(), 4);
    EXPECT_EQ(spawner.listNumber.back(), 1024);
    // An eight-entry table that always rolls to its end: 512, never the listed 1024.
    spawner.levelDataSO.levelRateDatas = {{"", {-1, -1, -1, -1, -1, -1, -1, 100}}};
    // Moves the spawner past its fixed opening draws, so that each draw in the loop rolls. The
    // roll picks the eighth entry of the nine-number list 4 to 1024, which is 512.
    spawner.numberScrewSpawn = 5;
    spawner.isCompletedSpawnTutorial = true;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(spawner.GetScrewNutValue(random, true), 512);

    // Load turns percentages into running totals: 50, then 50 + 30 = 80, then 80 + 20 = 100. No
    // table has four entries here, so asking for one gives null.
    LevelRateDataSO percentages{{{"", {50, 30, 20}}}};
    percentages.Load();
    EXPECT_EQ(percentages.levelRateDatas[0].range, (std::vector<int>{50, 80, 100}));
    EXPECT_EQ(percentages.GetLevelRateData(4), nullptr);
}

// Up to three bolts share one row, spaced 2 apart around the centre. The fourth opens a second row
// and moves the first group down to -3.8. At six, both rows widen to 2.5 apart. A spot includes
// its group's offset, which is why Spot(0) changes when later bolts arrive.
TEST(NutLayout, SixBoltsStandInTwoRows) {
    Random random;
    ScrewNutController spawner;
    BoltManager board{spawner, random, true};
    LevelObjects layout{board};
    for (int i = 0; i < 3; ++i) layout.MoreBolt();
    EXPECT_EQ(layout.Spot(0), (BoltSpot{-2, 0}));
    EXPECT_EQ(layout.Spot(2), (BoltSpot{2, 0}));
    layout.MoreBolt();
    EXPECT_EQ(layout.group1, (BoltSpot{0, -3.8f}));
    EXPECT_EQ(layout.Spot(3), (BoltSpot{0, -0.2f}));
    layout.MoreBolt();
    EXPECT_EQ(layout.Spot(3), (BoltSpot{-1, -0.2f}));
    layout.MoreBolt();
    EXPECT_EQ(layout.Spot(0), (BoltSpot{-2.5f, -3.8f}));
    EXPECT_EQ(layout.Spot(5), (BoltSpot{2.5f, -0.2f}));
    // The seventh request is ignored, which keeps the board at its six places.
    layout.MoreBolt();
    EXPECT_EQ(board.bolts.size(), 6U);
    layout.ResetLevelObjects();
    layout.InitLevelObject(2);
    EXPECT_EQ(board.bolts.size(), 2U);
    // Setting up the same count twice must not pile new bolts on the old ones.
    layout.InitLevelObject(2);
    EXPECT_EQ(board.bolts.size(), 2U);
}

TEST(NutDisplay, TheShippedTableCoversEveryNumber) {
    std::string error;
    auto table = ScrewNutDisplaySO::Parse(ReadData("nut_display.json"), &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->screwNutDisplayDatas.size(), 18U);
    // Doubling from 2 visits each number that merging can produce, so a missing texture would show
    // up here with its value.
    for (int value = 2; value <= kScrewMaxValue; value *= 2) EXPECT_FALSE(table->GetTexture(value).empty()) << value;
    EXPECT_TRUE(table->GetScrewNutDataWithValue(0));
    // A number without an entry, such as 3, gets a grey colour and an empty texture name instead
    // of an error, while a malformed colour makes the whole parse fail.
    EXPECT_EQ(table->GetColor(3), (NutColor{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(table->GetTexture(3).empty());
    EXPECT_FALSE(ScrewNutDisplaySO::Parse(R"({"nuts": [{"value": 2, "color": "red"}]})"));
}

TEST(NutLevels, RecordsReadTheirNumbers) {
    LevelDesignData data;
    // The target packs two numbers: the part before the comma is the type, the part after it the
    // value to reach. ScrewSpawn is left unset, so the 2 and 4 read below are its default.
    data.Target = "2,1024";
    data.Tag = 3;
    EXPECT_EQ(data.GetLevelTargetType(), LevelTargetType::ScrewNut);
    EXPECT_EQ(data.GetTargetValue(), 1024);
    EXPECT_EQ(data.GetDifficultyType(), DifficultyType::SuperHard);
    EXPECT_EQ(data.GetArrayScrewSpawn(), (std::vector<double>{2, 4}));
    // One bad item refuses the whole list, and a trailing comma counts as a bad item.
    EXPECT_FALSE(ReadNumberList("2,x"));
    EXPECT_FALSE(ReadNumberList("2,"));

    // Lookups take the level number, which starts at 1, so level 2 is entry 1. Level 0 gives null,
    // and a number past the end falls back to Easy.
    LevelDesignSO designs;
    designs.levelDesignDatas.resize(2);
    designs.levelDesignDatas[1].difficultyType = DifficultyType::Hard;
    EXPECT_EQ(designs.GetLevelTargetData(0), nullptr);
    EXPECT_EQ(designs.GetDifficultyType(2), DifficultyType::Hard);
    EXPECT_EQ(designs.GetDifficultyType(3), DifficultyType::Easy);
    designs.UpdateTitle();
    EXPECT_EQ(designs.levelDesignDatas[1].title, "LEVEL 2");
}

TEST(NutLevels, UnplayableLevelsAreRefused) {
    // Returns a fresh playable level each time. Each case below spoils one field of it, so a
    // refusal can come from that field alone. CheckLevel answers with an empty string when it has
    // no objection.
    auto good = [] {
        LevelDesignData level;
        level.Level = 1;
        level.Target = "2,64";
        level.Bolt = 3;
        level.Tag = 1;
        return level;
    };
    EXPECT_EQ(CheckLevel(good(), nullptr), "");
    struct Case {
        const char* what;
        void (*spoil)(LevelDesignData&);
    };
    const Case cases[] = {
        {"target not numeric", [](LevelDesignData& l) { l.Target = "2,lots"; }},
        {"target half missing", [](LevelDesignData& l) { l.Target = "2"; }},
        {"target type 4", [](LevelDesignData& l) { l.Target = "4,64"; }},
        {"target type not a number", [](LevelDesignData& l) { l.Target = "nan,64"; }},
        {"score without end", [](LevelDesignData& l) { l.Target = "1,inf"; }},
        {"spawn not a number", [](LevelDesignData& l) { l.ScrewSpawn = "2,nan"; }},
        {"tag 0", [](LevelDesignData& l) { l.Tag = 0; }},
        {"no bolts", [](LevelDesignData& l) { l.Bolt = 0; }},
        {"seven bolts", [](LevelDesignData& l) { l.Bolt = 7; }},
        {"empty spawn", [](LevelDesignData& l) { l.ScrewSpawn = ""; }},
        {"spawn above the highest", [](LevelDesignData& l) { l.ScrewSpawn = "2,262144"; }},
        {"target above the highest", [](LevelDesignData& l) { l.Target = "2,262144"; }},
    };
    for (const Case& c : cases) {
        LevelDesignData level = good();
        c.spoil(level);
        EXPECT_NE(CheckLevel(level, nullptr), "") << c.what;
    }
    LevelScriptable preset;
    // The level has three bolts, numbered 0 to 2, so a preset for bolt 3 has no place to go. The
    // second preset names a real bolt but puts seven nuts on its six slots.
    preset.boltLevelDatas.push_back({3, {{ScrewNutType::Normal, 2}}});
    EXPECT_NE(CheckLevel(good(), &preset), "");
    preset.boltLevelDatas = {{0, std::vector<ScrewNutLevelData>(7, {ScrewNutType::Normal, 2})}};
    EXPECT_NE(CheckLevel(good(), &preset), "");
}

TEST(NutLevels, ShippedLevelsArePlayable) {
    std::string error;
    auto levels = NutMergeLevels::Parse(ReadData("levels.json"), &error);
    ASSERT_TRUE(levels) << error;
    ASSERT_FALSE(levels->remote.levels.empty());
    for (size_t i = 0; i < levels->remote.levels.size(); ++i) {
        const LevelDesignData& level = levels->remote.levels[i];
        // Level numbers must run from 1 without gaps, matching their position in the list.
        EXPECT_EQ(level.Level, static_cast<int>(i) + 1);
        EXPECT_EQ(CheckLevel(level, levels->Preset(level.Level)), "") << "level " << level.Level;
    }
    ASSERT_FALSE(levels->presets.empty());
    for (const LevelScriptable& preset : levels->presets) {
        for (const BoltLevelData& bolt : preset.boltLevelDatas) {
            EXPECT_LT(bolt.screwNutLevelDatas.size(), 6U);  // the top slot stays free
            for (const auto& nut : bolt.screwNutLevelDatas) EXPECT_NE(nut.value, 0);
        }
    }
    EXPECT_FALSE(NutMergeLevels::Parse("{\"levels\": [{\"Level\": 1}]}", &error));
}

// Only the exact number ticks the slot: 512 leaves it open, the first 1024 closes it and a second
// 1024 reports nothing. SetUpView with a new number makes it listen again. A slot marked isStart
// stays silent even at its own number.
TEST(NutTarget, TicksOnceAtItsNumberAndTheIntroCopyNeverListens) {
    SlotScrewNutLevelTarget slot;
    slot.SetUpView(1024);
    EXPECT_FALSE(slot.UpdateValueScrewNutCollect(512));
    EXPECT_TRUE(slot.UpdateValueScrewNutCollect(1024));
    EXPECT_FALSE(slot.UpdateValueScrewNutCollect(1024));
    EXPECT_TRUE(slot.done);
    slot.SetUpView(8);
    EXPECT_TRUE(slot.UpdateValueScrewNutCollect(8));
    SlotScrewNutLevelTarget intro{.isStart = true};
    intro.SetUpView(8);
    EXPECT_FALSE(intro.UpdateValueScrewNutCollect(8));
}

// The board on a canvas, playing the shipped level 5: one bolt holding 2, 4, 8 and 16, and only 2s to come.
struct NutMergeScreen : SaveRun {
    Node* screen = nullptr;
    NutMergeBoard* board = nullptr;

    // The order matters: the data root is set before the layout is instantiated from it, and the
    // GameManager is in the tree before the board loads its level.
    NutMergeScreen() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        store->SetInt("KeyUtils.PlayerCompletedTutorial", 1);
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        root.AddChild("game").Add<GameManager>();
        screen = &Layouts::Instantiate("modes/nut_merge/board", root);
        board = &screen->Add<NutMergeBoard>();
        std::string error;
        EXPECT_TRUE(board->Load(5, error)) << error;
        // The target band slides in and out before play.
        Seconds(5);
    }
    // Advances the clock and the world by the same sixtieth of a second, so timers on either one
    // agree. Seconds(2) runs 120 frames.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    // Emits the button's signal directly, without a pointer event, then runs two seconds of frames
    // so the move can finish before anything is checked.
    void Press(int bolt) {
        screen->Require("bolt-" + std::to_string(bolt)).Get<Button>()->onDown.Emit();
        Seconds(2);
    }
    // Counts active children only, because nut nodes that are not in use stay under the bolt but
    // are switched off.
    int NutsShown(int bolt) {
        int count = 0;
        for (const auto& nut : screen->Require("bolt-" + std::to_string(bolt)).Require("nuts").Children())
            count += nut->ActiveSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(NutMergeScreen, ALossOpensOnANutThatRestsHighAndAContinueClearsTheTopNuts) {
    ASSERT_EQ(GameManager::Instance()->gameState, GameState::Playing);
    Press(0);  // a 2 on the 16, in slot 4: the board still takes a 2 on it
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::Playing);
    EXPECT_EQ(NutsShown(0), 5);
    // The column is now 2, 4, 8, 16, 4. The next 2 cannot merge with that 4, so the top slot
    // refuses it and the only bolt is blocked.
    Press(0);  // the 2 enters the top slot and merges into a 4 that nothing takes
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::GameLose);
    EXPECT_EQ(board->board->screwNutsDestroy.size(), 5U);
    // The picked nuts stay in sight until the player continues.
    EXPECT_EQ(NutsShown(0), 5);
    // A press while the game is lost must change nothing on screen.
    Press(0);
    EXPECT_EQ(NutsShown(0), 5);

    // Continuing from the results side clears the picked nuts from view and returns to play, and
    // the next press drops a nut on the emptied bolt.
    ResultLinks::Of(*world).sideBoardContinue();
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::Playing);
    EXPECT_EQ(NutsShown(0), 0);
    EXPECT_FALSE(board->board->IsHaveStepUndo());
    Press(0);
    EXPECT_EQ(NutsShown(0), 1);
}

TEST_F(NutMergeScreen, ABoltBackFromItsPoolShowsNoOldNutsAndTheDebugBoltNeedsABoard) {
    ASSERT_EQ(NutsShown(0), 4);
    // Resetting empties the model's bolt list and hands the bolt's node back to the pool with four
    // nuts still counted on it a moment ago, so reuse has to hide them.
    board->ResetLevelObjects();
    EXPECT_TRUE(board->board->bolts.empty());
    // The debug panel's extra bolt: the returned bolt comes back, with none of its old nuts on it.
    ASSERT_TRUE(FlowLinks::Of(*world).moreBolt);
    FlowLinks::Of(*world).moreBolt();
    ASSERT_EQ(board->board->bolts.size(), 1U);
    EXPECT_EQ(NutsShown(0), 0);
    Press(0);
    EXPECT_EQ(NutsShown(0), 1);

    // With the board gone the button does nothing.
    screen->Destroy();
    // A few frames run so that the removal has taken effect before the links are read. The debug
    // link may be either cleared or harmless to call, but the continue link must be gone.
    Seconds(0.1);
    auto& moreBolt = FlowLinks::Of(*world).moreBolt;
    if (moreBolt) moreBolt();
    EXPECT_FALSE(ResultLinks::Of(*world).sideBoardContinue);
}

}  // namespace
}  // namespace cv::test
