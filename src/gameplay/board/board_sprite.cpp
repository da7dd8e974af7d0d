/*
 * Looks up a sprite by name and draws it as a quad sized in board units, with its pivot on the
 * node's origin.
 */
#include "gameplay/board/board_sprite.h"

#include "engine/assets/asset_store.h"
#include "gameplay/board/board_physics.h"

namespace cv {

void BoardSprite::SetSprite(const std::string& name) {
    spriteName_ = name;
    AssetStore* store = AssetStore::Find();
    frame_ = store ? store->TrySprite(name) : nullptr;
}

void BoardSprite::ClearSprite() {
    spriteName_.clear();
    frame_ = nullptr;
}

Vec2 BoardSprite::SpriteSize() const {
    return frame_ ? frame_->size / kBoardPixelsPerUnit : Vec2{};
}

Rect BoardSprite::Bounds() const {
    Vec2 size = SpriteSize();
    // For a 2 x 1 sprite with pivot (0.5, 0.25), x starts at -1 and y at -0.75, so the top edge is
    // at 0.25.
    Vec2 pivot = frame_ ? frame_->pivot : Vec2{0.5f, 0.5f};
    // The pivot is measured from the top left; board space has y up.
    return {-size.x * pivot.x, -size.y * (1 - pivot.y), size.x, size.y};
}

void BoardSprite::Draw(DrawList& list, const DrawState& state) const {
    if (!frame_) return;
    Rect r = Bounds();
    const Affine& m = state.matrix;
    // Corners run clockwise from the top left; with y up, r.y + r.h is the top edge.
    Vec2 corners[4] = {m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x + r.w, r.y}),
                       m.Apply({r.x, r.y})};
    list.AddQuad(frame_->texture, corners, frame_->uv, color.WithAlpha(color.a * state.alpha), blend);
}

bool BoardSprite::HitTest(Vec2 local) const {
    return frame_ && Bounds().Contains(local);
}

}  // namespace cv
