#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace cv {

class World;

// Where the live events stand on the home screen: each event's button, its home icon and its windows
// are layouts of their own (data/layouts/events/<event>/...), loaded by name into a place of the home
// screen when it is made. The behaviour of each layout (its root component) is registered by app/; a
// layout that is missing is logged and its slot stays empty, so Home never waits for an event.
struct EventSlots {
    using Behaviour = std::function<void(Node&)>;

    struct Slot {
        std::string layout;
        // The id of the node of the home screen that takes it ("left-col", "right-col"), or "" for the
        // screen itself (windows, which lie over everything).
        std::string place;
        Behaviour behaviour;
        // The id of the home screen's fly-in icon that lands on this layout's node, or "". The column
        // moves its buttons as others come and go, so the icon is kept on the button rather than on a
        // fixed spot.
        std::string flySpot;
    };

    // In the order they are made: a column stacks its buttons in that order.
    std::vector<Slot> slots;

    static EventSlots& Of(World& world);
    static EventSlots& Current();

    // The shipped slots: the competitions' buttons, Treasure Hunt's and Zerevu Devi's under the left
    // column's features; Revez Ovede's bar, the party's and Ror Izev's buttons under the right column's
    // offers; the race's home icon, and the events' windows.
    static std::vector<Slot> Defaults();

    // The behaviour of a layout's root, for a slot of that layout.
    void Register(std::string_view layout, Behaviour behaviour);
    template <class T>
    void Register(std::string_view layout) {
        Register(layout, [](Node& node) { node.Add<T>(); });
    }

    // Loads every slot's layout into its place on the home screen; returns the nodes made.
    std::vector<Node*> Fill(Node& screen) const;
};

// Keeps a node of the home screen (a fly-in icon's spot) on the centre of the node it is added to, at
// every frame while that node stands.
class FlySpotPin : public Component {
public:
    Ref<Node> spot;

    void OnLateUpdate(float dt) override;
};

}  // namespace cv
