#pragma once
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

struct BoardLinks {
    BoardEffects* effects = nullptr;
    StageCompletion* completion = nullptr;

    static BoardLinks& Of(World& world);
};

}  // namespace cv
