/*
 * Builds the event parts of the home screen from a table of slots, each naming a layout, a place,
 * a behaviour and a fly-in spot. Register attaches an event's code to its layout, and Fill later
 * instantiates the layouts and runs those behaviours. The order matters: a slot filled before its
 * registration stands without behaviour. FlySpotPin then keeps a fly-in spot centred on the node
 * made for its slot.
 */
#include "events/ui/event_slots.h"

#include <exception>
#include <filesystem>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"Events"};

// Held in the world's statics, so behaviours registered in one world don't reach another.
struct SlotStatics {
    EventSlots slots{EventSlots{EventSlots::Defaults()}};
};
}  // namespace

EventSlots& EventSlots::Of(World& world) {
    return world.Statics<SlotStatics>().slots;
}

EventSlots& EventSlots::Current() {
    return Of(World::Current());
}

// The order here is the order Fill builds in. An empty place means the screen itself, and an empty
// last field means no fly-in spot.
std::vector<EventSlots::Slot> EventSlots::Defaults() {
    return {
        {"events/golden_cup/button", "left-col", {}, "fly-golden-cup"},
        {"events/bolt_rush/button", "left-col", {}, "fly-bolt-rush"},
        {"events/race/button", "left-col", {}, "fly-race"},
        {"events/race/home_icon", "left-col", {}, ""},
        {"events/treasure_hunt/button", "left-col", {}, ""},
        {"events/mystic_brew/button", "left-col", {}, "fly-mystic-brew"},
        {"events/quest_pin/bar", "right-col", {}, ""},
        {"events/party/button", "right-col", {}, "fly-pumpkin"},
        {"events/sky_rise/button", "right-col", {}, "fly-sky-rise"},
        {"events/golden_cup/popup", "", {}, ""},
        {"events/bolt_rush/popup", "", {}, ""},
        {"events/race/intro", "", {}, ""},
        {"events/race/panel", "", {}, ""},
        {"events/treasure_hunt/popup", "", {}, ""},
        {"events/quest_pin/panel", "", {}, ""},
        {"events/party/popup", "", {}, ""},
        {"events/mystic_brew/popup", "", {}, ""},
        {"events/sky_rise/panel", "", {}, ""},
    };
}

void EventSlots::Register(std::string_view layout, Behaviour behaviour) {
    // The first slot with this layout takes the behaviour, and registering again replaces it. An
    // unknown layout is logged and adds no slot.
    for (Slot& slot : slots)
        if (slot.layout == layout) {
            slot.behaviour = std::move(behaviour);
            return;
        }
    kLog.Error("no home slot takes the layout '{}'", layout);
}

std::vector<Node*> EventSlots::Fill(Node& screen) const {
    std::vector<Node*> made;
    for (const Slot& slot : slots) {
        Node* place = slot.place.empty() ? &screen : screen.FindById(slot.place);
        if (!place) {
            kLog.Error("the home screen has no place '{}' for {}", slot.place, slot.layout);
            continue;
        }
        // "events/race/button" becomes layouts/events/race/button.xml under the data root. A
        // missing file costs only that slot a warning.
        std::filesystem::path file = Layouts::DataRoot() / "layouts" / (slot.layout + ".xml");
        if (!std::filesystem::exists(file)) {
            kLog.Warn("no layout {}: its home slot stays empty", slot.layout);
            continue;
        }
        // Declared outside the try so the handler can remove a node whose set-up failed halfway;
        // it is still null if the instantiation itself threw.
        Node* node = nullptr;
        try {
            node = &Layouts::Instantiate(slot.layout, *place);
            if (slot.behaviour)
                slot.behaviour(*node);
            else
                kLog.Warn("the layout {} has no behaviour registered: it stands still", slot.layout);
            // Reached only when the behaviour hasn't thrown, so callers don't get a node whose
            // behaviour failed.
            made.push_back(node);
            if (!slot.flySpot.empty()) {
                if (Node* spot = screen.FindById(slot.flySpot))
                    node->Add<FlySpotPin>().spot = Ref<Node>(spot);
                else
                    kLog.Warn("the home screen has no fly-in spot '{}' for {}", slot.flySpot, slot.layout);
            }
        } catch (const std::exception& e) {
            // One event's broken screen must not take Home down with it.
            kLog.Error("the home slot of {} stays empty: {}", slot.layout, e.what());
            if (node) node->Destroy();
        }
    }
    return made;
}

// Runs in the late update, so the spot follows the node wherever it has moved during the frame.
void FlySpotPin::OnLateUpdate(float) {
    Node* target = spot.TryGet();
    if (!target) return;
    Node& self = GetNode();
    // The centre, whatever the pivot of either node.
    Vec2 centre = self.WorldMatrix().Apply(self.LocalRect().Center());
    Vec2 spotCentre = target->WorldMatrix().Apply(target->LocalRect().Center());
    Vec2 at = target->WorldPosition();
    // Moves by the gap between centres, since a position refers to the pivot. A spot at (100, 50)
    // with its centre at (110, 50), pinned to a centre at (300, 200), shifts by (190, 150) to
    // (290, 200), which puts its centre on the target.
    target->SetWorldPosition(at + (centre - spotCentre));
}

}  // namespace cv
