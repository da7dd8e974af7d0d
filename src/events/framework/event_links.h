#pragma once
#include <functional>
#include <string>

namespace cv {

class World;

// What the live events read of the floors beside them, connected by app/ per run: the local player's
// name for their rows. Unconnected, the player's row has no name.
struct EventLinks {
    std::function<std::string()> playerName;

    static EventLinks& Of(World& world);
    static EventLinks& Current();
};

}  // namespace cv
