/*
 * Draws a node's rectangle as one tinted quad, its corners put through the current matrix.
 */
#include "engine/ui/dimmer.h"

#include "engine/scene/node.h"

namespace cv {

Dimmer::Dimmer() {
    color = {0, 0, 0, 0.7f};
    raycastTarget = true;
}

void Dimmer::Draw(DrawList& list, const DrawState& state) const {
    Rect r = GetNode().LocalRect();
    Vec2 corners[4] = {state.matrix.Apply({r.x, r.y}), state.matrix.Apply({r.x + r.w, r.y}),
                       state.matrix.Apply({r.x + r.w, r.y + r.h}), state.matrix.Apply({r.x, r.y + r.h})};
    Color tint = color;
    // Inherited fades multiply in: the default 0.7 under a half-faded group draws at 0.35.
    tint.a *= state.alpha;
    // The middle of the white square, so its soft edge never shows.
    Rect uv = sprite ? Rect{sprite->uv.x + sprite->uv.w * 0.5f, sprite->uv.y + sprite->uv.h * 0.5f, 0, 0} : Rect{};
    // Without a sprite the quad gets a default texture id and an empty uv.
    list.AddQuad(sprite ? sprite->texture : TextureId{}, corners, uv, tint, blend);
}

}  // namespace cv
