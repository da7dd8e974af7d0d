/*
 * Turns raw input into calls on pointer handlers and on the focused text field. Down picks the
 * topmost graphic and stores a Press for that pointer, with the handler and the dragger found on
 * or above it. Move and Up work from that Press, so a gesture stays with the components it began
 * on even when the pointer leaves them. Those components are looked up again through TryGet at
 * each event, since one may be destroyed in between. A wheel event needs no press and picks its
 * target afresh.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/raycaster.h"
#include "engine/ui/text_input.h"

namespace cv {

namespace {

// The nearest active component above (and on) a node that matches.
template <class Match>
Component* FindAbove(Node* node, Match match) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (!component->Active()) continue;
            if (PointerHandler* handler = AsHandler(component.get()); handler && match(*handler))
                return component.get();
        }
    }
    return nullptr;
}

bool UnderActiveRaycaster(const Node& node) {
    // The nearest raycaster up the tree decides alone, even if one above it differs; a node with
    // none takes no presses.
    for (const Node* n = &node; n; n = n->Parent())
        if (Raycaster* raycaster = n->Get<Raycaster>()) return raycaster->Active();
    return false;
}

}  // namespace

EventSystem::EventSystem(Node& root) : root_(&root) {}

const FrameBuilder& EventSystem::Frame() {
    // Without frame_ the tree is built anew on each call, so a pick sees what earlier handlers
    // changed.
    if (frame_) return *frame_;
    // Only presses, releases and wheels build it: moves between them need no picking.
    own_.Build(*root_);
    return own_;
}

Graphic* EventSystem::PickFrom(const FrameBuilder& frame, Vec2 position, bool* interactable) {
    // As FrameBuilder::Pick, skipping the canvases whose raycaster is off.
    const auto& hits = frame.Hits();
    // Walked from the back, so of two overlapping graphics the one later in the list takes the
    // press.
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        if (it->clip.active && !it->clip.rect.Contains(position)) continue;
        if (!it->graphic->Alive() || !it->graphic->Active()) continue;
        if (!UnderActiveRaycaster(it->graphic->GetNode())) continue;
        if (!it->graphic->HitTest(it->inverse.Apply(position))) continue;
        if (interactable) *interactable = it->interactable;
        return it->graphic;
    }
    return nullptr;
}

Graphic* EventSystem::Pick(Vec2 position) {
    return PickFrom(Frame(), position, nullptr);
}

bool EventSystem::IsPointerOverUI(Vec2 position) {
    return Pick(position) != nullptr;
}

void EventSystem::Feed(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            Down(event);
            break;
        case InputEvent::Type::PointerMove:
            Move(event);
            break;
        case InputEvent::Type::PointerUp:
            Up(event);
            break;
        case InputEvent::Type::Wheel:
            Wheel(event);
            break;
        case InputEvent::Type::Text:
            if (TextInput* input = Focused()) input->Type(event.text);
            break;
        case InputEvent::Type::KeyDown:
            if (TextInput* input = Focused()) input->Press(event.key);
            break;
        default:
            break;  // window events are the App's
    }
}

PointerEvent EventSystem::MakeEvent(const Press& press, Vec2 position) const {
    PointerEvent out;
    out.position = position;
    out.pressPosition = press.pressPosition;
    // Movement since the last Move, or since the press if there was none.
    out.delta = position - press.lastPosition;
    out.cancelled = press.cancelled;
    out.system = const_cast<EventSystem*>(this);
    return out;
}

void EventSystem::Down(const InputEvent& event) {
    // A pointer has one press at a time: a second down first runs the full release of the one
    // before.
    if (presses_.count(event.pointer)) Up(InputEvent::Up(event.position, event.pointer));
    bool interactable = true;
    Graphic* hit = PickFrom(Frame(), event.position, &interactable);
    Press press;
    press.pressPosition = press.lastPosition = event.position;
    if (hit && interactable) {
        // The two may differ: a press on a button inside a list that takes drags goes to the
        // button, a drag to the list.
        press.handler = FindAbove(&hit->GetNode(), [](PointerHandler&) { return true; });
        press.dragger = FindAbove(&hit->GetNode(), [](PointerHandler& h) { return h.TakesDrag(); });
    }
    // A press anywhere but on the focused field lets go of it.
    if (TextInput* input = Focused(); input && press.handler.TryGet() != input) Focus(nullptr);
    auto& stored = presses_[event.pointer] = std::move(press);
    PointerEvent pe = MakeEvent(stored, event.position);
    pe.pointer = event.pointer;
    if (auto* handler = AsHandler(stored.handler.TryGet())) handler->OnPointerDown(pe);
}

void EventSystem::Move(const InputEvent& event) {
    auto it = presses_.find(event.pointer);
    if (it == presses_.end()) return;
    Press& press = it->second;
    PointerEvent pe = MakeEvent(press, event.position);
    pe.pointer = event.pointer;
    if (!press.dragging && press.dragger && (event.position - press.pressPosition).Length() >= dragThreshold) {
        press.dragging = true;
        // The drag takes the pointer: the pressed button springs back and will not click.
        if (press.handler.TryGet() != press.dragger.TryGet()) {
            // Kept on the press too, so Up does not release the handler a second time.
            press.cancelled = true;
            // pe was made before the flag was set, so the copy has to carry it.
            PointerEvent cancel = pe;
            cancel.cancelled = true;
            if (auto* handler = AsHandler(press.handler.TryGet())) handler->OnPointerUp(cancel);
        }
        if (auto* dragger = AsHandler(press.dragger.TryGet())) {
            // The drag starts from the press, so the threshold's distance is not lost.
            PointerEvent begin = pe;
            begin.delta = {0, 0};
            dragger->OnBeginDrag(begin);
            // With a threshold of 10 and two moves of 6 the same way, the first OnDrag reports 12,
            // not 6.
            pe.delta = event.position - press.pressPosition;
        }
    }
    if (press.dragging) {
        if (auto* dragger = AsHandler(press.dragger.TryGet())) dragger->OnDrag(pe);
    }
    press.lastPosition = event.position;
}

void EventSystem::Up(const InputEvent& event) {
    auto it = presses_.find(event.pointer);
    if (it == presses_.end()) return;
    // Taken out of the map before any handler runs, so a handler that feeds input again cannot
    // meet this press.
    Press press = std::move(it->second);
    presses_.erase(it);
    PointerEvent pe = MakeEvent(press, event.position);
    pe.pointer = event.pointer;
    if (press.dragging) {
        if (auto* dragger = AsHandler(press.dragger.TryGet())) dragger->OnEndDrag(pe);
        // A component that takes both press and drag goes on: it still needs its release, and may
        // get a click.
        if (press.cancelled || press.handler.TryGet() == press.dragger.TryGet()) return;
    }
    Component* handlerComponent = press.handler.TryGet();
    auto* handler = AsHandler(handlerComponent);
    if (!handler) return;
    handler->OnPointerUp(pe);
    // Clicks only when released over the same handler, and that handler may be gone by now.
    if (!press.handler.Alive()) return;
    bool interactable = true;
    Graphic* hit = PickFrom(Frame(), event.position, &interactable);
    // A release over a child of the handler's node, such as a button's label, counts too.
    if (hit && interactable && hit->GetNode().IsDescendantOf(handlerComponent->GetNode())) handler->OnClick(pe);
}

void EventSystem::Wheel(const InputEvent& event) {
    bool interactable = true;
    Graphic* hit = PickFrom(Frame(), event.position, &interactable);
    if (!hit || !interactable) return;
    Component* target = FindAbove(&hit->GetNode(), [](PointerHandler& h) { return h.TakesScroll(); });
    if (auto* handler = AsHandler(target)) {
        PointerEvent pe;
        pe.position = pe.pressPosition = event.position;
        pe.wheel = event.wheel;
        pe.system = this;
        handler->OnScroll(pe);
    }
}

void EventSystem::Focus(TextInput* input) {
    TextInput* old = Focused();
    if (old == input) return;
    // Changed before either field is told, so both calls run with the new focus in place.
    focused_ = Ref<TextInput>(input);
    if (old) old->SetFocused(false);
    if (input) input->SetFocused(true);
    // Told only when typing starts or stops: moving from one field to another leaves both sides
    // non-null and calls nothing.
    if (onTextInput && (old == nullptr) != (input == nullptr)) onTextInput(input != nullptr);
}

}  // namespace cv
