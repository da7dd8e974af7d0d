/*
 * Plays locked screws and bombs on a stepped board: a plate that touches a key frees the key's
 * screw, and a bomb knocks the screws out of the plate it strikes. The key tests share one layout
 * and start the bar swinging by moving its right screw to the free hole. From there they part: one
 * lets the key land, the others undo during its flight or after the screw is free.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "gameplay/board/boom_brennic.h"
#include "gameplay/board/key_brennic.h"

namespace cv::test {
namespace {

// A bar on two screws, and a blue-locked screw whose key lies where the bar sweeps when it swings down
// from its left screw.
struct KeyFixture : BoardFixture {
    KeyFixture() {
        LevelData layout;
        layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0})};
        ScrewData locked = ScrewAt({3, 4});
        locked.screwType = ScrewType::BlueLock;
        // The key's position is relative to its screw: (3, 4) + (-3, -6) puts it at (0, -2). That
        // is about 2.8 units from the bar's left screw at (-2, 0), nearer than the bar's far hole
        // at 4 units, so the swing passes over it.
        locked.key = KeyBrennicData{{-3, -6}, {0, 0, 20}, {0, 0, 0}};
        layout.screwDatas = {ScrewAt({-2, 0}), ScrewAt({2, 0}), locked};
        layout.holeDatas = {HoleAt({1, 4}, HoleType::Shallow, PhysicalLayer::Layer_0)};
        // Checked before building, so a bad layout is reported here and not as a puzzling failure
        // further on.
        EXPECT_FALSE(LayoutProblem(layout, catalogues));
        level->SetLevelData(layout);
        stage.holder->Initialize();
        Run(0.5f);
    }
    Screw& Locked() { return *level->screws[2]; }
    KeyBrennic& Key() { return *Locked().key; }
};

TEST(BoardKeys, APlateTouchingTheKeyFreesTheScrewAtOnceAndTheKeyFliesHome) {
    KeyFixture board;
    Screw& locked = board.Locked();
    ASSERT_NE(locked.key, nullptr);
    EXPECT_EQ(board.Key().GetNode().scale, (Vec2{1, 1})) << "a stored zero scale is placed as 1";
    EXPECT_NEAR((board.Key().XYPosition() - Vec2{0, -2}).Length(), 0, 1e-5f);
    EXPECT_TRUE(locked.lockspr->GetNode().ActiveSelf());
    board.stage.input->Press({3, 4});
    EXPECT_FALSE(locked.IsSelecting()) << "a locked screw ignores taps";

    board.stage.input->Press({2, 0});
    board.stage.input->Press({1, 4});
    bool freed = false;
    // At most 120 steps, two seconds. Stopping at the first frame that frees the screw leaves the
    // key at the start of its flight, which the checks after the loop rely on.
    for (int frame = 0; frame < 120 && !freed; ++frame) {
        board.world.Step(kStep);
        freed = locked.CanUse();
    }
    ASSERT_TRUE(freed) << "the swinging bar set the key off";
    EXPECT_TRUE(board.Key().GetNode().ActiveSelf()) << "still flying to its lock";
    EXPECT_TRUE(locked.lockspr->GetNode().ActiveSelf());
    board.Run(1.8f);
    EXPECT_FALSE(board.Key().GetNode().ActiveSelf());
    EXPECT_FALSE(locked.lockspr->GetNode().ActiveSelf());
    // Free now: it picks up like any other.
    board.stage.input->Press({3, 4});
    EXPECT_TRUE(locked.IsSelecting());
    EXPECT_EQ(locked.GetLatestScrewData().key->localPosition, (Vec2{-3, -6})) << "where the key lay at the start";
}

TEST(BoardKeys, AnUndoDuringTheKeysFlightLocksTheScrewAgainForGood) {
    KeyFixture board;
    Screw& locked = board.Locked();
    board.stage.input->Press({2, 0});
    board.stage.input->Press({1, 4});
    for (int frame = 0; frame < 120 && !locked.CanUse(); ++frame) board.world.Step(kStep);
    ASSERT_TRUE(locked.CanUse());
    board.Run(0.3f);  // mid-flight
    // The snapshot dates from before the right screw moved, when the key still lay in its place,
    // so going back to it has to lock the screw again.
    board.stage.undo->Undo();
    EXPECT_FALSE(locked.CanUse());
    // Two more seconds outlast what was left of the flight, so a landing still pending from before
    // the undo would show by now.
    board.Run(2);
    EXPECT_FALSE(locked.CanUse()) << "the old flight does not free it";
    EXPECT_TRUE(board.Key().GetNode().ActiveSelf());
    EXPECT_TRUE(locked.lockspr->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(locked.lockspr->color.a, 1);
    EXPECT_NEAR((board.Key().XYPosition() - Vec2{0, -2}).Length(), 0, 1e-5f);
    EXPECT_FALSE(board.Key().isTrigger) << "it can be set off again";
}

TEST(BoardKeys, AScrewHeldWhenAnUndoLocksItAgainStaysWithItsKey) {
    KeyFixture board;
    Screw& locked = board.Locked();
    board.stage.input->Press({2, 0});
    board.stage.input->Press({1, 4});
    board.Run(2.5f);
    ASSERT_TRUE(locked.CanUse());
    board.stage.input->Press({3, 4});
    ASSERT_EQ(board.stage.holder->SelectingScrew, &locked);
    board.stage.undo->Undo();  // the selection is left as it was, but the screw is locked again
    ASSERT_FALSE(locked.CanUse());
    // The undo also put the right screw back, which leaves the hole at (1, 4) empty again. It is
    // the lock, not a filled hole, that refuses this move.
    board.stage.input->Press({1, 4});
    EXPECT_FALSE(locked.Travelling());
    board.Run(0.3f);
    EXPECT_NEAR((locked.XYPosition() - Vec2{3, 4}).Length(), 0, 1e-5f);
    EXPECT_FALSE(board.stage.holder->SelectingScrew);
}

TEST(BoardKeys, AnUndoToAMomentTheScrewWasFreeLetsTheFlyingKeyArrive) {
    KeyFixture board;
    Screw& locked = board.Locked();
    board.stage.input->Press({2, 0});
    board.stage.input->Press({1, 4});
    for (int frame = 0; frame < 120 && !locked.CanUse(); ++frame) board.world.Step(kStep);
    ASSERT_TRUE(locked.CanUse());
    board.Run(0.3f);
    // This snapshot already holds a freed screw, so the undo must leave the flight running where
    // an undo to the locked state cancels it.
    board.stage.undo->SaveCurrentState();  // a move while the key flies, then its undo
    board.stage.undo->Undo();
    EXPECT_TRUE(locked.CanUse());
    EXPECT_TRUE(board.Key().GetNode().ActiveSelf()) << "still on its way";
    EXPECT_TRUE(locked.lockspr->GetNode().ActiveSelf()) << "the lock waits for its key";
    board.Run(1.8f);
    EXPECT_FALSE(board.Key().GetNode().ActiveSelf());
    EXPECT_FALSE(locked.lockspr->GetNode().ActiveSelf()) << "and lets go when it arrives";
}

}  // namespace
}  // namespace cv::test

namespace cv::test {
namespace {

TEST(BoardBombs, ABombKnocksOutTheScrewsOfThePlateItStrikesAndIsGone) {
    BoardFixture board;
    LevelData layout;
    layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0}),
                         Plate(ShapeType::SQUARE_2X2, PhysicalLayer::Layer_2, {0, 3})};
    layout.screwDatas = {ScrewAt({-2, 0}), ScrewAt({2, 0}), ScrewAt({3.5f, 5})};
    board.level->SetLevelData(layout);
    board.stage.holder->Initialize();
    Shape& bar = *board.level->shapes[0];
    Shape& square = *board.level->shapes[1];
    // The square at y = 3 has no screw through it and lies on another layer than the bar. It
    // falls, and carries the bomb, 0.6 below its middle, down onto the bar.
    BoomBrennic& boom = square.AddBoom({0, -0.6f}, {});
    square.FetchBombData();
    ASSERT_EQ(square.booms.size(), 1u);
    board.Run(1.5f);
    EXPECT_FALSE(boom.GetNode().ActiveSelf()) << "spent at its first plate";
    // Both screws go although the bomb lands between them: the strike opens a short window in
    // which the plate knocks out the screws it touches.
    EXPECT_FALSE(board.level->screws[0]->GetNode().ActiveSelf());
    EXPECT_FALSE(board.level->screws[1]->GetNode().ActiveSelf());
    EXPECT_TRUE(board.level->screws[2]->GetNode().ActiveSelf()) << "a screw the bar never touched stays";
    EXPECT_FALSE(bar.canRemoveScrew) << "the window closes after half a second";
    board.Run(2);
    EXPECT_FALSE(bar.GetNode().ActiveSelf()) << "the bar fell";
}

}  // namespace
}  // namespace cv::test
