/*
 * Checks how life events are queued and how a Platform is put together from its options and
 * folders. The first test posts events and raises real signals, then drains the queue to see which
 * ones came through. The second builds a platform in temporary folders and inspects its settings,
 * saves and log.
 */
#include "platform/life_cycle.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/platform.h"
#include "test_support.h"

namespace cv {
namespace {

// Empties the queue, so each check sees only what arrived since the previous one.
std::vector<LifeEvent> Drain(LifeCycle& life) {
    std::vector<LifeEvent> events;
    while (auto event = life.Next()) events.push_back(*event);
    return events;
}

TEST(LifeCycle, StartsWithResumeSendsChangesOnlyAndTurnsSignalsIntoQuit) {
    LifeCycle life(true);
    EXPECT_EQ(Drain(life), (std::vector<LifeEvent>{LifeEvent::Resume}));
    life.Post(LifeEvent::Resume);  // already running
    life.Post(LifeEvent::FocusGained);
    life.Post(LifeEvent::Pause);
    life.Post(LifeEvent::Pause);
    life.Post(LifeEvent::Resume);
    EXPECT_EQ(Drain(life), (std::vector<LifeEvent>{LifeEvent::FocusGained, LifeEvent::Pause, LifeEvent::Resume}));

    // Two signals give a single Quit. Once it has been sent, later events are dropped, so the
    // Pause below does not come out.
    std::raise(SIGTERM);
    std::raise(SIGINT);
    EXPECT_EQ(Drain(life), (std::vector<LifeEvent>{LifeEvent::Quit}));
    life.Post(LifeEvent::Pause);
    EXPECT_TRUE(Drain(life).empty());
    EXPECT_TRUE(life.Quitting());
}

TEST(Platform, HomeHoldsEveryFileAndTheOnlySettingsRead) {
    test::TempFolder home, elsewhere;
    // The two settings files disagree on reachable, so the value the platform ends up with tells
    // which file it read.
    test::WriteFile(home / "config/settings.json", R"({"reachable": false, "log_level": "debug"})");
    test::WriteFile(elsewhere / "cindervale/settings.json", R"({"reachable": true})");
    Environment environment = {{"HOME", elsewhere.path.string()},
                               {"XDG_CONFIG_HOME", elsewhere.path.string()},
                               {"XDG_DATA_HOME", elsewhere.path.string()},
                               {"XDG_STATE_HOME", elsewhere.path.string()}};
    {
        // The inner block ends the platform's life before the files are checked, so its log and
        // database are closed by then.
        PlatformOptions options;
        options.home = home.path;
        options.environment = environment;
        options.seed = 7;
        options.handleSignals = false;
        options.clock = std::make_unique<SimulatedClock>(*ParseLocalTime("2026-03-02T10:00:00"), Zone::Utc());
        Platform platform(std::move(options));
        EXPECT_FALSE(platform.network.Reachable());
        EXPECT_EQ(platform.random.NextU32(), Random(7).NextU32());
        EXPECT_EQ(platform.clock->LocalNow(), *ParseLocalTime("2026-03-02T10:00:00"));
        platform.preferences.SetInt("KeyUtils.GameCount", 1);
        platform.EndFrame();

        PlatformOptions again;
        again.home = home.path;
        again.handleSignals = false;
        // The first platform still holds the save in this home, so opening a second one on it must
        // throw rather than share the database.
        EXPECT_THROW(Platform second(std::move(again)), SaveInUse);
    }
    EXPECT_TRUE(std::filesystem::exists(home / "data/preferences.db"));
    EXPECT_NE(test::ReadFile(home / "state/cindervale.log").find("[prefs] opened"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "cindervale/preferences.db"));

    // With no home, the desktop's folders.
    PlatformPaths paths = PlatformPaths::FromEnvironment({{"HOME", "/home/player"}, {"XDG_DATA_HOME", "relative"}});
    EXPECT_EQ(paths.data, "/home/player/.local/share/cindervale");
    EXPECT_EQ(paths.config, "/home/player/.config/cindervale");
    EXPECT_EQ(paths.state, "/home/player/.local/state/cindervale");
}

}  // namespace
}  // namespace cv
