/*
 * Supplies the widgets' local time from a clock kept in the current world's statics, creating a
 * system clock on first need.
 */
#include "core/widgets/widget_clock.h"

#include "engine/scene/world.h"

namespace cv {
namespace {

struct ClockStatics {
    // Not owned, so it must outlive its use; setting null brings back the system clock.
    const Clock* clock = nullptr;
    std::unique_ptr<SystemClock> system;
};

}  // namespace

LocalTime WidgetsNow() {
    auto& statics = World::Current().Statics<ClockStatics>();
    if (statics.clock) return statics.clock->LocalNow();
    if (!statics.system) statics.system = std::make_unique<SystemClock>();
    return statics.system->LocalNow();
}

void SetWidgetsClock(const Clock* clock) {
    World::Current().Statics<ClockStatics>().clock = clock;
}

}  // namespace cv
