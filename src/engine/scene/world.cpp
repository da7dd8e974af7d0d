/*
 * Runs the game frame by frame: Step advances the clock, then walks one component list per hook in
 * a fixed order, with starts, routines and tweens between them and destruction last. Components
 * enter and leave those lists through Register and Unregister, each remembering its index per list
 * in slots_. Starts and destructions wait in queues of Ref, so an entry whose target has died in
 * the meantime is skipped. An exception from a hook run by ForEach or RunStarts goes to
 * ReportUncaught, and the walk goes on with the next component.
 */
#include "engine/scene/world.h"

#include <bit>
#include <stdexcept>

#include "engine/anim/tween.h"

namespace cv {

namespace {
constexpr int ListOf(Hook hook) {
    // A hook is a single bit, and its position is the list index: a value of 4 gives list 2.
    return std::countr_zero(static_cast<unsigned>(hook));
}
}  // namespace

void ReportUncaught(const std::exception_ptr& error, std::string_view where) {
    World* world = World::TryCurrent();
    if (world && world->onUncaught) {
        world->onUncaught(error, where);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        fmt::print(stderr, "uncaught in {}: {}\n", where, e.what());
    } catch (...) {
        fmt::print(stderr, "uncaught in {}: unknown error\n", where);
    }
}

// Worlds stack: the destructor hands current_ back to the world that was current before, so they
// must be destroyed in reverse order of creation.
World::World() : previous_(current_) {
    current_ = this;
    tweens_ = std::make_unique<TweenManager>();
    root_ = std::make_unique<Node>("root");
    root_->activeInHierarchy_ = true;
}

World::~World() {
    // Hooks of dying components may still ask for the world, so it stays current until the end.
    if (root_) {
        if (!abandoned_) root_->DestroyNow();
        root_.reset();
    }
    tweens_.reset();
    // After the tree and the tweens, since dying hooks may still ask for Statics.
    statics_.clear();
    current_ = previous_;
}

World& World::Current() {
    if (!current_) throw std::logic_error("no world is running");
    return *current_;
}

void World::Register(Component& component, int list) {
    if (component.slots_[list] >= 0) return;
    component.slots_[list] = static_cast<int>(lists_[list].size());
    lists_[list].push_back(&component);
}

void World::Unregister(Component& component, int list) {
    int slot = component.slots_[list];
    if (slot < 0) return;
    // A null keeps the other indices valid for a walk in progress and for the other components'
    // slots_; ForEach closes the gaps later.
    lists_[list][slot] = nullptr;
    component.slots_[list] = -1;
    ++holes_[list];
}

template <class Fn>
void World::ForEach(int list, Fn&& fn) {
    // Index loop: hooks may register (appended, run this frame) or unregister (left as holes).
    auto& entries = lists_[list];
    ++walking_[list];
    for (size_t i = 0; i < entries.size(); ++i) {
        Component* component = entries[i];
        if (!component || component->destroying_) continue;
        try {
            fn(*component);
        } catch (...) {
            ReportUncaught(std::current_exception(), typeid(*component).name());
        }
    }
    --walking_[list];
    // Entries move only when no walk of this list is open, nested ones included, and at least a
    // quarter are holes: 3 holes in 12 entries compact, 3 in 13 do not.
    if (walking_[list] == 0 && holes_[list] > 0 && holes_[list] * 4 >= entries.size()) {
        std::erase(entries, nullptr);
        for (size_t i = 0; i < entries.size(); ++i) entries[i]->slots_[list] = static_cast<int>(i);
        holes_[list] = 0;
    }
}

void World::QueueStart(Component& component) {
    pendingStarts_.emplace_back(&component);
}

void World::RunStarts() {
    // Starts may create components whose starts also belong to this frame.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : batch) {
            Component* component = ref.TryGet();
            if (!component || component->started_ || !component->active_ || component->destroying_) continue;
            // Set before the hook, so a start that throws is reported once and not tried again.
            component->started_ = true;
            try {
                component->OnStarted();
            } catch (...) {
                ReportUncaught(std::current_exception(), typeid(*component).name());
            }
        }
    }
}

void World::QueueDestroy(Node& node) {
    pendingNodes_.emplace_back(&node);
}
void World::QueueDestroy(Component& component) {
    pendingComponents_.emplace_back(&component);
}

void World::FlushDestroyed() {
    // Dying hooks may queue more, so this repeats until both queues are empty.
    while (!pendingNodes_.empty() || !pendingComponents_.empty()) {
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& ref : components)
            if (Component* component = ref.TryGet()) component->node_->RemoveComponentNow(*component);
        auto nodes = std::move(pendingNodes_);
        pendingNodes_.clear();
        for (auto& ref : nodes) {
            Node* node = ref.TryGet();
            if (!node) continue;  // went with a parent destroyed earlier in this batch
            node->DestroyNow();
            Node* parent = node->parent_;
            if (parent) {
                // The parent owns the node, so this erase frees it; a second queue entry for it
                // then reads as dead.
                std::erase_if(parent->children_, [node](const auto& c) { return c.get() == node; });
            }
        }
    }
}

void World::Step(double realSeconds) {
    float real = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(time.maximumDeltaTime)));
    time.unscaledDeltaTime = real;
    time.deltaTime = real * time.timeScale;
    time.realTime += real;
    time.time += time.deltaTime;
    ++time.frame;

    RunStarts();

    // With the default 1/60 step and an empty accumulator, 0.04 s of game time runs two fixed
    // steps and carries about 0.0067 s over, a fixedAlpha of 0.4.
    fixedAccumulator_ += time.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= time.fixedDeltaTime && steps < 8) {
        fixedAccumulator_ -= time.fixedDeltaTime;
        ++steps;
        ForEach(ListOf(kHookFixedUpdate), [&](Component& c) { c.OnFixedUpdate(time.fixedDeltaTime); });
    }
    if (steps == 8) fixedAccumulator_ = 0;  // fell behind: drop the debt instead of spiralling
    time.fixedAlpha = static_cast<float>(fixedAccumulator_ / time.fixedDeltaTime);

    ForEach(ListOf(kHookUpdate), [&](Component& c) { c.OnUpdate(time.deltaTime); });
    // Components created during the updates start here, before this frame's late updates.
    RunStarts();
    ForEach(kRoutineHostList, [&](Component& c) {
        if (!c.routines_.Tick()) Unregister(c, kRoutineHostList);
    });
    tweens_->Update(time.deltaTime, time.unscaledDeltaTime);
    ForEach(ListOf(kHookLateUpdate), [&](Component& c) { c.OnLateUpdate(time.deltaTime); });
    FlushDestroyed();
}

void World::Pause(bool paused) {
    ForEach(ListOf(kHookPause), [&](Component& c) { c.OnPause(paused); });
}

void World::Focus(bool focused) {
    ForEach(ListOf(kHookFocus), [&](Component& c) { c.OnFocus(focused); });
}

void World::LowMemory() {
    ForEach(ListOf(kHookLowMemory), [&](Component& c) { c.OnLowMemory(); });
}

void World::Quit() {
    if (quitting_) return;
    quitting_ = true;
    ForEach(ListOf(kHookQuit), [&](Component& c) { c.OnQuit(); });
}

World::Stats World::CountStats() const {
    Stats stats;
    stats.nodes = liveNodes_;
    std::function<void(const Node&)> walk = [&](const Node& node) {
        stats.components += node.Components().size();
        for (const auto& child : node.Children()) walk(*child);
    };
    walk(*root_);
    stats.routines = static_cast<size_t>(RoutineRunner::LiveCount());
    return stats;
}

}  // namespace cv
