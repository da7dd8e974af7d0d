#pragma once
#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace cv {

class Rig;

// The prize chest of the event windows: it drops in ("start"), waits bobbing ("idle"), bursts open
// ("open") and glows open ("end"). Its skins are the chests of Zarezo Rov ("purple", "red", "blue",
// "normal"), of Dive Zozi and the race ("bolt", "gold", "metal", "wood"), of Zerevu Devi ("mystical") and of
// Ror Izev ("rise"); the rig is data/rigs/event_chest.
class EventChest : public Component {
public:
    static constexpr std::string_view kRig = "event_chest";

    Rig* rig = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;
    // Finds or makes the rig; false when it cannot be had.
    bool Bind();

    // An unknown skin is logged and keeps the one shown.
    void SetSkin(std::string_view skin);
    // Drops in, then waits.
    void PlayStart();
    // Bursts open, then glows; `opened` runs once, when the burst has played to its end.
    void PlayOpen(const std::function<void()>& opened);

    // The skins by final rank.
    static std::string_view GoldenCupSkin(int rank);
    static std::string_view BoltRushSkin(int rank);
};

}  // namespace cv
