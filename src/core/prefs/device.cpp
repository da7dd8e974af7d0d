#include "core/prefs/device.h"

#include <stdexcept>

#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/random.h"

namespace cv {

namespace {
constexpr LogTag kLog{"analytics"};

// Held in the world's statics, so repeated calls continue one sequence instead of restarting from
// the seed.
struct FallbackRandom {
    Random source{1};
};
}  // namespace

Device& Device::Of(World& world) {
    return world.Statics<Device>();
}

Preferences& Device::Prefs() {
    Device& device = Of(World::Current());
    if (!device.preferences) throw std::logic_error("no preference store is set for this run");
    return *device.preferences;
}

const Clock& Device::Time() {
    Device& device = Of(World::Current());
    if (!device.clock) throw std::logic_error("no clock is set for this run");
    return *device.clock;
}

Random& Device::Rand() {
    World& world = World::Current();
    Device& device = Of(world);
    return device.random ? *device.random : world.Statics<FallbackRandom>().source;
}

void Device::LogEvent(std::string_view name) {
    Device& device = Of(World::Current());
    kLog.Info("event {}", name);
    if (device.logEvent) device.logEvent(name);
}

}  // namespace cv
