/*
 * Checks where the tutorial hand appears when a level starts, on a board built by hand: one with
 * two screws and then one with none.
 */
#include <gtest/gtest.h>

#include "../../platform/test_support.h"
#include "../board/board_fixture.h"
#include "core/prefs/device.h"
#include "gameplay/hud/level_links.h"
#include "platform/notices.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

// The start banner's hand of the first levels, with nothing connected but the board itself.
TEST(LevelLinksHand, PointsAtTheBoardsFirstScrewAndNotAtAnEmptyBoard) {
    TempFolder folder;
    Notices notices;
    Preferences store(folder.path, notices);
    BoardFixture board;
    Device::Of(board.world).preferences = &store;
    TutorialManager& tutorial = *board.stage.tutorial;
    LevelData layout;
    layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0})};
    layout.screwDatas = {ScrewAt({-2, 0}), ScrewAt({2, 0})};
    layout.holeDatas = {HoleAt({0, 4}, HoleType::Shallow, PhysicalLayer::Layer_0)};
    board.level->SetLevelData(layout);
    board.stage.holder->Initialize();

    LevelLinks::Current().ShowHand(true);
    board.Run(0.5f);
    ASSERT_TRUE(tutorial.hand->ActiveSelf());
    // The hand's own origin is mapped into board space and compared with {-2, 0}, the screw listed
    // first; the other one is at {2, 0}.
    EXPECT_NEAR((BoardSpaceOf(*tutorial.hand).Apply({}) - Vec2{-2, 0}).Length(), 0, 1e-4f);
    EXPECT_EQ(tutorial.hand->scale.x, 1) << "a right hand";

    // Hidden here first, so that the last check shows whether ShowHand turns the hand on again for
    // a board without screws.
    tutorial.hand->SetActive(false);
    board.level->CleanLevel();
    board.level->SetLevelData(LevelData{});
    board.stage.holder->Initialize();
    LevelLinks::Current().ShowHand(false);
    board.Run(0.5f);
    EXPECT_FALSE(tutorial.hand->ActiveSelf());
}

}  // namespace
}  // namespace cv::test
