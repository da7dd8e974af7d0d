#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../platform/test_support.h"
#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/notices.h"
#include "platform/preferences.h"

namespace cv::test {

// One run of the game's lasting state: a world, a store on a temporary folder, a clock standing at
// 2026-03-02 10:00 in a zone seven hours east, and the analytics events it logged.
struct SaveRun : ::testing::Test {
    TempFolder folder;
    Notices notices;
    std::optional<Preferences> store;
    SimulatedClock clock{LocalTime{date::local_days{date::year{2026} / 3 / 2}} + std::chrono::hours{10},
                         Zone("+07:00")};
    std::unique_ptr<World> world;
    std::vector<std::string> events;

    SaveRun() {
        store.emplace(folder.path, notices);
        StartWorld();
    }

    void StartWorld() {
        world.reset();
        world = std::make_unique<World>();
        Device& device = Device::Of(*world);
        device.preferences = &*store;
        device.clock = &clock;
        device.logEvent = [this](std::string_view name) { events.emplace_back(name); };
    }

    // Quits and starts the game again: the store is committed, closed and opened anew.
    void Restart() {
        world.reset();
        store->Sync();
        store.reset();
        store.emplace(folder.path, notices);
        StartWorld();
    }

    std::string Stored(std::string_view key) { return store->GetString(key, "<absent>"); }
    void Advance(std::chrono::microseconds by) { clock.Advance(by); }
};

// A save run whose world and clock step together: Frames by 1/60 s, Seconds by tenths, the longest frame the
// world takes.
struct SteppedRun : SaveRun {
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    void Seconds(int n) {
        for (int i = 0; i < n * 10; ++i) {
            clock.AdvanceSeconds(0.1);
            world->Step(0.1);
        }
    }
};

}  // namespace cv::test
