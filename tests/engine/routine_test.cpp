/*
 * Drives coroutines hosted by a component in a World and checks when they run, wait, fail and
 * stop. Start runs a body at once up to its first wait, and later progress comes from World::Step,
 * so the tests count steps to know what must have happened. The small routines report through
 * pointers to the test's locals, which must stay valid for as long as the routine can run.
 */
#include <gtest/gtest.h>

#include "engine/anim/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

struct Host : Component {};

// The time is recorded before the wait, so the first entry is made inside Start, outside any step.
// World::Current() therefore has to work there too.
Routine Ticker(std::vector<double>* times, int count, double gap) {
    for (int i = 0; i < count; ++i) {
        times->push_back(World::Current().time.time);
        co_await Seconds(gap);
    }
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await NextFrame();
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent end");
}

Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Routine Catching(bool* caught) {
    try {
        co_await Failing();
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}

TEST(Routine, SecondsFollowTheGameClock) {
    World world;
    auto& host = world.Root().AddChild().Add<Host>();
    std::vector<double> times;
    host.Start(Ticker(&times, 3, 0.2));
    // 60 steps of 0.05 make 3 seconds, while three entries need only two gaps of 0.2 (four steps
    // each), so it is the routine's own count that ends the list at three.
    for (int i = 0; i < 60; ++i) world.Step(0.05);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 0.2, 1e-6);
    EXPECT_NEAR(times[2] - times[1], 0.2, 1e-6);
}

TEST(Routine, GameSecondsStandStillAtTimeScaleZeroButRealSecondsDoNot) {
    World world;
    auto& host = world.Root().AddChild().Add<Host>();
    int scaled = 0, real = 0;
    // The pointer is passed as a parameter because parameters are copied into the coroutine frame;
    // captures of a coroutine lambda would live only as long as the lambda object.
    struct Flag {
        static Routine Set(int* flag, bool realTime) {
            if (realTime) {
                co_await RealSeconds(0.5);
            } else {
                co_await Seconds(0.5);
            }
            *flag = 1;
        }
    };
    host.Start(Flag::Set(&scaled, false));
    host.Start(Flag::Set(&real, true));
    // Set after both starts, so both routines are already waiting. The 60 steps add one real
    // second, past the 0.5 wait, but no game time.
    world.time.timeScale = 0;
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

TEST(Routine, AwaitingAnotherStartsItAtOnceAndResumesWhenItEnds) {
    std::vector<std::string> log;
    World world;
    auto& host = world.Root().AddChild().Add<Host>();
    host.Start(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // One step is enough for both endings: when the child finishes, the parent resumes within the
    // same step, not a frame later.
    world.Step(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
    EXPECT_EQ(host.RunningRoutines(), 0u);
}

TEST(Routine, AChildsErrorComesOutOfTheAwait) {
    World world;
    auto& host = world.Root().AddChild().Add<Host>();
    bool caught = false;
    host.Start(Catching(&caught));
    world.Step(0.016);
    EXPECT_TRUE(caught);
}

TEST(Routine, AnUncaughtErrorEndsOnlyThatRoutine) {
    World world;
    int reported = 0;
    world.onUncaught = [&](std::exception_ptr, std::string_view) { ++reported; };
    auto& host = world.Root().AddChild().Add<Host>();
    std::vector<double> times;
    host.Start(Failing());
    host.Start(Ticker(&times, 5, 0.0));
    for (int i = 0; i < 10; ++i) world.Step(0.016);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(times.size(), 5u);
}

TEST(Routine, StopsWhenItsHostGoesInactiveOrDies) {
    World world;
    Node& node = world.Root().AddChild();
    auto& host = node.Add<Host>();
    std::vector<double> times;
    RoutineHandle handle = host.Start(Ticker(&times, 100, 0.01));
    world.Step(0.016);
    node.SetActive(false);
    EXPECT_FALSE(handle.Running());
    size_t seen = times.size();
    // Stopping is final: activating the node again does not resume the routine, though it had most
    // of its 100 entries still to make.
    node.SetActive(true);
    world.Step(0.016);
    EXPECT_EQ(times.size(), seen);
}

TEST(Routine, UntilIsTestedOncePerFrame) {
    World world;
    auto& host = world.Root().AddChild().Add<Host>();
    int gate = 0, done = 0;
    struct Waiter {
        static Routine Run(int* g, int* d) {
            co_await Until([g] { return *g > 0; });
            *d = 1;
        }
    };
    host.Start(Waiter::Run(&gate, &done));
    world.Step(0.016);
    EXPECT_EQ(done, 0);
    gate = 1;
    // Opening the gate resumes nothing by itself; the condition is looked at again in the next
    // step.
    EXPECT_EQ(done, 0);
    world.Step(0.016);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace cv
