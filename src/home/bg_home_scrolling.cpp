#include "home/bg_home_scrolling.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace cv {

void BGHomScrolling::OnCreated() {
    if (!meshRenderer) meshRenderer = GetNode().Get<Image>();
    rest_ = GetNode().position;
}

void BGHomScrolling::OnLateUpdate(float dt) {
    if (!meshRenderer) return;
    offset.x = std::fmod(offset.x + speed * dt, 1.f);
    offset.y = std::fmod(offset.y + speed * dt, 1.f);
    // The image is one tile larger than the screen each way; sliding it by less than a tile shows the
    // same pattern shifted, as a texture offset would.
    if (!meshRenderer->sprite) return;
    float ppu = meshRenderer->pixelsPerUnit > 0 ? meshRenderer->pixelsPerUnit : 1;
    Vec2 tile = meshRenderer->sprite->size / ppu;
    GetNode().position = {rest_.x - offset.x * tile.x, rest_.y - offset.y * tile.y};
}

}  // namespace cv
