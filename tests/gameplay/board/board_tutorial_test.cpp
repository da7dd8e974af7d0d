#include <gtest/gtest.h>

#include <optional>

#include "../../platform/test_support.h"
#include "board_fixture.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "platform/clock.h"
#include "platform/notices.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

// The guided first levels, with a preference store that remembers whether they are done.
struct GuidedBoard {
    TempFolder folder;
    Notices notices;
    std::optional<Preferences> store;
    SimulatedClock clock{LocalTime{date::local_days{date::year{2026} / 3 / 2}}, Zone::Utc()};
    std::optional<BoardFixture> board;
    TutorialManager* tutorial = nullptr;

    explicit GuidedBoard(int level) {
        store.emplace(folder.path, notices);
        board.emplace();
        Device& device = Device::Of(board->world);
        device.preferences = &*store;
        device.clock = &clock;
        // The board reads the level from the save; the numbers it held before are stale.
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(level);
        tutorial = board->stage.tutorial;
        tutorial->currentLevel = 7;
        board->stage.holder->currentLevel = 7;
        LevelData layout;
        layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0})};
        layout.screwDatas = {ScrewAt({-2, 0}), ScrewAt({2, 0})};
        layout.holeDatas = {HoleAt({0, 4}, HoleType::Shallow, PhysicalLayer::Layer_0)};
        board->level->SetLevelData(layout);
        board->stage.holder->Initialize();
        // The start banner points at the first screw.
        tutorial->ShowHand({-2, 0}, false, false);
        board->Run(0.5f);
    }
    Vec2 HandAt() { return BoardSpaceOf(*tutorial->hand).Apply({}); }
    bool HandShown() { return tutorial->hand->ActiveSelf(); }
    int Completed() { return store->GetInt(KeyUtils::PlayerCompletedTutorial, 0); }
};

TEST(BoardTutorial, OnTheFirstLevelTheHandLeadsFromScrewToHoleAndTheScrewStaysUp) {
    GuidedBoard guided(1);
    EXPECT_TRUE(guided.HandShown());
    EXPECT_NEAR((guided.HandAt() - Vec2{-2, 0}).Length(), 0, 1e-4f);
    EXPECT_EQ(guided.tutorial->hand->scale.x, -1) << "a left hand";
    Screw& left = *guided.board->level->screws[0];
    guided.board->stage.input->Press({-2, 0});
    EXPECT_NEAR((guided.HandAt() - Vec2{0, 4}).Length(), 0, 1e-4f) << "now at the hole";
    guided.board->stage.input->Press({-2, 0});
    EXPECT_TRUE(left.IsSelecting()) << "a second tap keeps it up on the first level";
    guided.board->stage.input->Press({0, 4});
    guided.board->Run(0.5f);
    // Landed: the hand goes on to the screw still to move, never back to the one just placed.
    EXPECT_TRUE(guided.HandShown());
    EXPECT_NEAR((guided.HandAt() - Vec2{2, 0}).Length(), 0, 1e-4f);
    // Picked up, it points at a hole no screw holds: the one the first screw left, not the filled one.
    guided.board->stage.input->Press({2, 0});
    EXPECT_NEAR((guided.HandAt() - Vec2{-2, 0}).Length(), 0, 1e-4f);
    EXPECT_EQ(guided.Completed(), 0) << "the first level alone does not finish the guide";
}

TEST(BoardTutorial, OnTheSecondLevelTheFirstHoleTapEndsTheGuideForGood) {
    GuidedBoard guided(2);
    guided.board->stage.input->Press({2, 0});
    EXPECT_NEAR((guided.HandAt() - Vec2{0, 4}).Length(), 0, 1e-4f);
    guided.board->stage.input->Press({0, 4});
    EXPECT_EQ(guided.Completed(), 1);
    guided.board->Run(0.5f);
    EXPECT_FALSE(guided.HandShown());
    int steps = guided.tutorial->TutorialStep;
    guided.tutorial->ShowHand({2, 0}, true, false);
    EXPECT_FALSE(guided.HandShown()) << "once done, the hand stays away";
    EXPECT_EQ(guided.tutorial->TutorialStep, steps);
    guided.tutorial->ShowHand({2, 0}, true, true);
    EXPECT_TRUE(guided.HandShown()) << "unless forced";
    // It fades in evenly, then rocks evenly.
    guided.board->Run(0.15f);
    EXPECT_NEAR(guided.tutorial->view->color.a, 0.5f, 0.05f);
    guided.board->Run(0.325f);
    EXPECT_NEAR(guided.tutorial->view->GetNode().rotation, 13, 1.5f);
}

}  // namespace
}  // namespace cv::test
