/*
 * Finds or builds the rig of a layout node, turning each failure into a null result that callers
 * test for.
 */
#include "events/ui/event_rig.h"

#include <exception>
#include <string>

#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"Events"};
}  // namespace

Rig* AttachEventRig(Node* node, std::string_view name) {
    // Lets callers pass a FindById result straight in.
    if (!node) return nullptr;
    // An existing rig wins whatever its name; `name` matters only when one has to be made.
    if (Rig* rig = node->Get<Rig>()) return rig;
    try {
        auto data = RigLibrary::Of(World::Current()).Get(std::string(name));
        if (!data) {
            kLog.Error("no rig '{}' for {}", name, node->source);
            return nullptr;
        }
        Rig& rig = node->Add<Rig>(std::move(data));
        // Added only beside a newly made rig; a node that came with one is left as it is.
        node->Add<RigGraphic>();
        return &rig;
    } catch (const std::exception& e) {
        kLog.Error("the rig '{}' cannot be used at {}: {}", name, node->source, e.what());
        return nullptr;
    }
}

}  // namespace cv
