#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/anim/routine.h"
#include "engine/scene/ref.h"

namespace cv {

class Node;
class World;

// The per-frame and application hooks a component can take part in. Add<T>() works out which of them
// T overrides, so the world only calls components that do something there.
enum Hook : uint16_t {
    kHookUpdate = 1 << 0,
    kHookFixedUpdate = 1 << 1,
    kHookLateUpdate = 1 << 2,
    kHookPause = 1 << 3,
    kHookFocus = 1 << 4,
    kHookLowMemory = 1 << 5,
    kHookQuit = 1 << 6,
};
inline constexpr int kHookCount = 7;

// Behaviour attached to a node. The node owns it; others hold a Ref.
//
// Life: OnCreated the first time the node is active with it, OnActivated / OnDeactivated whenever it
// becomes active or inactive in the hierarchy, OnStarted before its first update, OnDestroyed when the
// node or the component is destroyed (at the end of the frame). Routines started on a component stop
// when it becomes inactive.
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *node_; }
    World& GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled: its hooks run.
    bool Active() const { return active_; }
    bool Created() const { return created_; }

    // Removes the component at the end of the frame.
    void Destroy();

    // Starts a routine hosted by this component; it runs at once up to its first wait.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines() { routines_.StopAll(); }
    size_t RunningRoutines() const { return routines_.Count(); }

    // Convenience for behaviour code: a node below this one by id, as the given component.
    template <class T>
    T& Find(std::string_view id) const;
    template <class T>
    T* Get() const;

    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnStarted() {}
    virtual void OnUpdate(float dt) {}
    virtual void OnFixedUpdate(float dt) {}
    virtual void OnLateUpdate(float dt) {}
    virtual void OnPause(bool paused) {}
    virtual void OnFocus(bool focused) {}
    virtual void OnLowMemory() {}
    virtual void OnQuit() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}

    template <class T>
    static constexpr uint16_t HooksOf();

private:
    friend class Node;
    friend class World;

    Node* node_ = nullptr;
    uint16_t hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool active_ = false;
    bool destroying_ = false;
    // Where this component sits in each of the world's hook lists, and in its list of routine hosts.
    int slots_[kHookCount + 1] = {-1, -1, -1, -1, -1, -1, -1, -1};
    RoutineRunner routines_;
};

template <class T>
constexpr uint16_t Component::HooksOf() {
    uint16_t hooks = 0;
#define CV_HOOK(method, bit) \
    if constexpr (!std::is_same_v<decltype(&T::method), decltype(&Component::method)>) hooks |= (bit);
    CV_HOOK(OnUpdate, kHookUpdate)
    CV_HOOK(OnFixedUpdate, kHookFixedUpdate)
    CV_HOOK(OnLateUpdate, kHookLateUpdate)
    CV_HOOK(OnPause, kHookPause)
    CV_HOOK(OnFocus, kHookFocus)
    CV_HOOK(OnLowMemory, kHookLowMemory)
    CV_HOOK(OnQuit, kHookQuit)
#undef CV_HOOK
    return hooks;
}

}  // namespace cv
