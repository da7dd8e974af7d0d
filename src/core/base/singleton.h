#pragma once
#include <mutex>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace cv {

void LogSingletonGone(const std::string& typeName);

// One reachable instance of a component class T: found among the loaded active objects, or made on
// first request on an object of its own that survives scene changes. Once an instance of T has been
// destroyed, or the game has quit, Instance gives nothing for the rest of the run (with a warning each
// time). A subclass that declares its own destroy or quit hook replaces the base's and so keeps T
// reachable through it.
//
// What would be statics live in the running world, so a new run starts afresh.
template <class T>
class Singleton : public Component {
public:
    static T* Instance();
    // The instance when one exists; never makes one.
    static T* Find();

    void OnDestroyed() override { State().shuttingDown = true; }
    void OnQuit() override { State().shuttingDown = true; }

private:
    // Only T itself derives from Singleton<T>.
    Singleton() = default;
    friend T;

    struct Statics {
        bool shuttingDown = false;
        std::mutex lock;
        Ref<T> instance;
    };
    static Statics& State() { return World::Current().Statics<Statics>(); }
};

template <class T>
T* Singleton<T>::Find() {
    Statics& state = State();
    if (state.shuttingDown) return nullptr;
    std::lock_guard guard(state.lock);
    if (!state.instance) {
        std::vector<T*> found;
        World::Current().Root().GetInChildren(found, false);
        if (!found.empty()) state.instance = Ref<T>(found.front());
    }
    return state.instance.TryGet();
}

template <class T>
T* Singleton<T>::Instance() {
    Statics& state = State();
    if (state.shuttingDown) {
        LogSingletonGone(ShortTypeName(typeid(T)));
        return nullptr;
    }
    std::lock_guard guard(state.lock);
    if (!state.instance) {
        std::vector<T*> found;
        World::Current().Root().GetInChildren(found, false);
        if (!found.empty()) state.instance = Ref<T>(found.front());
    }
    if (!state.instance) {
        // Not inside any scene, so no scene change unloads it.
        Node& node = World::Current().Root().AddChild(ShortTypeName(typeid(T)) + " (Singleton)");
        state.instance = Ref<T>(&node.Add<T>());
    }
    return state.instance.TryGet();
}

}  // namespace cv
