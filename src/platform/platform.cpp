/*
 * Builds the services of one run from PlatformOptions. The folders are settled first, because the
 * log, the settings and the preferences are all given paths inside them, and the constructor body
 * then applies the loaded settings to the logger and the network.
 */
#include "platform/platform.h"

#include <random>

namespace cv {

namespace {

constexpr LogTag kLog{"platform"};

uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Platform::Platform(PlatformOptions options)
    : paths(options.home ? PlatformPaths::UnderHome(*options.home)
                         : PlatformPaths::FromEnvironment(options.environment)),
      log(paths.state),
      settings(Settings::Load(paths.config / Settings::kFileName, options.environment)),
      preferences(paths.data, notices),
      lifeCycle(options.handleSignals),
      clock(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      random(options.seed ? *options.seed : FreshSeed()) {
    std::string level = settings.GetString(setting::kLogLevel, "info");
    spdlog::level::level_enum parsed = spdlog::level::from_str(level);
    // spdlog's from_str answers off for a name it doesn't know, so "loud" would silence the log;
    // only a literal "off" may do that.
    if (parsed == spdlog::level::off && level != "off") {
        kLog.Warn("log_level \"{}\" is not debug, info, warn or error; using info", level);
        parsed = spdlog::level::info;
    }
    // Lines logged while the members were being built came out under the logger's earlier level.
    spdlog::default_logger_raw()->set_level(parsed);
    network.reachable = settings.GetBool(setting::kReachable, true);
    kLog.Info("data {}, settings {}, log {}; zone {}", paths.data.string(), paths.config.string(), paths.state.string(),
              clock->LocalZone().Name());
}

}  // namespace cv
