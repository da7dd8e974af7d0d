/*
 * Runs a small board through screw moves, undos and effect requests, and checks the state left
 * behind. In the undo tests a bar hangs on two screws; presses move screws to free holes, each
 * move leaves a snapshot, and undoing takes the snapshots back newest first. Time passes only when
 * a test calls Run, so what is checked before it is a screw still in travel. The effect tests work
 * on the pool that belongs to the same board stage.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/anim/particle_emitter.h"

namespace cv::test {
namespace {

// Keeps the reported values in order, so a test can check how often the undo button's state was
// sent as well as its last value.
struct Usability : BoosterUsability {
    void SetUndoUsable(bool usable) override { calls.push_back(usable); }
    std::vector<bool> calls;
};

struct UndoFixture : BoardFixture {
    Usability usability;
    // Can be bound here because the base fixture, and with it the stage, is constructed before
    // this member.
    UndoManager& undo = *stage.undo;

    UndoFixture() {
        BoardLinks::Of(world).boosters = &usability;
        LevelData layout;
        layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0})};
        layout.screwDatas = {ScrewAt({-2, 0}), ScrewAt({2, 0})};
        layout.holeDatas = {HoleAt({-1, 4}, HoleType::Shallow, PhysicalLayer::Layer_0),
                            HoleAt({1, 4}, HoleType::Shallow, PhysicalLayer::Layer_0)};
        level->SetLevelData(layout);
        stage.holder->Initialize();
        Run(0.5f);
    }
    // The first press picks the screw up and the second sends it to the hole. No time runs here,
    // so the screw is still travelling on return.
    void Move(Vec2 from, Vec2 to) {
        stage.input->Press(from);
        stage.input->Press(to);
    }
    Shape& Bar() { return *level->shapes[0]; }
    Screw& ScrewNo(int i) { return *level->screws[static_cast<size_t>(i)]; }
};

TEST(BoardUndo, AnUndoRestoresEverythingItsSnapshotHeld) {
    UndoFixture board;
    board.Run(0.3f);
    // Taken after the board has settled and before any move, so it is what two undos must bring
    // back.
    ShapeRealtimeData before = board.Bar().TakeRealtimeData();
    board.Move({2, 0}, {1, 4});
    ASSERT_EQ(board.undo.UndoCount(), 1);
    board.Run(1);
    board.Move({-2, 0}, {-1, 4});
    ASSERT_EQ(board.undo.UndoCount(), 2);
    board.Run(3);
    ASSERT_FALSE(board.Bar().GetNode().ActiveSelf()) << "the bar has fallen out";

    board.undo.Undo();
    EXPECT_TRUE(board.Bar().GetNode().ActiveSelf()) << "a fallen plate comes back";
    EXPECT_NEAR((board.ScrewNo(0).XYPosition() - Vec2{-2, 0}).Length(), 0, 1e-5f);
    // Snapshots come off newest first: the undo before this returned screw 0, this one returns
    // screw 1 and empties the stack.
    board.undo.Undo();
    EXPECT_EQ(board.undo.UndoCount(), 0);
    EXPECT_NEAR((board.ScrewNo(1).XYPosition() - Vec2{2, 0}).Length(), 0, 1e-5f);
    ShapeRealtimeData after = board.Bar().TakeRealtimeData();
    EXPECT_EQ(after.active, before.active);
    EXPECT_NEAR(after.position.x, before.position.x, 1e-5f);
    EXPECT_NEAR(after.position.y, before.position.y, 1e-5f);
    EXPECT_NEAR(after.angle.z, before.angle.z, 1e-4f);
    EXPECT_NEAR((after.velocity - before.velocity).Length(), 0, 1e-5f);
    EXPECT_NEAR(after.angularVelocity, before.angularVelocity, 1e-4f);
    // Both screws hold it again: it stays.
    board.Run(2);
    EXPECT_NEAR(board.Bar().body->PhysicsBody()->CurrentPose().position.y, 0, 0.06f);
    // Two moves and two undos give three reports, not four, and the last is false because the
    // count has reached 0.
    EXPECT_EQ(board.usability.calls, (std::vector<bool>{true, true, false}));

    board.undo.Undo();  // nothing left: only a warning
    EXPECT_EQ(board.usability.calls.size(), 3u);
}

TEST(BoardUndo, AnUndoDuringATravelCancelsItAndBringsRemovedScrewsBack) {
    UndoFixture board;
    board.Move({2, 0}, {1, 4});
    ASSERT_TRUE(board.ScrewNo(1).Travelling());
    board.undo.Undo();
    EXPECT_FALSE(board.ScrewNo(1).Travelling());
    // Checked before any time runs, so it is the undo itself, not a landing, that leaves clicking
    // allowed.
    EXPECT_TRUE(BoardLinks::Of(board.world).isCanClick);
    board.Run(0.3f);
    EXPECT_NEAR((board.ScrewNo(1).XYPosition() - Vec2{2, 0}).Length(), 0, 1e-5f) << "the travel never lands";

    // An undo leaves the selection as it was: the first tap only clears it.
    EXPECT_EQ(board.stage.holder->SelectingScrew, &board.ScrewNo(1));
    // Without this press, the first tap of Move would only clear the selection, its second would
    // find no screw up, and no snapshot would be counted below.
    board.stage.input->Press({2, 0});
    board.Move({2, 0}, {1, 4});
    board.Run(0.3f);
    ASSERT_EQ(board.undo.UndoCount(), 1);
    // While this is set, a press takes the screw off the board instead of picking it up.
    board.stage.holder->IsRemovingScrew = true;
    board.stage.input->Press({-2, 0});
    board.stage.holder->IsRemovingScrew = false;
    ASSERT_FALSE(board.ScrewNo(0).GetNode().ActiveSelf());
    board.undo.Undo();
    EXPECT_TRUE(board.ScrewNo(0).GetNode().ActiveSelf()) << "the removal is undone with the move before it";
    EXPECT_EQ(board.ScrewNo(0).display->sortingOrder, 100);
}

TEST(BoardEffects, ThePoolReusesEffectsOldestFirst) {
    BoardFixture board;
    PoolEffectManager& pool = *board.stage.effects;
    Node& holder = board.world.Root().AddChild("holder");
    Node* first = pool.GetEffect(GameplayEffectType::shapeHit, &holder);
    Node* second = pool.GetEffect(GameplayEffectType::shapeHit, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->Parent(), &holder);
    EXPECT_EQ(second->Parent(), &pool.GetNode());
    pool.ReturnToPool(*first, GameplayEffectType::shapeHit);
    // The delay puts this one behind the first in the queue, and the two takes after the wait rely
    // on that order.
    pool.ReturnToPool(*second, GameplayEffectType::shapeHit, 0.5f);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf()) << "not before its delay";
    board.Run(0.6f);
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(pool.GetEffect(GameplayEffectType::shapeHit, nullptr), first);
    EXPECT_EQ(pool.GetEffect(GameplayEffectType::shapeHit, nullptr), second);
    EXPECT_TRUE(first->ActiveSelf());
    // A kind never taken is not the pool's: it stays where it is.
    Node& stray = holder.AddChild("stray");
    pool.ReturnToPool(stray, GameplayEffectType::boomEfx);
    EXPECT_EQ(stray.Parent(), &holder);
    EXPECT_TRUE(stray.ActiveSelf());
}

bool Playing(const Node& effect) {
    std::vector<ParticleEmitter*> emitters;
    effect.GetInChildren(emitters);
    // An effect without emitters counts as not playing; otherwise the loop would have nothing to
    // refuse and return true.
    if (emitters.empty()) return false;
    for (ParticleEmitter* emitter : emitters)
        if (!emitter->Emitting()) return false;
    return true;
}

TEST(BoardEffects, AFreshEffectPlaysAsAReusedOneDoesAndTheCollectBurstRemovesItself) {
    BoardFixture board;
    PoolEffectManager& pool = *board.stage.effects;
    for (GameplayEffectType type :
         {GameplayEffectType::clickScrew, GameplayEffectType::shapeHit, GameplayEffectType::shapeCollect,
          GameplayEffectType::boomEfx, GameplayEffectType::sparkle}) {
        SCOPED_TRACE(static_cast<int>(type));
        Node* effect = pool.GetEffect(type, nullptr);
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(Playing(*effect)) << "the first of its kind plays too";
    }
    // Held through a Ref, which turns empty when the node is destroyed; a plain pointer could not
    // be tested after that.
    Ref<Node> burst = pool.GetEffect(GameplayEffectType::shapeCollect, nullptr);
    board.Run(2);
    EXPECT_FALSE(burst) << "nobody gives it back: it goes once it has played";
    Node* spark = pool.GetEffect(GameplayEffectType::clickScrew, nullptr);
    board.Run(2);
    EXPECT_TRUE(spark->ActiveSelf()) << "an effect that is given back stays until it is";
}

}  // namespace
}  // namespace cv::test
