/*
 * Answers requests for windows by placement. The catalogue loaded at creation maps a placement to
 * a layout name; ShowWindows hands each request to the UtilityManager host as a Make routine,
 * which waits a frame, builds the layout on its layer, lets the behaviour registered for that
 * layout attach its class, and runs the callback. Canvas raycasts are switched off over that wait
 * and back on at the end. Made windows are kept as Refs so that they can be counted and destroyed
 * together.
 */
#include "core/windows/windows_manager.h"

#include <fstream>

#include "core/bus/message_key.h"
#include "core/util/utility_manager.h"
#include "core/windows/popup.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"WindowsManager"};

struct WindowStatics {
    bool isShopShowing = false;
    std::map<std::string, WindowsManager::Behaviour, std::less<>> behaviours;
};
WindowStatics& Statics() {
    return World::Current().Statics<WindowStatics>();
}
}  // namespace

// Make only sets this to true; the reference lets callers write it too.
bool& WindowsManager::isShopShowing() {
    return Statics().isShopShowing;
}

void WindowsManager::RegisterBehaviour(const std::string& layout, Behaviour behaviour) {
    Statics().behaviours[layout] = std::move(behaviour);
}

bool WindowsManager::IsWindownLayer2(Placement placement) {
    switch (placement) {
        case Placement::LiveOfferPopup:
        case Placement::BlackScreen:
        case Placement::PurchasingCompletedPopup:
        case Placement::MessagePopup:
        case Placement::RewardPanel:
            return true;
        default:
            return false;
    }
}

const WindowsProperties* WindowsManager::GetAssetReference(Placement placement) const {
    for (const auto& entry : windowsProperties)
        if (entry.placement == placement) return &entry;
    return nullptr;
}

void WindowsManager::SetupWindows() {
    windowsProperties.clear();
    for (int i = 0; i < kPlacementCount; ++i) {
        auto placement = static_cast<Placement>(i);
        windowsProperties.push_back({placement, {}});
        kLog.Error("set up: {}type: {}", i, PlacementName(placement));
    }
}

void WindowsManager::LoadCatalogue() {
    // A catalogue that cannot be read leaves the windows it would have named missing, each said so
    // when asked for; the game goes on.
    auto file = Layouts::DataRoot() / "windows.json";
    std::ifstream in(file);
    if (!in) {
        kLog.Error("no window catalogue at {}", file.string());
        return;
    }
    try {
        // Parsing finishes before any entry is added, so a malformed file adds nothing, while a
        // single bad entry is skipped and the rest load.
        auto catalogue = nlohmann::ordered_json::parse(in);
        for (const auto& [name, layout] : catalogue.items()) {
            Placement placement;
            if (!ParsePlacement(name, placement) || !layout.is_string()) {
                kLog.Error("windows.json: '{}' is not a placement with a layout name", name);
                continue;
            }
            // Appended, and GetAssetReference takes the first match, so an entry already present
            // wins over a later one for the same placement.
            windowsProperties.push_back({placement, layout.get<std::string>()});
        }
    } catch (const std::exception& e) {
        kLog.Error("windows.json cannot be read: {}", e.what());
    }
}

void WindowsManager::OnCreated() {
    LoadCatalogue();
}

void WindowsManager::OnActivated() {
    MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &WindowsManager::ShowWindows);
}

void WindowsManager::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Windows::ShowWindows, this, &WindowsManager::ShowWindows);
}

// Without a host the request is dropped and its callback does not run.
void WindowsManager::ShowWindows(Placement placement, Action callback) {
    // Hosted where it outlives whoever asked; a scene change stops it, and the callback with it.
    if (UtilityManager* host = UtilityManager::Instance()) host->Host(Make(this, placement, std::move(callback)));
}

Routine WindowsManager::Make(WindowsManager* manager, Placement placement, Action callback) {
    Ref<WindowsManager> self(manager);
    if (placement == Placement::ShopPanel && isShopShowing()) {
        if (callback) callback();
        co_return;
    }
    const WindowsProperties* entry = manager->GetAssetReference(placement);
    // An unlisted placement ends here, before raycasts are switched off and without running the
    // callback.
    if (!entry) {
        kLog.Error("Do Not Have Windows At {}", PlacementName(placement));
        co_return;
    }
    // Copied, because `entry` points into windowsProperties, which may change or go during the
    // wait.
    std::string layout = entry->assetReference;
    bool upper = IsWindownLayer2(placement);
    MessageSystem::TriggerEvent(MessageKey::GameConsole::EnableCanvasRaycast, false);
    // Windows are made on the frame after they are asked for, as assets load.
    co_await NextFrame();
    Node* window = nullptr;
    // The Ref is tested after the wait, since the manager may have been destroyed during it.
    if (self) {
        try {
            Node* layer = self->parents[upper ? 1 : 0];
            if (!layer) throw std::runtime_error("the window layers are not set");
            Node& made = Layouts::Instantiate(layout, *layer);
            auto& behaviours = Statics().behaviours;
            if (auto found = behaviours.find(layout); found != behaviours.end()) found->second(made);
            // Comes after the behaviour, which may be what adds the Popup; the flag makes Hide
            // destroy this window instead of only hiding it.
            if (Popup* popup = made.Get<Popup>()) popup->releaseOnHide = true;
            self->made_.emplace_back(&made);
            window = &made;
        } catch (const std::exception& e) {
            kLog.Error("the window {} could not be made: {}", PlacementName(placement), e.what());
        }
    }
    // Only a shop that exists holds the next one back.
    if (placement == Placement::ShopPanel && window) isShopShowing() = true;
    // Runs even when the window could not be made: the failure was caught above, so the routine
    // also goes on to switch raycasts back on.
    if (callback) callback();
    MessageSystem::TriggerEvent(MessageKey::GameConsole::EnableCanvasRaycast, true);
}

void WindowsManager::DestroyMadeWindows() {
    for (auto& window : made_)
        if (Node* node = window.TryGet()) node->Destroy();
    made_.clear();
}

// Windows closed earlier keep their slot in made_ until DestroyMadeWindows, so gone nodes and
// those being destroyed are passed over.
size_t WindowsManager::MadeWindows() const {
    size_t count = 0;
    for (const auto& window : made_)
        if (window && !window->Destroying()) ++count;
    return count;
}

}  // namespace cv
