#include "gameplay/flow/flow_links.h"

#include "engine/scene/world.h"

namespace cv {

FlowLinks& FlowLinks::Of(World& world) {
    return world.Statics<FlowLinks>();
}

FlowLinks& FlowLinks::Current() {
    return Of(World::Current());
}

}  // namespace cv
