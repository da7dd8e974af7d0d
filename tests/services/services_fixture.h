#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../platform/test_support.h"
#include "engine/scene/world.h"
#include "platform/network.h"
#include "platform/notices.h"
#include "platform/preferences.h"
#include "services/analytics/local_analytics.h"
#include "services/attribution/local_attribution.h"
#include "services/fire_base_manager.h"
#include "services/remote/local_remote_config.h"
#include "services/remote/remote_reload.h"
#include "services/service_links.h"

namespace cv::test {

// One run of the services: a world, a preference store, a network and the desktop services under a
// fresh folder, with the reload steps recorded in the order they ran.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        preferences.reset();  // a second store on the same save would be refused
        preferences = std::make_unique<Preferences>(folder.path / "data", notices);
        ServiceLinks& links = Links();
        links.preferences = preferences.get();
        links.network = &network;
        links.dataFolder = folder.path / "shipped";
        links.stateFolder = folder.path / "state";
        const char* names[] = {"ads", "theme", "daily", "rewards", "levels", "popups"};
        for (int i = 0; i < kRemoteReloadSteps; ++i)
            ReloadHooks().Connect(static_cast<RemoteReloadStep>(i), [this, name = names[i]] {
                reloads.push_back(name);
                // What the reload sees of the remote values.
                seenBooster.push_back(
                    FireBaseManager::Instance()->GetConfigValue(ConfigName::Ads_Reward_Booster).IntegerValue);
            });
    }

    // The remote values from a file or URL (the settings' source).
    LocalRemoteConfig& RemoteFrom(const std::string& source) {
        auto remote = std::make_unique<LocalRemoteConfig>(source, &network);
        LocalRemoteConfig& made = *remote;
        Links().remote = std::move(remote);
        return made;
    }

    // Frames of 1/60 s of game time in the current world, the network pumped before each as the App does; `realPause`
    // gives the loopback server time to answer.
    void Run(double seconds, std::chrono::milliseconds realPause = std::chrono::milliseconds(0)) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (realPause.count()) std::this_thread::sleep_for(realPause);
            network.Pump();
            World::Current().Step(1.0 / 60);
        }
    }
    template <class Fn>
    void RunUntil(Fn done, double limitSeconds) {
        for (double t = 0; t < limitSeconds && !done(); t += 1.0 / 60) Run(1.0 / 60, std::chrono::milliseconds(2));
    }

    int Reloads() const { return static_cast<int>(reloads.size()) / kRemoteReloadSteps; }

    TempFolder folder;
    LogCapture log;
    World world;
    Notices notices;
    std::unique_ptr<Preferences> preferences;
    Network network;
    std::vector<std::string> reloads;
    std::vector<int> seenBooster;
};

inline size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

}  // namespace cv::test
