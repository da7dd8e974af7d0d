/*
 * Keeps one HomeSelectMode per World in a static slot, which Instance reads; it gives null without
 * one.
 */
#include "home/bottom/home_select_mode.h"

#include "engine/scene/world.h"

namespace cv {

namespace {
struct SelectModeSlot {
    Ref<HomeSelectMode> instance;
};
}  // namespace

HomeSelectMode* HomeSelectMode::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<SelectModeSlot>().instance.TryGet() : nullptr;
}

void HomeSelectMode::OnCreated() {
    GetWorld().Statics<SelectModeSlot>().instance = Ref<HomeSelectMode>(this);
}

void HomeSelectMode::OnDestroyed() {
    auto& slot = GetWorld().Statics<SelectModeSlot>();
    // Only the registered component clears the slot, so an older one can't remove its successor.
    if (slot.instance == this) slot.instance.Reset();
}

}  // namespace cv
