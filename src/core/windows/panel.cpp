/*
 * Builds large screens on request, one per type name, and prepares those already placed under the
 * manager. Create marks the type as taken and starts Make, which waits a frame, instantiates the
 * layout, finds or adds its Panel, runs PosInit and hands the panel to the callback. DeActive
 * frees the type name, so a closed screen can be made anew. The taken names, the behaviours and
 * the manager itself live in statics of the current World, so Create needs a manager whose
 * OnStarted has run.
 */
#include "core/windows/panel.h"

#include <algorithm>
#include <map>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"PanelManager"};

struct PanelStatics {
    Ref<PanelManager> instance;
    std::vector<std::string> initPanels;
    std::map<std::string, PanelManager::Behaviour, std::less<>> behaviours;
};
PanelStatics& Statics() {
    return World::Current().Statics<PanelStatics>();
}
}  // namespace

void Panel::OnOpen() {
    GetNode().SetActive(true);
}

void Panel::OnClose() {
    DeActive();
}

void Panel::DeActive() {
    GetNode().Destroy();
    PanelManager::RemoveInitPanel(typeName);
}

bool Panel::Visible() const {
    return GetNode().ActiveSelf();
}

// Earlier tweens on both targets are killed first; otherwise the fade of a PopOut still under way
// would go on and its completion would hide `content` again. Without a close button `closable`
// does not run.
void Panel::PopIn(Node& content, Node& zoom, CanvasGroup& group, float seconds, std::function<void()> closable) {
    content.SetActive(true);
    KillTweens(zoom);
    KillTweens(group);
    zoom.scale = {0, 0};
    group.alpha = 0;
    group.interactable = true;
    DoFade(group, 1.f, seconds);
    DoScale(zoom, 1.f, seconds).SetEase(Ease::OutBack);
    if (!close) return;
    KillTweens(*close);
    close->scale = {0, 0};
    DoScale(*close, 1.f, seconds).SetEase(Ease::OutBack).SetDelay(2).OnComplete(std::move(closable));
}

// Killing the close button's tweens also cancels a spring-in still waiting out its 2 s, and with
// it `closable`.
void Panel::PopOut(Node& content, Node& zoom, CanvasGroup& group, float seconds) {
    group.interactable = false;
    KillTweens(zoom);
    KillTweens(group);
    if (close) KillTweens(*close);
    DoScale(zoom, 0.f, seconds).SetEase(Ease::InBack);
    DoFade(group, 0.f, seconds).OnComplete([shown = Ref<Node>(&content)] {
        if (Node* node = shown.TryGet()) node->SetActive(false);
    });
}

PanelManager* PanelManager::Instance() {
    return Statics().instance.TryGet();
}

void PanelManager::RegisterPanel(const std::string& typeName, Behaviour behaviour) {
    Statics().behaviours[typeName] = std::move(behaviour);
}

bool PanelManager::IsInitialised(const std::string& typeName) {
    auto& names = Statics().initPanels;
    return std::find(names.begin(), names.end(), typeName) != names.end();
}

void PanelManager::RemoveInitPanel(const std::string& typeName) {
    std::erase(Statics().initPanels, typeName);
}

void PanelManager::Create(const std::string& typeName, Callback callback) {
    if (IsInitialised(typeName)) return;
    PanelManager* manager = Instance();
    if (!manager) {
        kLog.Error("no panel manager has started; {} is not made", typeName);
        return;
    }
    // Taken before the routine starts, so a second request during the one-frame wait is turned
    // away by the check above.
    Statics().initPanels.push_back(typeName);
    manager->Start(Make(manager, typeName, std::move(callback)));
}

// The name and the callback come by value so that they live in the coroutine's frame across the
// wait; references to the caller's objects could dangle.
Routine PanelManager::Make(PanelManager* manager, std::string typeName, Callback callback) {
    // Panels load as assets do: on a later frame.
    co_await NextFrame();
    Panel* panel = nullptr;
    try {
        Node& node = Layouts::Instantiate("panels/" + typeName, manager->GetNode());
        auto& behaviours = Statics().behaviours;
        auto found = behaviours.find(typeName);
        // A registered behaviour wins; the Panel that the layout itself carries is used only
        // without one.
        panel = found != behaviours.end() ? &found->second(node) : node.Get<Panel>();
        if (!panel) {
            node.Destroy();
            throw std::runtime_error("the layout carries no panel");
        }
    } catch (const std::exception& e) {
        // A panel that cannot be made may be asked for again.
        kLog.Error("the panel {} could not be made: {}", typeName, e.what());
        RemoveInitPanel(typeName);
        co_return;
    }
    // Made: an error of its preparation or of the callback is the routine's (logged), and the panel, which
    // exists, keeps its type taken.
    panel->typeName = typeName;
    panel->PosInit();
    if (callback) callback(*panel);
}

void PanelManager::Register(Panel& panel) {
    if (std::find(panels.begin(), panels.end(), &panel) == panels.end()) panels.emplace_back(&panel);
}

void PanelManager::DeRegister(Panel& panel) {
    std::erase(panels, Ref<Panel>(&panel));
}

// A panel already in the stack keeps its place rather than moving to the top.
void PanelManager::OnPanelShown(Panel& panel) {
    if (std::find(stack.begin(), stack.end(), &panel) == stack.end()) stack.emplace_back(&panel);
}

// Only the top is taken off: with A below B, hiding A changes nothing, while hiding B leaves A on
// top.
void PanelManager::OnPanelHidden(Panel& panel) {
    if (!stack.empty() && stack.back() == &panel) {
        kLog.Info("HIDE :{}", panel.GetNode().name);
        stack.pop_back();
    }
}

// Null both for an index out of range and for a panel that has since gone, whose slot stays in the
// list.
Panel* PanelManager::GetPanel(int index) const {
    if (index < 0 || index >= static_cast<int>(panels.size())) return nullptr;
    return panels[static_cast<size_t>(index)].TryGet();
}

void PanelManager::OnStarted() {
    Statics().instance = Ref<PanelManager>(this);
    for (auto& panel : panels)
        if (Panel* p = panel.TryGet()) p->PosInit();
    for (const auto& child : GetNode().Children()) {
        Panel* panel = child->Get<Panel>();
        if (!panel) continue;
        // Guarded child by child: one whose PosInit throws is logged and left out of `panels`, and
        // the rest are still prepared.
        try {
            panel->PosInit();
            Register(*panel);
        } catch (const std::exception& e) {
            kLog.Error("{} \n{}", child->name, e.what());
        }
    }
}

void PanelManager::OnDestroyed() {
    for (auto& panel : panels) {
        if (Panel* p = panel.TryGet()) p->GetNode().Destroy();
        panel.Reset();
    }
}

}  // namespace cv
