/*
 * Draws a posed rig as one quad per visible slot and tests presses against the same shapes. Both
 * combine the bone matrix, the attachment's placement and the sprite's pivot, so a change to the
 * geometry in one must be made in the other. Draw fills the cache of sprite frames through Frame,
 * and HitTest only reads it.
 */
#include "engine/anim/rig_graphic.h"

#include <spdlog/spdlog.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

// A type of its own, because World::Statics picks its object by type.
struct DefaultSpriteLookup {
    SpriteLookup lookup;
};

// The attachment's own placement on its bone, then the sprite's pivot.
void Corners(const Affine& toCanvas, const RigAttachment& attachment, const SpriteFrame& frame, Vec2 (&out)[4]) {
    Affine m = toCanvas * Affine::Compose(attachment.position, attachment.rotation, attachment.scale);
    // The pivot is a fraction of the size: a 40 by 20 frame with pivot (0.5, 0.5) runs from (-20,
    // -10) to (20, 10).
    Vec2 min{-frame.pivot.x * frame.size.x, -frame.pivot.y * frame.size.y};
    Vec2 max = min + frame.size;
    out[0] = m.Apply(min);
    out[1] = m.Apply({max.x, min.y});
    out[2] = m.Apply(max);
    out[3] = m.Apply({min.x, max.y});
}

}  // namespace

void RigGraphic::SetDefaultLookup(World& world, SpriteLookup source) {
    world.Statics<DefaultSpriteLookup>().lookup = std::move(source);
}

// The cache key is the attachment's address, not its sprite name. A failed lookup is stored too,
// so the warning is not repeated on each draw.
const SpriteFrame* RigGraphic::Frame(const RigAttachment& attachment) const {
    auto found = frames_.find(&attachment);
    if (found != frames_.end()) return found->second;
    const SpriteLookup& source = lookup ? lookup : GetWorld().Statics<DefaultSpriteLookup>().lookup;
    const SpriteFrame* frame = source ? source(attachment.sprite) : nullptr;
    if (!frame) {
        const Rig* rig = GetNode().Get<Rig>();
        spdlog::warn("rig '{}' on {}: no sprite '{}'", rig && rig->HasData() ? rig->Data().name : "?", GetNode().Path(),
                     attachment.sprite);
    }
    frames_.emplace(&attachment, frame);
    return frame;
}

void RigGraphic::Draw(DrawList& list, const DrawState& state) const {
    const Rig* rig = GetNode().Get<Rig>();
    if (!rig || !rig->HasData()) return;
    const RigData& data = rig->Data();
    // The cached addresses belong to one version of one rig's data, so the cache is emptied when
    // either changes.
    if (framesOf_ != rig || framesVersion_ != rig->DataVersion()) {
        frames_.clear();
        framesOf_ = rig;
        framesVersion_ = rig->DataVersion();
    }
    const Affine& base = state.matrix;
    const auto& slots = rig->Slots();
    const auto& bones = rig->BoneMatrices();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Rig::SlotPose& slot = slots[i];
        if (!slot.shown) continue;
        const SpriteFrame* frame = Frame(*slot.shown);
        if (!frame) continue;
        Color tint = color * slot.color;
        tint.a *= state.alpha;
        // This comes after Frame, so a fully transparent part is still cached and can still be
        // hit.
        if (tint.a <= 0) continue;
        Vec2 corners[4];
        Corners(base * bones[static_cast<size_t>(data.slots[i].bone)], *slot.shown, *frame, corners);
        list.AddQuad(frame->texture, corners, frame->uv, tint, blend);
    }
}

bool RigGraphic::HitTest(Vec2 local) const {
    // Any drawn part takes the press; the node's rectangle would be too coarse for a tall rig.
    const Rig* rig = GetNode().Get<Rig>();
    if (!rig || !rig->HasData()) return Graphic::HitTest(local);
    // Only what has been drawn can be hit; before that, the node's rectangle stands in.
    if (framesOf_ != rig || framesVersion_ != rig->DataVersion()) return Graphic::HitTest(local);
    const RigData& data = rig->Data();
    const auto& slots = rig->Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].shown) continue;
        auto found = frames_.find(slots[i].shown);
        if (found == frames_.end() || !found->second) continue;
        const SpriteFrame& frame = *found->second;
        // The same transform as in Corners but without the canvas matrix, since the point is
        // already in the node's space.
        Affine m = rig->BoneMatrices()[static_cast<size_t>(data.slots[i].bone)] *
                   Affine::Compose(slots[i].shown->position, slots[i].shown->rotation, slots[i].shown->scale);
        // Moving the point into the sprite's space lets a plain rectangle test work for turned and
        // scaled parts.
        Vec2 p = m.Inverse().Apply(local);
        Vec2 min{-frame.pivot.x * frame.size.x, -frame.pivot.y * frame.size.y};
        if (Rect{min.x, min.y, frame.size.x, frame.size.y}.Contains(p)) return true;
    }
    return false;
}

}  // namespace cv
