#pragma once
#include <array>

#include "engine/scene/ref.h"

namespace cv {

class LiveEventManager;
class World;

// The scheduler's event ids.
enum class EventId : int {
    Empty = 0,
    SkyRace = 1,  // Zez Avez
    TreasureHunt = 2,
    GoldenCup = 3,  // Zarezo Rov
    BoltRush = 4,   // Dive Zozi
    PumpkinParty = 5,
    MysticBrew = 6,  // Zerevu Devi
    SkyRise = 7,     // Ror Izev
    ScrewQuest = 8,  // Revez Ovede
    ChristmasParty = 9,
};

// The live-event managers of this run by id, for the scheduler: each registers itself when it is made
// (the party under both of its ids). A manager that has gone reads as none.
struct EventRegistry {
    static constexpr int kIds = 10;
    std::array<Ref<LiveEventManager>, kIds> managers;

    static EventRegistry& Of(World& world);
    void Register(EventId id, LiveEventManager& manager);
    LiveEventManager* Get(int id) const;
};

}  // namespace cv
