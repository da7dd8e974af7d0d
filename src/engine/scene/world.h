#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace cv {

class TweenManager;

// An exception that got out of a routine, a tween callback or a hook: logged, and the game goes on
// (under the driver it fails the run). Set by whoever runs the world.
void ReportUncaught(const std::exception_ptr& error, std::string_view where);
using UncaughtHandler = std::function<void(std::exception_ptr, std::string_view)>;

// The running engine: the node trees, the clock of frames, and everything that must not outlive a run
// of the game. Exactly one exists while the game runs; tests make and drop as many as they like.
class World {
public:
    struct Time {
        double time = 0;      // game seconds, scaled
        double realTime = 0;  // seconds, unscaled
        float deltaTime = 0;  // this frame, scaled
        float unscaledDeltaTime = 0;
        float timeScale = 1;
        uint64_t frame = 0;
        float fixedDeltaTime = 1.f / 60;
        // How far the drawn frame lies between the last two fixed steps, for interpolation.
        float fixedAlpha = 0;
        // The longest frame the game takes as one step: a stall does not turn into a leap.
        float maximumDeltaTime = 1.f / 3;
    };

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent() { return current_; }

    Time time;
    UncaughtHandler onUncaught;

    // The tree under which every scene root lives; never destroyed before the world.
    Node& Root() { return *root_; }
    TweenManager& Tweens() { return *tweens_; }

    // One frame: pending starts, fixed steps, updates, routines, tweens, late updates, destruction.
    void Step(double realSeconds);
    // Application notices, passed to every active component that takes them.
    void Pause(bool paused);
    void Focus(bool focused);
    void LowMemory();
    void Quit();

    // Per-run state keyed by type: what would otherwise be a static. Made on first use.
    template <class S>
    S& Statics();

    struct Stats {
        size_t nodes = 0;
        size_t components = 0;
        size_t routines = 0;
    };
    Stats CountStats() const;
    size_t LiveNodes() const { return liveNodes_; }

    // Destroys at once everything queued for the end of the frame (for tools that need it now).
    void FlushDestroyed();
    // The process is being killed: the world goes without running any hook, as a killed game would.
    void Abandon() { abandoned_ = true; }

private:
    friend class Node;
    friend class Component;

    void Register(Component& component, int list);
    void Unregister(Component& component, int list);
    void QueueStart(Component& component);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void RunStarts();
    template <class Fn>
    void ForEach(int list, Fn&& fn);

    static inline World* current_ = nullptr;
    World* previous_ = nullptr;

    std::unique_ptr<Node> root_;
    std::unique_ptr<TweenManager> tweens_;
    std::vector<Component*> lists_[kHookCount + 1];
    size_t holes_[kHookCount + 1] = {};
    int walking_[kHookCount + 1] = {};
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Node>> pendingNodes_;
    std::vector<Ref<Component>> pendingComponents_;
    std::unordered_map<const void*, std::shared_ptr<void>> statics_;
    double fixedAccumulator_ = 0;
    size_t liveNodes_ = 0;
    bool quitting_ = false;
    bool abandoned_ = false;
};

// The lists are indexed by hook bit position; the routine hosts come after them.
inline constexpr int kRoutineHostList = kHookCount;

template <class S>
S& World::Statics() {
    // Keyed by an address of each type's own, not by its type_info: two files' unnamed-namespace types
    // of one name have equal type names, and so would share one slot.
    static const char key = 0;
    auto& slot = statics_[&key];
    if (!slot) slot = std::make_shared<S>();
    return *static_cast<S*>(slot.get());
}

}  // namespace cv
