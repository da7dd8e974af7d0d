/*
 * Finds the world's one shared set of board links and uses its effect pool to show a timed effect
 * at a board point.
 */
#include "gameplay/board/board_links.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "gameplay/board/two_dimension_object.h"

namespace cv {

BoardLinks& BoardLinks::Of(World& world) {
    return world.Statics<BoardLinks>();
}

void BoardLinks::PlayEffect(World& world, GameplayEffectType type, Node& board, Vec2 at, float seconds) {
    BoardEffects* pool = Of(world).effects;
    if (!pool) return;
    Node* effect = pool->GetEffect(type, nullptr);
    if (!effect) return;
    // Effects are placed in canvas space, so the board point is converted first.
    effect->SetWorldPosition(BoardToCanvas(board).Apply(at));
    pool->ReturnToPool(*effect, type, seconds);
}

}  // namespace cv
