/*
 * Keeps one console per world in a slot that OnCreated fills and Instance reads, so TakesKey can
 * find it without being handed a pointer. Build assembles the layout and its options page, then
 * leaves the node inactive. Showing and hiding only switch that node's own active flag, which is
 * also what Shown reports.
 */
#include "gameplay/flow/debug_console.h"

#include "engine/render/input_event.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "gameplay/flow/cheat_options.h"

namespace cv {

namespace {
struct ConsoleSlot {
    Ref<DebugConsole> console;
};
}  // namespace

DebugConsole* DebugConsole::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<ConsoleSlot>().console.TryGet() : nullptr;
}

DebugConsole& DebugConsole::Build(Node& overlay) {
    Node& node = Layouts::Instantiate("debug/console", overlay);
    auto& console = node.Add<DebugConsole>();
    auto& options = node.Require("cheat-options").Add<CheatOptions>();
    Ref<DebugConsole> self(&console);
    // The callback holds a Ref instead of a raw pointer, so calling it after the console is gone
    // does nothing.
    options.hideConsole = [self] {
        if (DebugConsole* c = self.TryGet()) c->Hide();
    };
    node.SetActive(false);
    return console;
}

void DebugConsole::OnCreated() {
    GetWorld().Statics<ConsoleSlot>().console = Ref<DebugConsole>(this);
}

void DebugConsole::OnDestroyed() {
    auto& slot = GetWorld().Statics<ConsoleSlot>();
    // Another console may have taken the slot since; only the one still recorded there clears it.
    if (slot.console.TryGet() == this) slot.console.Reset();
}

bool DebugConsole::TakesKey(const InputEvent& event) {
    if (event.type != InputEvent::Type::Text || event.text != kToggleKey) return false;
    DebugConsole* console = Instance();
    if (!console) return false;
    if (console->Shown())
        console->Hide();
    else
        console->Show();
    return true;
}

void DebugConsole::Show() {
    GetNode().SetActive(true);
}

void DebugConsole::Hide() {
    GetNode().SetActive(false);
}

bool DebugConsole::Shown() const {
    return GetNode().ActiveSelf();
}

}  // namespace cv
