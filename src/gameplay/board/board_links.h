#pragma once
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace cv {

class Node;
class World;

// The pooled board effects, in this order.
enum class GameplayEffectType {
    clickScrew = 0,
    shapeHit = 1,
    addMoreIcon = 2,
    shapeCollect = 3,
    boomEfx = 4,
    sparkle = 5
};

// Where the board pieces reach what sits above them: the effect pool and the stage that asks whether a
// stage is cleared. The gameplay scene connects them; with nothing connected a piece goes on at once
// (no effect is shown, nothing is asked).
class BoardEffects {
public:
    virtual ~BoardEffects() = default;
    // An active effect under the parent (the pool's own node when null), or null.
    virtual Node* GetEffect(GameplayEffectType type, Node* parent) = 0;
    virtual void ReturnToPool(Node& effect, GameplayEffectType type, float delay = 0) = 0;
};

class StageCompletion {
public:
    virtual ~StageCompletion() = default;
    // A plate has left the board.
    virtual void CheckLevelCompleted() = 0;
};

// The level flow: the stage is cleared.
class StageFlow {
public:
    virtual ~StageFlow() = default;
    virtual void LevelCompleted() = 0;
};

// The undo history: a whole-board snapshot is taken before every move.
class BoardUndo {
public:
    virtual ~BoardUndo() = default;
    virtual void SaveCurrentState() = 0;
};

// The booster bar: whether the Undo booster can be used (it greys out with nothing to undo).
class BoosterUsability {
public:
    virtual ~BoosterUsability() = default;
    virtual void SetUndoUsable(bool usable) = 0;
};

// The screw-collecting event: it counts pins, and while it runs a collected screw flies to its icon.
class ScrewQuest {
public:
    virtual ~ScrewQuest() = default;
    virtual void UpdatePin(int pins) = 0;
    // Unlocked and started.
    virtual bool IsRunning() const = 0;
    // A screw collected at this canvas point.
    virtual void Collect(Vec2 canvasPoint) = 0;
};

struct BoardLinks {
    BoardEffects* effects = nullptr;
    StageCompletion* completion = nullptr;
    StageFlow* flow = nullptr;
    BoardUndo* undo = nullptr;
    BoosterUsability* boosters = nullptr;
    ScrewQuest* screwQuest = nullptr;
    // The stage controller's tap gate (IsCanClick): false only while a screw travels.
    bool isCanClick = true;

    // Takes an effect of that kind at a board point and gives it back after `seconds`; nothing without a
    // pool.
    static void PlayEffect(World& world, GameplayEffectType type, Node& board, Vec2 at, float seconds);

    static BoardLinks& Of(World& world);
};

}  // namespace cv
