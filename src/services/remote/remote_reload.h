#pragma once
#include <array>
#include <functional>

namespace cv {

// What reloads itself from the remote values, in the order it must: ad settings (and the audio ads
// when they are switched on), theme, daily challenge, reward tables, level catalogue, home popups.
enum class RemoteReloadStep { AdSettings, Theme, DailyChallenge, RewardTables, LevelCatalogue, HomePopups };
inline constexpr int kRemoteReloadSteps = 6;

// This run's reload steps; the features connect theirs as they are built. A step left unconnected is
// skipped.
struct RemoteReloadHooks {
    std::array<std::function<void()>, kRemoteReloadSteps> steps;

    void Connect(RemoteReloadStep step, std::function<void()> reload) {
        steps[static_cast<size_t>(step)] = std::move(reload);
    }
};

RemoteReloadHooks& ReloadHooks();

}  // namespace cv
