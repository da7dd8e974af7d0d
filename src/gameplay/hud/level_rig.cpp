/*
 * Looks up rig data by name and adds the rig and its graphic to a node, turning a missing or
 * unreadable rig into a logged null that callers must check.
 */
#include "gameplay/hud/level_rig.h"

#include <exception>

#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"LevelRig"};
}

Rig* AttachLevelRig(Node& node, std::string_view name) {
    // A node that already has a rig gets that one back, whatever name is asked for.
    if (Rig* rig = node.Get<Rig>()) return rig;
    try {
        auto data = RigLibrary::Of(World::Current()).Get(name);
        if (!data) {
            kLog.Error("no rig '{}'", name);
            return nullptr;
        }
        Rig& rig = node.Add<Rig>(std::move(data));
        node.Add<RigGraphic>();
        return &rig;
    } catch (const std::exception& e) {
        kLog.Error("the rig '{}' cannot be used: {}", name, e.what());
        return nullptr;
    }
}

}  // namespace cv
