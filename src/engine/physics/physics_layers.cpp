/*
 * Names layers and edits the symmetric table of collision masks. Layer numbers are clamped to
 * 0..31 rather than rejected, and each SetCollision raises the version that a PhysicsWorld
 * compares before a step, to refilter the contacts it already has.
 */
#include "engine/physics/physics_layers.h"

#include "engine/scene/world.h"

namespace cv {

PhysicsLayers& PhysicsLayers::Of(World& world) {
    return world.Statics<PhysicsLayers>();
}

void PhysicsLayers::SetName(int layer, std::string name) {
    names_[Clamp(layer)] = std::move(name);
}

int PhysicsLayers::Find(std::string_view name) const {
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names_[layer] == name) return layer;
    return -1;
}

uint32_t PhysicsLayers::Mask(std::initializer_list<std::string_view> layerNames) const {
    uint32_t mask = 0;
    for (std::string_view name : layerNames)
        if (int layer = Find(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    a = Clamp(a);
    b = Clamp(b);
    if (collide) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        // Both directions are cleared so that Collide(a, b) equals Collide(b, a): for layers 1 and
        // 3, bit 3 of masks_[1] and bit 1 of masks_[3].
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
    ++version_;
}

}  // namespace cv
