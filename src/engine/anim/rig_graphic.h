#pragma once
#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/anim/rig.h"
#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace cv {

class World;

// Finds a baked sprite by name; null when there is none.
using SpriteLookup = std::function<const SpriteFrame*(std::string_view)>;

// Draws the pose of the Rig on the same node: each slot's sprite, in slot order, centred on its pivot
// at the bone, tinted by the graphic's colour and the slot's. The rig's origin is the node's origin (its pivot).
class RigGraphic : public Graphic {
public:
    // Where sprites come from; when empty, the lookup the app set for the world.
    SpriteLookup lookup;

    static void SetDefaultLookup(World& world, SpriteLookup lookup);

    void Draw(DrawList& list, const DrawState& state) const override;
    bool HitTest(Vec2 local) const override;

private:
    const SpriteFrame* Frame(const RigAttachment& attachment) const;

    // Filled as attachments are first drawn; a missing sprite is remembered as null and named once.
    mutable std::unordered_map<const RigAttachment*, const SpriteFrame*> frames_;
    mutable const Rig* framesOf_ = nullptr;
    mutable uint32_t framesVersion_ = 0;
};

}  // namespace cv
