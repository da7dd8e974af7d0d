/*
 * Gives a level's HUD its booster buttons and keeps a manager in the world's statics that finds
 * them by kind. Attach adds the button components and the buy window, then connects the board's
 * and the flow's links to the manager. Later requests to show, enable or refresh a button go
 * through a map of Refs filled by RegisterBooster, and a Ref that gives null is skipped.
 * OnDestroyed takes the manager out of the slot and the board link again.
 */
#include "gameplay/boosters/booster_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "gameplay/board/level_holder.h"
#include "gameplay/boosters/booster.h"
#include "gameplay/boosters/buy_booster_popup.h"
#include "gameplay/boosters/more_time_booster.h"
#include "gameplay/boosters/replay_booster.h"
#include "gameplay/boosters/undo_booster.h"
#include "gameplay/boosters/unscrew_booster.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/hud/gameplay_ui.h"

namespace cv {

namespace {

// Held per world through World::Statics, so Instance needs no search of the scene. OnCreated fills
// it.
struct ManagerSlot {
    Ref<BoosterManager> manager;
};

// The lock, plus sign, hand and burst every button wears over the HUD's own icon and badge.
template <class T>
T& Dress(Node& button) {
    // The overlay goes in before the component, so its nodes are already under the button when T
    // is added.
    Layouts::Instantiate("boosters/booster_overlay", button);
    if (!button.Get<CanvasGroup>()) button.Add<CanvasGroup>();
    return button.Add<T>();
}

}  // namespace

// Null without a current world or without a live manager, so callers have to test it.
BoosterManager* BoosterManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<ManagerSlot>().manager.TryGet() : nullptr;
}

// A button id that the HUD layout lacks is skipped, and that kind simply gets no component.
BoosterManager& BoosterManager::Attach(Node& hud, Node& screen) {
    auto& manager = hud.Add<BoosterManager>();
    // The HUD's own ids; its component has not looked them up yet, as the scene is built hidden.
    if (Node* button = hud.FindById("booster-more-time")) {
        auto& booster = Dress<MoreTimeBooster>(*button);
        booster.timeBarTransform = hud.FindById("timer");
    }
    if (Node* button = hud.FindById("booster-unscrew")) {
        auto& booster = Dress<UnScrewBooster>(*button);
        booster.blackPanel = hud.FindById("unscrew-dark");
        booster.messagePanel = hud.FindById("unscrew-message");
    }
    if (Node* button = hud.FindById("booster-undo")) Dress<UndoBooster>(*button);
    if (Node* button = hud.FindById("booster-replay")) Dress<ReplayBooster>(*button);
    // The buy window stays in the level's screen, hidden, so that it hears its message.
    Layouts::Instantiate("windows/buy_booster", screen).Add<BuyBoosterPopup>();

    // The board holds a plain pointer, which is why OnDestroyed has to clear it.
    BoardLinks::Of(hud.GetWorld()).boosters = &manager;
    // The flow's link may already be watched (by a test); both hear it.
    FlowLinks& links = FlowLinks::Of(hud.GetWorld());
    // The flow's link can outlive the manager, so the handler captures a Ref and asks it again at
    // each call.
    Ref<BoosterManager> self(&manager);
    links.setUsableBooster = [self, before = links.setUsableBooster](BoosterType type, bool usable) {
        if (before) before(type, usable);
        if (BoosterManager* boosters = self.TryGet()) boosters->SetUsableStateBooster(type, usable);
    };
    return manager;
}

void BoosterManager::OnCreated() {
    GetWorld().Statics<ManagerSlot>().manager = Ref<BoosterManager>(this);
}

// Each link is cleared just when it still points here. If a second manager has already taken the
// slot, destroying the first leaves the second in place.
void BoosterManager::OnDestroyed() {
    World& world = GetWorld();
    auto& slot = world.Statics<ManagerSlot>();
    if (slot.manager.TryGet() == this) slot.manager.Reset();
    BoardLinks& links = BoardLinks::Of(world);
    if (links.boosters == this) links.boosters = nullptr;
}

// The kind is the key, so a second button of the same kind replaces the first.
void BoosterManager::RegisterBooster(Booster& booster) {
    boosters[booster.boosterType] = Ref<Booster>(&booster);
}

// Uses find rather than the index operator, so asking for an unknown kind adds no empty entry.
Booster* BoosterManager::Get(BoosterType boosterType) const {
    auto found = boosters.find(boosterType);
    return found == boosters.end() ? nullptr : found->second.TryGet();
}

Booster* BoosterManager::ButtonOf(BoosterType type) {
    if (BoosterManager* manager = Instance())
        if (Booster* booster = manager->Get(type)) return booster;
    GameplayUI* hud = GameplayUI::Instance();
    Node* node = hud ? hud->GetBooster(type) : nullptr;
    return node ? node->Get<Booster>() : nullptr;
}

void BoosterManager::SetActiveBooster(BoosterType boosterType, bool state) {
    if (Booster* booster = Get(boosterType)) booster->GetNode().SetActive(state);
}

void BoosterManager::SetUsableStateBooster(BoosterType boosterType, bool state) {
    if (Booster* booster = Get(boosterType)) booster->Useable(state);
}

// The first choice holds: with MoreTime in use, selecting Undo changes nothing until boosterUsing
// is None again.
void BoosterManager::SelectBooster(BoosterType boosterType) {
    if (boosterUsing == BoosterType::None) boosterUsing = boosterType;
}

// Switching on twice does nothing the second time, so the selected screw is put back once.
// Switching off clears the flag and the glow on every call.
void BoosterManager::SetupRemovingScrew(bool on) {
    LevelHolder* holder = LevelHolder::Instance(GetWorld());
    if (!holder) return;
    if (on) {
        if (holder->IsRemovingScrew) return;
        holder->IsRemovingScrew = true;
        holder->ScrewBackSelectingScrew();
        SetGlowScrew(true);
        return;
    }
    holder->IsRemovingScrew = false;
    SetGlowScrew(false);
}

void BoosterManager::SetGlowScrew(bool active) {
    if (LevelHolder* holder = LevelHolder::Instance(GetWorld())) holder->SetGlowScrew(active);
}

void BoosterManager::UpdateAllBoosterQuantity() {
    for (auto& [type, booster] : boosters)
        if (Booster* button = booster.TryGet()) button->UpdateView();
}

}  // namespace cv
