/*
 * Runs coroutines across frames. Each started routine has an entry that owns its outermost
 * coroutine, whose promise records the leaf, the innermost routine now waiting. Awaiting a routine
 * moves the leaf down and finishing moves it back up, so Tick checks just one wait per entry.
 * Entries are marked when stopped and removed by Sweep only while ticking_ is 0, which keeps the
 * list steady during a loop.
 */
#include "engine/anim/routine.h"

#include <atomic>

#include "engine/scene/world.h"

namespace cv {

namespace {
// Counts the entries of all runners together.
std::atomic<int64_t> gLiveRoutines{0};
}

RoutineEntry::RoutineEntry(Routine::Handle r, const char* h) : root(r), host(h) {
    ++gLiveRoutines;
}

RoutineEntry::~RoutineEntry() {
    if (root) root.destroy();
    --gLiveRoutines;
}

// Hands control straight back to the awaiting routine. A root has no parent, so the no-op handle
// returns control to whoever resumed it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    if (promise.parent) {
        promise.root->leaf = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The child starts at once, without waiting for a tick. If A awaits B and B awaits C, the leaf
// goes A, B, C and then back to B and A as they finish.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.parent = parent;
    child.root = parent.promise().root;
    child.root->leaf = handle_;
    return handle_;
}

// A child's error reappears in its parent at the await, where it can be caught. One that nobody
// catches reaches the root, and Resume reports it.
void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

WaitAwaiter Seconds(double seconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::ScaledUntil;
    // The deadline is fixed when the wait is made: at time 10, Seconds(0.5) ends at the first tick
    // with time 10.5 or later.
    wait.until = World::Current().time.time + seconds;
    return {std::move(wait)};
}

WaitAwaiter RealSeconds(double seconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RealUntil;
    wait.until = World::Current().time.realTime + seconds;
    return {std::move(wait)};
}

WaitAwaiter Frames(uint32_t count) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Frame;
    // At least one frame, because the current frame number would already count as reached: in
    // frame 100, Frames(0) waits for 101.
    wait.frame = World::Current().time.frame + std::max<uint32_t>(count, 1);
    return {std::move(wait)};
}

WaitAwaiter NextFrame() {
    return Frames(1);
}

WaitAwaiter Until(std::function<bool()> condition) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Condition;
    wait.condition = std::move(condition);
    return {std::move(wait)};
}

void RoutineHandle::Stop() {
    if (RoutineEntry* entry = entry_.TryGet()) entry->runner->Stop(entry);
}

RoutineRunner::~RoutineRunner() {
    entries_.clear();
}

int64_t RoutineRunner::LiveCount() {
    return gLiveRoutines.load();
}

size_t RoutineRunner::Count() const {
    size_t n = 0;
    for (const auto& entry : entries_)
        if (entry && !entry->stopped && entry->root && !entry->root.done()) ++n;
    return n;
}

// Takes the coroutine over and runs it up to its first wait before returning. A routine that never
// waits is already finished when the caller gets the handle.
RoutineHandle RoutineRunner::Start(Routine routine, const char* host) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    root.promise().leaf = root;
    auto entry = std::make_unique<RoutineEntry>(root, host);
    entry->runner = this;
    RoutineEntry* raw = entry.get();
    entries_.push_back(std::move(entry));
    RoutineHandle handle{Ref<RoutineEntry>(raw)};
    // A counter rather than a flag, since a routine may start another during a tick. While it is
    // above 0, a Stop made by the running code cannot remove entries.
    ++ticking_;
    Resume(*raw, root);
    --ticking_;
    if (ticking_ == 0) Sweep();
    return handle;
}

void RoutineRunner::Resume(RoutineEntry& entry, Routine::Handle leaf) {
    entry.executing = true;
    leaf.resume();
    entry.executing = false;
    if (entry.root.done() && entry.root.promise().error) {
        ReportUncaught(entry.root.promise().error, entry.host);
    }
}

bool RoutineRunner::Tick() {
    const World::Time& now = World::Current().time;
    ++ticking_;
    // New routines started during the tick were already run up to their first wait.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // The entry itself stays put when a new routine makes the vector grow, so this pointer
        // remains good across Resume.
        RoutineEntry* entry = entries_[i].get();
        if (!entry || entry->stopped || entry->root.done()) continue;
        Routine::Handle leaf = entry->root.promise().leaf;
        RoutineWait& wait = leaf.promise().wait;
        bool ready = false;
        switch (wait.kind) {
            case RoutineWait::Kind::None:
                ready = true;
                break;
            case RoutineWait::Kind::ScaledUntil:
                ready = now.time >= wait.until;
                break;
            case RoutineWait::Kind::RealUntil:
                ready = now.realTime >= wait.until;
                break;
            case RoutineWait::Kind::Frame:
                ready = now.frame >= wait.frame;
                break;
            case RoutineWait::Kind::Condition: {
                // The condition belongs to the routine: let its error end the routine, not the frame.
                try {
                    ready = wait.condition();
                } catch (...) {
                    ReportUncaught(std::current_exception(), entry->host);
                    entry->stopped = true;
                }
                break;
            }
        }
        if (!ready || entry->stopped) continue;
        // Cleared before resuming, because the routine may store its next wait while it runs, and
        // clearing afterwards would erase that.
        wait = {};
        Resume(*entry, leaf);
    }
    --ticking_;
    if (ticking_ == 0) Sweep();
    return !entries_.empty();
}

// During a tick this only marks the entry; the outermost Tick or Start sweeps it out at the end.
void RoutineRunner::Stop(RoutineEntry* entry) {
    entry->stopped = true;
    if (ticking_ == 0) Sweep();
}

void RoutineRunner::StopAll() {
    for (auto& entry : entries_)
        if (entry) entry->stopped = true;
    if (ticking_ == 0) Sweep();
}

void RoutineRunner::Sweep() {
    // A routine that stops its own host is still on the stack: it goes once it has suspended.
    std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& entry) {
        return !entry->executing && (entry->stopped || entry->root.done());
    });
}

}  // namespace cv
