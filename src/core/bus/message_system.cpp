/*
 * Finds the message tables in the running world and adds up the listeners they hold.
 */
#include "core/bus/message_system.h"

#include "engine/scene/world.h"

namespace cv {

MessageSystem::Tables& MessageSystem::State() { return World::Current().Statics<Tables>(); }

size_t MessageSystem::ListenerCount() {
    World* world = World::TryCurrent();
    // With no world running there are no tables to count.
    if (!world) return 0;
    size_t count = 0;
    for (const Table& table : world->Statics<Tables>().byArity)
        for (const auto& [key, entry] : table) count += entry.count;
    return count;
}

}  // namespace cv
