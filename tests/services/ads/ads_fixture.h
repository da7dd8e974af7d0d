#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../../platform/test_support.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/scene/custom_scene_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/network.h"
#include "platform/notices.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/ads/ads_controller.h"
#include "services/ads/master_ads_controller.h"
#include "services/fire_base_manager.h"
#include "services/root/master_control.h"
#include "services/service_links.h"

namespace cv::test {

// An ad network that answers at once with whatever the test gives it, and remembers what it was asked.
class FakeNetwork : public Component, public IAdsController {
public:
    bool bannerReady = false;
    bool interstitialReady = false;
    bool rewardLoaded = false;
    bool openAdAvailable = false;
    std::vector<std::string> calls;
    MasterAdsController* ctr = nullptr;
    IAdsController* next = nullptr;

    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    void Init(MasterAdsController* controller, std::function<void(int)> callback) override {
        ctr = controller;
        calls.push_back("Init");
        callback(GetNode().SiblingIndex());
    }
    void LoadBanner() override { calls.push_back("LoadBanner"); }
    bool ShowBanner() override {
        calls.push_back("ShowBanner");
        return bannerReady;
    }
    void HideBanner() override { calls.push_back("HideBanner"); }
    bool IsBannerReady() override { return bannerReady; }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    bool IsInterstitialReady() override { return interstitialReady; }
    void LoadRewardedVideo() override { calls.push_back("LoadRewardedVideo"); }
    void ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); }
    void OnRewarded() override { calls.push_back("OnRewarded"); }
    bool IsRewardLoaded() override { return rewardLoaded; }
    void LoadNativeAd() override {}
    void ShowNativeAd() override {}
    void HideNativeAd() override {}
    void LoadOpenAd() override { calls.push_back("LoadOpenAd"); }
    void ShowOpenAd() override { calls.push_back("ShowOpenAd"); }
    bool IsOpenAdAvailable() override { return openAdAvailable; }
    void SetNext(IAdsController* controller) override { next = controller; }
};

// One run of the services root with its mediation controller and two fake networks, in a world whose
// store, clock, network and settings belong to the test. Beside them stand the game state, its loading
// screen finished, and the scene flow, which switches no scenes here: a test says which one is current.
class AdsRun : public ::testing::Test {
protected:
    AdsRun() {
        Device& device = Device::Of(world);
        device.preferences = &store;
        device.clock = &clock;
        ServiceLinks& links = Links();
        links.preferences = &store;
        links.network = &network;
        links.settings = &settings;
        links.dataFolder = folder.path / "shipped";
        links.stateFolder = folder.path / "state";
        flow = &world.Root().AddChild("scene-flow").Add<CustomSceneManager>();
        flow->firstScene = SceneName::None;
    }

    // The game state, as the main scene makes it; Build makes it unless the test wants to wait.
    GameManager& MakeGame() {
        game = &world.Root().AddChild("game").Add<GameManager>();
        game->isLoadingCompleted = true;
        return *game;
    }
    void InGameplay(bool inGameplay) { flow->currentScene = inGameplay ? SceneName::Gameplay : SceneName::Home; }

    // The root, its controller and the two networks, made in that order as the main scene makes them,
    // and started by one frame, as they are before the consent step starts the ads.
    MasterControl& Build(MasterControlState state = MasterControlState::AdsProduction, bool lastActive = true,
                         bool withAnalytics = false) {
        if (!game && withGame) MakeGame();
        Node& node = world.Root().AddChild("MasterControl");
        if (withAnalytics) node.AddChild("FireBaseManager").Add<FireBaseManager>();
        Node& ads = node.AddChild("MasterAdsController");
        controller = &ads.Add<MasterAdsController>();
        admob = &ads.AddChild("AdmobManager").Add<FakeNetwork>();
        Node& second = ads.AddChild("IronSouceManager");
        second.SetActive(lastActive);
        iron = &second.Add<FakeNetwork>();
        root = &node.Add<MasterControl>(state);
        Frames(1.0 / 60);
        return *root;
    }

    void SetLevel(int level) { DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(level); }

    // Frames of 1/60 s, the network pumped before each as the App does; `realPause` gives a loopback
    // server time to answer.
    void Frames(double seconds, std::chrono::milliseconds realPause = std::chrono::milliseconds(0)) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (realPause.count()) std::this_thread::sleep_for(realPause);
            network.Pump();
            world.Step(1.0 / 60);
        }
    }
    void Resume() { world.Pause(false); }

    TempFolder folder;
    LogCapture log;
    Notices notices;
    Preferences store{folder.path / "data", notices};
    SimulatedClock clock{LocalTime{date::local_days{date::year{2026} / 3 / 2}} + std::chrono::hours{10}, Zone::Utc()};
    Settings settings;
    Network network;
    World world;
    MasterControl* root = nullptr;
    MasterAdsController* controller = nullptr;
    FakeNetwork* admob = nullptr;
    FakeNetwork* iron = nullptr;
    CustomSceneManager* flow = nullptr;
    GameManager* game = nullptr;
    bool withGame = true;
};

}  // namespace cv::test
