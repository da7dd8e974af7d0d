#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace cv {

// What a suspended routine waits for. The runner checks the innermost routine of each chain once a
// frame, after the updates.
struct RoutineWait {
    enum class Kind : uint8_t { None, ScaledUntil, RealUntil, Frame, Condition };
    Kind kind = Kind::None;
    double until = 0;
    uint64_t frame = 0;
    std::function<bool()> condition;
};

// A coroutine run by the frame loop. Write routines as named functions that take their parameters by
// value (never as capturing lambdas: the captures would die with the lambda while the routine lives on).
//
//     Routine Popup::CloseDelay(float seconds) {
//         co_await Seconds(seconds);
//         canClose = true;
//     }
//
// A routine may wait for another one with co_await; that one starts at once, and its exception, if any,
// comes out of the co_await.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        Handle parent;
        // The innermost running routine of this chain; kept on the outermost one.
        Handle leaf;
        promise_type* root = this;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine from another one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Awaitables.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) { self.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Seconds of game time: they stand still while the time scale is 0.
WaitAwaiter Seconds(double seconds);
// Seconds of real time, for things that must move while the game is frozen.
WaitAwaiter RealSeconds(double seconds);
// The next frame, or n frames on.
WaitAwaiter NextFrame();
WaitAwaiter Frames(uint32_t count);
// Tested once a frame; resumes on the first frame it holds (never inside the co_await).
WaitAwaiter Until(std::function<bool()> condition);

class RoutineRunner;

// One routine chain held by a runner.
struct RoutineEntry : Object {
    RoutineEntry(Routine::Handle r, const char* h);
    ~RoutineEntry() override;
    Routine::Handle root;
    const char* host;
    RoutineRunner* runner = nullptr;
    bool executing = false;
    bool stopped = false;
};

// Stops a running routine from outside; harmless once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineEntry> entry) : entry_(std::move(entry)) {}
    bool Running() const { return entry_.Alive(); }
    void Stop();

private:
    Ref<RoutineEntry> entry_;
};

// The routines hosted by one owner. Destroying the runner (with its owner) destroys them.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    RoutineHandle Start(Routine routine, const char* host);
    // Resumes whatever is due. Returns false when nothing is left running.
    bool Tick();
    void StopAll();
    size_t Count() const;

    static int64_t LiveCount();

private:
    friend class RoutineHandle;
    void Stop(RoutineEntry* entry);
    void Resume(RoutineEntry& entry, Routine::Handle leaf);
    void Sweep();

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    int ticking_ = 0;
};

}  // namespace cv
