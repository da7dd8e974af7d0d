/*
 * Plays the chest's clips on its rig and turns the rig's completion signal into the `opened`
 * callback. Each playing method binds the rig first and disconnects the listener of an earlier
 * opening. Rig exceptions are logged, not passed on, and PlayOpen calls `opened` even when nothing
 * can be played, so the caller's flow never hangs on the animation.
 */
#include "events/ui/event_chest.h"

#include <exception>
#include <string>

#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "events/ui/event_rig.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"Events"};
}  // namespace

void EventChest::OnCreated() {
    Bind();
}

bool EventChest::Bind() {
    // A window may dress its chest while it is still hidden, before this component has been created.
    if (!rig) rig = AttachEventRig(&GetNode(), kRig);
    return rig != nullptr;
}

void EventChest::OnDestroyed() {
    if (rig) rig->onComplete.Disconnect(*this);
}

void EventChest::SetSkin(std::string_view skin) {
    if (!Bind()) return;
    try {
        rig->SetSkin(skin);
    } catch (const std::exception& e) {
        kLog.Error("chest skin '{}': {}", skin, e.what());
    }
}

void EventChest::PlayStart() {
    if (!Bind()) return;
    // A listener left from an unfinished opening would otherwise stay connected through the new
    // drop.
    rig->onComplete.Disconnect(*this);
    try {
        rig->SetAnimation(0, "start", false, 0);
        // Queued behind "start" and looped, so the chest idles until PlayOpen replaces it.
        rig->AddAnimation(0, "idle", true);
    } catch (const std::exception& e) {
        kLog.Error("the chest cannot drop in: {}", e.what());
    }
}

void EventChest::PlayOpen(const std::function<void()>& opened) {
    if (!Bind()) {
        // Runs inside this call, so the caller's state must be ready before it asks for the
        // opening.
        if (opened) opened();
        return;
    }
    rig->onComplete.Disconnect(*this);
    rig->onComplete.Connect(*this, [this, opened](int track, std::string_view clip) {
        // The signal also reports other clips, such as the looping "end"; only the burst on track
        // 0 counts.
        if (track != 0 || clip != "open") return;
        rig->onComplete.Disconnect(*this);
        if (opened) opened();
    });
    try {
        rig->SetAnimation(0, "open", false, 0);
        rig->AddAnimation(0, "end", true);
    } catch (const std::exception& e) {
        // The window waits for the burst to let the player go on: without it, it goes on at once.
        kLog.Error("the chest cannot open: {}", e.what());
        rig->onComplete.Disconnect(*this);
        if (opened) opened();
    }
}

// Ranks outside 1 to 3 share the plain chest: 2 gives "red", while 4 and 0 both give "normal".
std::string_view EventChest::GoldenCupSkin(int rank) {
    switch (rank) {
        case 1:
            return "purple";
        case 2:
            return "red";
        case 3:
            return "blue";
        default:
            return "normal";
    }
}

// Works the same way with its own set: 1 gives "bolt", 4 gives "wood".
std::string_view EventChest::BoltRushSkin(int rank) {
    switch (rank) {
        case 1:
            return "bolt";
        case 2:
            return "gold";
        case 3:
            return "metal";
        default:
            return "wood";
    }
}

}  // namespace cv
