#include "gameplay/board/board_links.h"

#include "engine/scene/world.h"

namespace cv {

BoardLinks& BoardLinks::Of(World& world) {
    return world.Statics<BoardLinks>();
}

}  // namespace cv
