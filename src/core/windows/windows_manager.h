#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace cv {

// One catalogue entry: which layout makes the window of a placement.
struct WindowsProperties {
    Placement placement = Placement::SkinShopPanel;
    std::string assetReference;  // "windows/message"
};

// The one place that makes windows. Anyone asks with "Windows.ShowWindows" and a placement: the window
// is made from its layout on its layer (the upper one for the message box, rewards, purchases and the
// lives offer, so they draw over every other window), on the frame after the request, and then the
// callback runs (as a rule it sends the window's own show message).
class WindowsManager : public Component {
public:
    // Read from data/windows.json when the manager is created (editor data).
    std::vector<WindowsProperties> windowsProperties;
    // [0] the lower layer, [1] the upper one.
    Node* parents[2] = {nullptr, nullptr};

    // True while the shop window exists; per run, as everything is.
    static bool& isShopShowing();

    // What turns a made layout into its window: the behaviour class for a layout, set by app/.
    using Behaviour = std::function<void(Node&)>;
    static void RegisterBehaviour(const std::string& layout, Behaviour behaviour);
    template <class T>
    static void Register(const std::string& layout) {
        RegisterBehaviour(layout, [](Node& node) { node.Add<T>(); });
    }

    // The first catalogue entry of the placement, or nothing.
    const WindowsProperties* GetAssetReference(Placement placement) const;
    static bool IsWindownLayer2(Placement placement);
    // Replaces the catalogue with one empty entry per placement (for making the data by hand).
    void SetupWindows();
    // Every window it made and that still stands: a scene change destroys them.
    void DestroyMadeWindows();
    size_t MadeWindows() const;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ShowWindows(Placement placement, Action callback);
    static Routine Make(WindowsManager* manager, Placement placement, Action callback);
    void LoadCatalogue();

    std::vector<Ref<Node>> made_;
};

}  // namespace cv
