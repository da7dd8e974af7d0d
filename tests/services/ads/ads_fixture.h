#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../../platform/test_support.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/network.h"
#include "platform/notices.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/ads/ads_controller.h"
#include "services/ads/ads_game_link.h"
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
// store, clock, network and settings belong to the test. The game above is a counter and two flags.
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
        AdsGameLink& game = GameLink();
        game.gameExists = [this] { return gameExists; };
        game.playCount = [this] { return playCount; };
        game.resetPlayCount = [this] { playCount = 0; };
        game.loadingCompleted = [this] { return loadingCompleted; };
        game.inGameplay = [this] { return inGameplay; };
    }

    // The root, its controller and the two networks, made in that order as the main scene makes them.
    MasterControl& Build(MasterControlState state = MasterControlState::AdsProduction, bool lastActive = true,
                         bool withAnalytics = false) {
        Node& node = world.Root().AddChild("MasterControl");
        if (withAnalytics) node.AddChild("FireBaseManager").Add<FireBaseManager>();
        Node& ads = node.AddChild("MasterAdsController");
        controller = &ads.Add<MasterAdsController>();
        admob = &ads.AddChild("AdmobManager").Add<FakeNetwork>();
        Node& second = ads.AddChild("IronSouceManager");
        second.SetActive(lastActive);
        iron = &second.Add<FakeNetwork>();
        root = &node.Add<MasterControl>(state);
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
    bool gameExists = true;
    int playCount = 0;
    bool loadingCompleted = true;
    bool inGameplay = false;
};

}  // namespace cv::test
