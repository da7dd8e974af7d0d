/*
 * Exercises the brewing puzzle without its window: the model that compares a placed row with the
 * formula, the reader of its stored rows, the saved record, and the stage configuration, both
 * hand-made and shipped. The model tests share a fixture that counts the outcome signals and plays
 * as the board would: Place spends elixirs and fills empty slots, then Check refuses a repeated
 * row or has it judged. That order matters, because a judged or refused row loses its wrong
 * bottles and the next Place fills only those gaps. The record and shipped-data tests run on a
 * save fixture instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "engine/ui/layout.h"
#include "events/framework/event_config.h"
#include "events/models/ft_progress.h"
#include "events/mystic_brew/brew_mini_game_data.h"
#include "events/mystic_brew/mystic_brew_config.h"
#include "events/mystic_brew/mystic_brew_mini_game.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

using Row = MysticBrewMiniGame::Row;

// One stage's model with counters on every outcome.
struct BrewRules : ::testing::Test, Object {
    // The model works on this very row, not on a copy: the tutorial test sees SetTutOrder change
    // it. As a member declared before game, it is destroyed after it.
    Row formula;
    MysticBrewMiniGame game;
    int right = 0, wrong = 0, outOfBrew = 0;
    // One entry for each refused row, with a flag for each slot: 1 where a bottle was handed back,
    // 0 where a right one stayed.
    std::vector<std::vector<int32_t>> refused;

    void Make(Row order, Row shelf, int elixirs) {
        formula = std::move(order);
        game.CreatNewGame(formula, shelf, elixirs);
        game.OnCorrectOrder.Connect(*this, [this] { ++right; });
        game.OnWrongOrder.Connect(*this, [this] { ++wrong; });
        game.OnOutOfBrew.Connect(*this, [this] { ++outOfBrew; });
        game.OnAlreadyTried.Connect(*this, [this](const std::vector<int32_t>& at) { refused.push_back(at); });
    }
    // Places a row as the board does: one elixir a bottle, then the repeated test and the check.
    void Place(const Row& row) {
        for (size_t i = 0; i < row.size(); ++i) {
            // A slot holding 0 is empty. Bottles kept from the last row are skipped and cost
            // nothing, so repeating {2,7,5} over {2,0,0} spends two elixirs, not three.
            if (game.CurrentOrderData()[i] != 0) continue;
            game.brewLeft -= 1;
            game.SetOrder(static_cast<int>(i), row[i]);
        }
    }
    // IsTried does more than answer: for a repeated row it refunds the wrong bottles, clears their
    // slots and emits OnAlreadyTried. CheckFinish must then be left out, or the half-emptied row
    // would be judged as a new try.
    void Check() {
        if (!game.IsTried()) game.CheckFinish();
    }
};

TEST_F(BrewRules, AWrongRowKeepsOnlyItsRightBottlesAndARepeatIsRefundedAndNotListed) {
    Make({2, 5, 7}, {2, 5, 7}, 10);
    Place({2, 7, 5});
    EXPECT_FALSE(game.HasUnsetBrew(2)) << "the last slot never has a later one";
    Check();
    EXPECT_EQ(wrong, 1);
    // Only slot 0 agrees with {2,5,7}. The other two are emptied, but their elixirs stay spent
    // after a real try: 10 - 3 = 7.
    EXPECT_EQ(game.CurrentOrderData(), (Row{2, 0, 0}));
    EXPECT_EQ(game.PlayingOrder(), "[[2,7,5]]");
    EXPECT_EQ(game.BrewLeft(), 7);
    EXPECT_TRUE(game.IsPlaying());
    // The same row again: the two wrong slots come back, nothing is checked or listed.
    Place({2, 7, 5});
    EXPECT_EQ(game.BrewLeft(), 5);
    Check();
    EXPECT_EQ(refused, (std::vector<std::vector<int32_t>>{{0, 1, 1}}));
    EXPECT_EQ(game.BrewLeft(), 7);
    EXPECT_EQ(game.CurrentOrderData(), (Row{2, 0, 0}));
    EXPECT_EQ(game.TriedOrder().size(), 1u);
    EXPECT_EQ(wrong, 1);
    // The right row wins.
    Place({2, 5, 7});
    Check();
    EXPECT_EQ(right, 1);
    // Slot 0 was still in place, so the winning row cost two more: 7 - 2 = 5.
    EXPECT_EQ(game.BrewLeft(), 5);
}

TEST_F(BrewRules, EmptySlotsAndTheOutOfElixirsTest) {
    Make({1, 4, 6, 3}, {1, 3, 4, 6}, 1);
    EXPECT_FALSE(game.IsPlaying());
    game.SetOrder(0, 1);
    EXPECT_TRUE(game.HasUnsetBrew(0));
    // The row is now {1,0,6,0}. HasUnsetBrew looks for an empty slot after the given one, so slot
    // 3 answers for 0, 1 and 2, while the last slot and an index beyond the row give false.
    game.SetOrder(2, 6);
    EXPECT_TRUE(game.HasUnsetBrew(2)) << "slot 3 is empty";
    EXPECT_TRUE(game.HasUnsetBrew(1));
    EXPECT_FALSE(game.HasUnsetBrew(3));
    EXPECT_FALSE(game.HasUnsetBrew(9));
    // One elixir is left, so the empty slots alone do not lose the stage. CheckLose also emits
    // OnOutOfBrew when it finds the count at 0.
    EXPECT_FALSE(game.CheckLose());
    game.brewLeft = 0;
    EXPECT_TRUE(game.CheckLose());
    EXPECT_EQ(outOfBrew, 1);
    game.PlusBrew(5);
    EXPECT_EQ(game.BrewLeft(), 5);
}

TEST_F(BrewRules, TheTutorialRewritesTheFormulaBeforeEveryCheckAndTheAnswerIsNeverRefused) {
    Make({1, 4, 6, 3}, {1, 3, 4, 6}, 20);
    Place({4, 6, 1, 3});
    // SetTutOrder needs the placed row, so it runs between Place and Check. It builds a formula
    // from that row with slots 1 and 2 exchanged: {4,6,1,3} gives {4,1,6,3}, which leaves the
    // outer bottles right and the middle two wrong.
    game.SetTutOrder();
    EXPECT_EQ(formula, (Row{4, 1, 6, 3})) << "the stage's own array changes";
    Check();
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(game.CurrentOrderData(), (Row{4, 0, 0, 3}));
    // Still in the tutorial: the swapped row is rewritten wrong again, and so listed.
    Place({4, 1, 6, 3});
    game.SetTutOrder();
    EXPECT_EQ(formula, (Row{4, 6, 1, 3}));
    Check();
    EXPECT_EQ(wrong, 2);
    // The tutorial is over; the first row tried is the answer now and must win, not be refused.
    Place({4, 6, 1, 3});
    // This row is already on the tried list from the first check, yet it equals the formula now.
    // IsTried has to let the answer through before it looks for repeats, or the stage could not be
    // won.
    Check();
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(right, 1);
}

TEST_F(BrewRules, ShortFormulasAreLeftAloneByTheTutorial) {
    Make({2, 1}, {1, 2}, 5);
    // A two-slot row has no middle pair to exchange.
    Place({1, 2});
    game.SetTutOrder();
    EXPECT_EQ(formula, (Row{2, 1}));
}

TEST_F(BrewRules, ALeftStageIsRestoredFromItsStoredRows) {
    Make({2, 5, 7}, {5, 2, 7}, 4);
    std::optional<std::vector<Row>> stored = ReadTriedOrder("[[7,5,2],[2,7,5]]", 3);
    ASSERT_TRUE(stored);
    game.SetTriedOrder(*stored);
    // The older row {7,5,2} had 5 right in slot 1, but that bottle does not return: right slots
    // are not gathered over the whole list.
    EXPECT_EQ(game.CurrentOrderData(), (Row{2, 0, 0})) << "the last row's right slots";
    EXPECT_FALSE(game.IsFinishFromLastSave());
    EXPECT_EQ(game.PlayingOrder(), "[[7,5,2],[2,7,5]]");
    // A stage left just after its winning row is won again from the list alone.
    MysticBrewMiniGame won;
    Row order{2, 5, 7};
    won.CreatNewGame(order, {2, 5, 7}, 0);
    won.SetTriedOrder({{2, 7, 5}, {2, 5, 7}});
    EXPECT_TRUE(won.IsFinishFromLastSave());
    // Nothing stored changes nothing.
    MysticBrewMiniGame fresh;
    fresh.CreatNewGame(order, {2, 5, 7}, 3);
    fresh.SetTriedOrder({});
    EXPECT_EQ(fresh.CurrentOrderData(), (Row{0, 0, 0}));
    EXPECT_FALSE(fresh.IsFinishFromLastSave());
}

TEST_F(BrewRules, ATriedListOfAnotherShapeOrDamagedTextIsUnreadable) {
    std::string why;
    // In turn: a row too short, a second row too long, an object instead of a list, a text
    // element, a number that is refused although the shape fits, and text that does not parse.
    for (const char* text : {"[[2,7]]", "[[2,7,5],[1,2,3,4]]", "{\"a\":1}", "[[2,7,\"x\"]]", "[[2,7,9]]", "not json"}) {
        EXPECT_FALSE(ReadTriedOrder(text, 3, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
    // An empty list is readable and differs from a failure: the optional holds a value with no
    // rows in it.
    EXPECT_EQ(ReadTriedOrder("[]", 3)->size(), 0u);
}

struct BrewRecord : SaveRun {};

TEST_F(BrewRecord, TheRecordIsStoredByNameAndADamagedOneReadsAsNone) {
    EXPECT_FALSE(BrewMiniGameData::HasData());
    EXPECT_FALSE(BrewMiniGameData::Load());
    EXPECT_EQ(BrewMiniGameData::CurrentStage(), 0);
    BrewMiniGameData(7, 2).Save();
    EXPECT_EQ(Stored("BrewMiniGameData"), R"({"brewLeft":7,"currentStage":2})");
    Restart();
    ASSERT_TRUE(BrewMiniGameData::Load());
    EXPECT_EQ(BrewMiniGameData::Load()->brewLeft, 7);
    EXPECT_EQ(BrewMiniGameData::CurrentStage(), 2);
    for (const char* damaged : {"{", R"({"brewLeft":"x","currentStage":1})", R"({"brewLeft":-3,"currentStage":1})"}) {
        // Written straight to the store without a restart, so this also shows that Load reads the
        // stored text afresh and keeps no earlier record.
        store->SetString("BrewMiniGameData", damaged);
        EXPECT_FALSE(BrewMiniGameData::Load()) << damaged;
        EXPECT_EQ(BrewMiniGameData::CurrentStage(), 0);
    }
    BrewMiniGameData::Clear();
    EXPECT_FALSE(BrewMiniGameData::HasData());
}

TEST(BrewConfig, StagesOutOfRangeReadTheLastAndUnplayableStagesAreRefused) {
    // Background, bottle set and reward are the same in every stage built here, so a refusal below
    // comes from the shelf or the order alone.
    auto stage = [](std::vector<int> shelf, std::vector<int> order) {
        return nlohmann::json{{"BG", 1},
                              {"Brew", 1},
                              {"spawnBrew", shelf},
                              {"orderBrew", order},
                              {"reward", {{"kind", "Coin"}, {"value", 5}}}};
    };
    nlohmann::json good{{"startBrew", 5}, {"stageDatas", {stage({1, 2, 3}, {3, 2, 1}), stage({4, 5, 6}, {6, 4})}}};
    MysticBrewConfig config = good.get<MysticBrewConfig>();
    EXPECT_EQ(config.TotalStage(), 2);
    // Both ends fall back to the last stage: -1 does not clamp to the first one.
    EXPECT_EQ(config.GetStage(-1).orderBrew, (std::vector<int32_t>{6, 4}));
    EXPECT_EQ(config.GetStage(2).orderBrew, (std::vector<int32_t>{6, 4}));
    EXPECT_EQ(config.GetStage(0).reward.rewardType, BrennicRewardType::Coin);
    // In turn: the order asks for 4, which is not on the shelf; the shelf holds 1 twice; the order
    // uses 2 twice; the shelf holds 8, which is refused even though the order matches it; the
    // order is empty.
    for (const nlohmann::json& bad : {stage({1, 2, 3}, {4, 2, 1}), stage({1, 1, 3}, {3, 1}), stage({1, 2, 3}, {2, 2}),
                                      stage({1, 2, 8}, {8, 2}), stage({1, 2}, {})}) {
        nlohmann::json config2{{"startBrew", 5}, {"stageDatas", {bad}}};
        EXPECT_THROW(config2.get<MysticBrewConfig>(), std::runtime_error) << bad.dump();
    }
}

struct BrewShippedData : SaveRun {
    BrewShippedData() { Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA); }
};

TEST_F(BrewShippedData, FifteenRisingStagesThatCanAllBePlayed) {
    std::optional<MiniGameConfig> asset = LoadEventConfig<MiniGameConfig>("MiniGameConfig");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->EventTimeInSeconds, 0) << "a session lasts the window";
    EXPECT_GT(asset->EventOpenInSeconds, 0);
    EXPECT_GT(asset->EventBreakInSeconds, asset->EventOpenInSeconds);
    EXPECT_GE(asset->botAmount, 1);
    MysticBrewConfig config = asset->gameconfig.get<MysticBrewConfig>();
    ASSERT_EQ(config.TotalStage(), 15);
    EXPECT_GE(config.startBrew, 5);
    // Checked apart, because the loop over the final rewards at the end would pass on an empty
    // list.
    EXPECT_FALSE(config.FinishReward.empty());
    EXPECT_EQ(config.GetStage(0).orderBrew.size(), 3u) << "the tutorial's stage";
    // Both carry the previous stage's size into the next turn of the loop; afterwards slots holds
    // the last stage's size.
    size_t slots = 0, shelf = 0;
    for (const StageData& stage : config.stageDatas) {
        EXPECT_GE(stage.orderBrew.size(), 3u);
        EXPECT_LE(stage.orderBrew.size(), 7u);
        EXPECT_GE(stage.orderBrew.size(), slots) << "slots never shrink";
        EXPECT_GE(stage.spawnBrew.size(), shelf) << "shelves never shrink";
        slots = stage.orderBrew.size();
        shelf = stage.spawnBrew.size();
        EXPECT_GE(stage.BG, 1);
        EXPECT_GE(stage.Brew, 1);
        EXPECT_LE(stage.Brew, 5);
        EXPECT_GT(stage.reward.value, 0);
        EXPECT_NE(stage.reward.rewardType, BrennicRewardType::AddHole);
        EXPECT_NE(stage.reward.rewardType, BrennicRewardType::None);
    }
    EXPECT_EQ(slots, 7u) << "the last stages fill the longest row";
    for (const BrennicRewardData& reward : config.FinishReward) EXPECT_GT(reward.value, 0);
}

}  // namespace
}  // namespace cv::test
