#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {

Component::~Component() {
    MarkDead();
}

World& Component::GetWorld() const {
    return node_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!node_->ActiveInHierarchy() || destroying_) return;
    if (enabled) {
        node_->ActivateComponent(*this);
    } else {
        node_->DeactivateComponent(*this);
    }
}

void Component::Destroy() {
    if (destroying_) return;
    destroying_ = true;
    node_->world_->QueueDestroy(*this);
}

RoutineHandle Component::Start(Routine routine) {
    // Routines stop when their host goes inactive, so an inactive one cannot take any. One whose node
    // is waking (its subtree is live, its own hooks have not run yet) can.
    if (!active_ && !(enabled_ && !destroying_ && node_->ActiveInHierarchy()))
        throw std::logic_error(fmt::format("{} is inactive and cannot start a routine", node_->Path()));
    World& world = GetWorld();
    if (slots_[kRoutineHostList] < 0) world.Register(*this, kRoutineHostList);
    return routines_.Start(std::move(routine), typeid(*this).name());
}

}  // namespace cv
