#pragma once
#include <functional>
#include <string>

namespace cv {

class World;

// The local player as the event rows show it: the profile's name, avatar, frame and the index of its
// country in the profile catalogue (-1 when the catalogue lacks it).
struct EventPlayerInfo {
    std::string name;
    int ava = 0;
    int frame = 0;
    int flag = -1;
};

// What the live events read of the player's profile, connected by app/ per run. Unconnected, the
// player's row is nameless with the first pictures, and the opponents take the first pictures too.
struct EventLinks {
    std::function<EventPlayerInfo()> player;
    // How many avatars, frames and flags the profile catalogue holds.
    std::function<int()> totalAva;
    std::function<int()> totalFrame;
    std::function<int()> totalFlag;

    static EventLinks& Of(World& world);
    static EventLinks& Current();

    EventPlayerInfo Player() const { return player ? player() : EventPlayerInfo{}; }
    static int Count(const std::function<int()>& link) { return link ? link() : 1; }
};

}  // namespace cv
