/*
 * Loads each rig on first request and shares it until ReleaseUnused drops it.
 */
#include "engine/anim/rig_library.h"

#include "engine/scene/world.h"

namespace cv {

RigLibrary& RigLibrary::Of(World& world) {
    return world.Statics<RigLibrary>();
}

std::shared_ptr<const RigData> RigLibrary::Get(std::string_view name) {
    std::string key(name);
    if (auto found = rigs_.find(key); found != rigs_.end()) return found->second;
    // Load throws before anything is stored, so a failed rig is tried again on the next call.
    auto data = RigData::Load(folder_ / "rigs" / (key + ".json"));
    rigs_.emplace(std::move(key), data);
    return data;
}

void RigLibrary::ReleaseUnused() {
    // A count of 1 means that only this map still holds the rig.
    std::erase_if(rigs_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace cv
