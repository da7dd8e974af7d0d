#include "services/ads/house_ads.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../platform/test_support.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/scene/custom_scene_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "platform/network.h"
#include "platform/notices.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/ads/admob_manager.h"
#include "services/ads/iron_souce_manager.h"
#include "services/ads/master_ads_controller.h"
#include "services/fire_base_manager.h"
#include "services/outside_sheets.h"
#include "services/remote/local_remote_config.h"
#include "services/remote/remote_handler.h"
#include "services/root/master_control.h"
#include "services/service_links.h"

namespace cv {
namespace {

using namespace std::chrono_literals;

// Stands where the ad-break overlay, the window manager and the message box would: it runs the
// overlay's action after its delay in real time, and remembers what was asked of it.
class ScreenSpy : public Component {
public:
    int breakShows = 0;
    int breakHides = 0;
    std::vector<std::string> messages;
    bool listening = true;
    double pendingFor = -1;
    Action pending;

    void OnCreated() override {
        MessageSystem::StartListening(MessageKey::Ads::ShowBreakAds, this, &ScreenSpy::ShowBreak);
        MessageSystem::StartListening(MessageKey::Ads::HideBreakAds, this, &ScreenSpy::HideBreak);
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &ScreenSpy::ShowWindows);
        MessageSystem::StartListening(MessageKey::Popup::ShowMessage, this, &ScreenSpy::ShowMessage);
    }
    void ShowBreak(float delay, Action action) {
        ++breakShows;
        pendingFor = delay;
        pending = std::move(action);
    }
    void HideBreak() { ++breakHides; }
    void ShowWindows(Placement, Action callback) {
        if (callback) callback();
    }
    void ShowMessage(std::string text) { messages.push_back(std::move(text)); }
    // Called with real seconds, as the overlay's routine counts them.
    void Tick(double seconds) {
        if (!pending) return;
        pendingFor -= seconds;
        if (pendingFor > 1e-9) return;
        Action run = std::move(pending);
        pending = nullptr;
        run();
    }
};

// Hears the app's pause and resume, as the game's own components do.
class PauseSpy : public Component {
public:
    std::vector<bool> notices;
    void OnPause(bool paused) override { notices.push_back(paused); }
};

// One run of the ads with both real network wrappers over the house ad service: the services root,
// its mediation controller and analytics, the game state with its loading screen done, and the scene
// flow. Frames pump the house service before each step and hold the game while an app-open ad is up,
// as the App does.
struct HouseRun {
    explicit HouseRun(std::string remoteValues = "{}", ServiceMode mode = ServiceMode::Ok,
                      HouseAnswer answer = HouseAnswer::Once) {
        Device& device = Device::Of(world);
        device.preferences = &store;
        device.clock = &clock;
        ServiceLinks& links = Links();
        links.preferences = &store;
        links.network = &network;
        links.settings = &settings;
        links.dataFolder = CINDERVALE_SOURCE_DATA;
        links.stateFolder = folder.path / "state";
        links.modes.ads = mode;
        test::WriteFile(folder.path / "remote.json", remoteValues);
        links.remote = std::make_unique<LocalRemoteConfig>((folder.path / "remote.json").string(), &network);
        house().answer = answer;
        dataRoot = Layouts::DataRoot();
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);

        flow = &world.Root().AddChild("scene-flow").Add<CustomSceneManager>();
        flow->firstScene = SceneName::None;
        game = &world.Root().AddChild("game").Add<GameManager>();
        game->isLoadingCompleted = true;
        spy = &world.Root().AddChild("screens").Add<ScreenSpy>();
        pauses = &world.Root().AddChild("pauses").Add<PauseSpy>();
    }
    ~HouseRun() { Layouts::SetDataRoot(dataRoot); }

    HouseAds& house() { return world.Statics<HouseAds>(); }

    MasterControl& Build() {
        Node& node = world.Root().AddChild("MasterControl");
        Node& ads = node.AddChild("MasterAdsController");
        controller = &ads.Add<MasterAdsController>();
        admob = &ads.AddChild("AdmobManager").Add<AdmobManager>();
        iron = &ads.AddChild("IronSouceManager").Add<IronSouceManager>();
        node.AddChild("FireBaseManager").Add<FireBaseManager>();
        root = &node.Add<MasterControl>();
        Frames(1.0 / 60);
        return *root;
    }
    // Built, the ads started as the consent step starts them, and their first loads answered.
    MasterControl& Started() {
        Build();
        root->InitAds();
        Frames(1);
        return *root;
    }

    void Frames(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            house().Pump(1.f / 60);
            spy->Tick(1.0 / 60);
            network.Pump();
            if (!house().HoldsTheGame()) world.Step(1.0 / 60);
        }
    }

    // The topmost full-screen ad's button, pressed as a tap would.
    bool Press(std::string_view id) {
        std::vector<Node*> screens = house().FullScreens();
        for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
            Node* button = (*it)->FindById(id);
            if (button && button->ActiveInHierarchy()) {
                button->Get<Button>()->Click();
                return true;
            }
        }
        return false;
    }
    bool Showing(std::string_view id) {
        for (Node* screen : house().FullScreens()) {
            Node* node = screen->FindById(id);
            if (node && node->ActiveInHierarchy()) return true;
        }
        return false;
    }
    float TimeScale() const { return world.time.timeScale; }
    void SetLevel(int level) { DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(level); }
    std::string StateFile(std::string_view name) { return test::ReadFile(folder.path / "state" / std::string(name)); }

    test::TempFolder folder;
    test::LogCapture log;
    Notices notices;
    Preferences store{folder.path / "data", notices};
    SimulatedClock clock{LocalTime{date::local_days{date::year{2026} / 3 / 2}} + std::chrono::hours{10}, Zone::Utc()};
    Settings settings;
    Network network;
    World world;
    std::filesystem::path dataRoot;
    CustomSceneManager* flow = nullptr;
    GameManager* game = nullptr;
    ScreenSpy* spy = nullptr;
    PauseSpy* pauses = nullptr;
    MasterControl* root = nullptr;
    MasterAdsController* controller = nullptr;
    AdmobManager* admob = nullptr;
    IronSouceManager* iron = nullptr;
};

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(HouseAds, ARewardedVideoPaysWhenWatchedToTheEndAndNotWhenSkipped) {
    HouseRun run;
    MasterControl& root = run.Started();
    ASSERT_TRUE(run.iron->IsRewardLoaded());
    EXPECT_EQ(run.controller->currentLoadedRewardCtr, run.iron);

    int paid = 0;
    root.ShowRewardedAd([&](bool ok) { paid += ok ? 1 : 100; });
    EXPECT_EQ(run.house().FullScreens().size(), 1u);
    // The video is in front: the app was paused behind it, and the game's clock stands from its answer on.
    EXPECT_EQ(run.pauses->notices, std::vector<bool>{true});
    run.Frames(0.1);
    EXPECT_EQ(run.TimeScale(), 0);
    EXPECT_TRUE(run.Showing("skip"));
    EXPECT_FALSE(run.Showing("close"));
    run.Frames(2.8);
    EXPECT_EQ(paid, 0);
    run.Frames(0.2);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(run.Showing("close"));
    EXPECT_FALSE(run.Showing("skip"));
    run.Frames(3);
    EXPECT_EQ(paid, 1);  // watching on pays nothing more

    run.clock.Advance(10min);
    ASSERT_TRUE(run.Press("continue"));
    run.Frames(0.1);
    EXPECT_TRUE(run.house().FullScreens().empty());
    EXPECT_EQ(run.TimeScale(), 1);
    EXPECT_EQ(run.pauses->notices, (std::vector<bool>{true, false}));
    EXPECT_FALSE(root.IsShowingAds);  // the resume cleared it
    EXPECT_EQ(run.store.GetString("TimeToShowAds"), PrefInfo::FormatDate(run.clock.LocalNow()));

    // The next video was loaded while this one played; this one is skipped after a second.
    ASSERT_TRUE(run.iron->IsRewardLoaded());
    root.ShowRewardedAd([&](bool ok) { paid += ok ? 10 : 100; });
    run.Frames(1);
    ASSERT_TRUE(run.Press("skip"));
    run.Frames(6);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(run.TimeScale(), 1);
    EXPECT_EQ(OutsideSheets::Count(), 0);
    EXPECT_TRUE(run.iron->IsRewardLoaded());
}

TEST(HouseAds, AnInterstitialHoldsTheClockUntilClosedAndTheNextLoadsASecondLater) {
    HouseRun run;
    MasterControl& root = run.Started();
    run.SetLevel(5);
    ASSERT_TRUE(run.iron->IsInterstitialReady());
    ASSERT_TRUE(root.ShowInterstitialAd());
    run.Frames(0.5);
    EXPECT_EQ(run.TimeScale(), 0);
    EXPECT_FALSE(run.iron->IsInterstitialReady());
    // Always closable at once.
    ASSERT_TRUE(run.Showing("close"));
    ASSERT_TRUE(run.Press("close"));
    run.Frames(0.1);
    EXPECT_EQ(run.TimeScale(), 1);
    EXPECT_TRUE(run.house().FullScreens().empty());
    EXPECT_FALSE(root.IsShowingAds);
    run.Frames(0.9);
    EXPECT_FALSE(run.iron->IsInterstitialReady());
    run.Frames(1);
    EXPECT_TRUE(run.iron->IsInterstitialReady());
}

TEST(HouseAds, AVideoThatOpensAndThenFailsToShowLetsTheClockRunAgain) {
    HouseRun run;
    MasterControl& root = run.Started();
    run.SetLevel(5);
    ASSERT_TRUE(run.iron->IsRewardLoaded());
    ASSERT_TRUE(run.iron->IsInterstitialReady());
    Links().modes.ads = ServiceMode::Fail;
    bool called = false;
    root.ShowRewardedAd([&](bool) { called = true; });
    run.Frames(0.5);
    EXPECT_NE(run.log.Text().find("rewarded video failed to show"), std::string::npos);
    EXPECT_EQ(run.TimeScale(), 1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(root.ShowInterstitialAd());
    run.Frames(0.5);
    EXPECT_NE(run.log.Text().find("IntersAdShowFailedEvent"), std::string::npos);
    EXPECT_EQ(run.TimeScale(), 1);
    EXPECT_TRUE(run.house().FullScreens().empty());
}

// Late answers, then on time again while the ad is up: the close is told before the opening. The
// opening that comes last must not stop the clock for good (every fade, and so every press, would wait).
TEST(HouseAds, AnOpeningToldAfterItsAdClosedLeavesTheClockRunning) {
    for (bool video : {true, false}) {
        SCOPED_TRACE(video ? "rewarded video" : "interstitial");
        HouseRun run("{}", ServiceMode::Ok, HouseAnswer::Late);
        MasterControl& root = run.Build();
        run.SetLevel(5);
        root.InitAds();
        run.Frames(20);
        if (video) {
            ASSERT_TRUE(run.iron->IsRewardLoaded());
            root.ShowRewardedAd([](bool) {});
        } else {
            ASSERT_TRUE(root.ShowInterstitialAd());
        }
        run.Frames(1);
        ASSERT_EQ(run.house().FullScreens().size(), 1u);
        run.house().answer = HouseAnswer::Once;
        ASSERT_TRUE(run.Press(video ? "skip" : "close"));
        run.Frames(0.1);
        EXPECT_EQ(run.TimeScale(), 1);
        run.Frames(10);
        EXPECT_EQ(run.TimeScale(), 1);
        EXPECT_NE(run.log.Text().find("opened that has closed already"), std::string::npos);
        EXPECT_TRUE(run.house().FullScreens().empty());
    }
}

TEST(HouseAds, WhateverTheServiceDoesTheGameGoesOnAndNothingIsPaidTwice) {
    const struct {
        const char* name;
        ServiceMode mode;
        HouseAnswer answer;
        int paid;
    } cases[] = {
        {"ok", ServiceMode::Ok, HouseAnswer::Once, 1},     {"twice", ServiceMode::Ok, HouseAnswer::Twice, 1},
        {"late", ServiceMode::Ok, HouseAnswer::Late, 1},   {"fail", ServiceMode::Fail, HouseAnswer::Once, 0},
        {"hang", ServiceMode::Hang, HouseAnswer::Once, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HouseRun run("{}", c.mode, c.answer);
        MasterControl& root = run.Build();
        run.SetLevel(5);
        root.InitAds();
        // Long enough for late answers to the start and to the first loads.
        run.Frames(20);
        int paid = 0;
        // As a player taps the video button until one plays, then watches and leaves by its button.
        for (int tries = 0; tries < 3 && run.house().FullScreens().empty(); ++tries) {
            root.ShowRewardedAd([&](bool ok) { paid += ok ? 1 : 100; });
            run.Frames(0.5);
        }
        run.Frames(4);
        run.Press("continue");
        run.Frames(12);
        // An interstitial between levels, closed at once.
        if (root.ShowInterstitialAd()) {
            run.Frames(0.5);
            run.Press("close");
        }
        run.Frames(12);
        EXPECT_EQ(paid, c.paid);
        // One interstitial is counted once, however often its close was told.
        EXPECT_EQ(run.game->CountShowInter, 0);
        EXPECT_EQ(run.TimeScale(), 1);
        EXPECT_TRUE(run.house().FullScreens().empty());
        EXPECT_EQ(OutsideSheets::Count(), 0);
        if (c.paid == 0) EXPECT_FALSE(run.spy->messages.empty());  // "No Internet", never a trap
    }
}

TEST(HouseAds, TheNetworkLoadsARewardedVideoByItselfWhenItReturns) {
    HouseRun run;
    run.network.reachable = false;
    MasterControl& root = run.Started();
    run.Frames(2);
    EXPECT_FALSE(run.iron->IsRewardLoaded());
    root.ShowRewardedAd([](bool) {});
    EXPECT_EQ(run.spy->messages, std::vector<std::string>{"No Internet"});
    run.network.reachable = true;
    run.Frames(1);
    EXPECT_TRUE(run.iron->IsRewardLoaded());
}

TEST(HouseAds, TheAppOpenAdShowsBehindTheBreakOverlayAndHoldsTheGame) {
    HouseRun run;
    run.store.SetInt("OPEN_COUNT", 1);  // this start makes it the second open
    run.Started();
    EXPECT_TRUE(run.controller->showOpenAd || run.house().HoldsTheGame());
    run.Frames(0.5);
    EXPECT_EQ(run.spy->breakShows, 1);
    ASSERT_TRUE(run.house().HoldsTheGame());
    uint64_t frame = run.world.time.frame;
    run.Frames(2);
    EXPECT_EQ(run.world.time.frame, frame);  // the game got no frames
    EXPECT_EQ(run.TimeScale(), 1);           // and its clock was left alone
    ASSERT_TRUE(run.Press("close"));
    run.Frames(0.1);
    EXPECT_FALSE(run.house().HoldsTheGame());
    EXPECT_GT(run.world.time.frame, frame);
    EXPECT_EQ(run.spy->breakHides, 1);
    run.Frames(1);
    EXPECT_TRUE(run.admob->IsOpenAdAvailable());  // the next one loaded at once

    // The paid event reached both files, one record a frame.
    run.Frames(6);
    std::string analytics = run.StateFile("analytics.jsonl");
    EXPECT_EQ(Count(analytics, "\"cc_openad_native_revenue\""), 1u);
    EXPECT_NE(analytics.find("\"ad_unit_name\":\"open\""), std::string::npos);
    EXPECT_NE(run.StateFile("attribution.jsonl").find("admob_sdk"), std::string::npos);
}

TEST(HouseAds, AnAppOpenAdThatIsGoneOrNeverAnswersTakesTheOverlayDown) {
    HouseRun run;
    run.Started();
    ASSERT_TRUE(run.admob->IsOpenAdAvailable());

    // Dropped during the overlay's delay.
    run.admob->ShowOpenAd();
    EXPECT_EQ(run.spy->breakShows, 1);
    run.admob->adOpen.reset();
    run.Frames(0.2);
    EXPECT_EQ(run.spy->breakHides, 1);
    run.admob->LoadOpenAd();

    // A show the network never answers is given up after its wait, in real time.
    run.Frames(1);
    ASSERT_TRUE(run.admob->IsOpenAdAvailable());
    Links().modes.ads = ServiceMode::Hang;
    run.world.time.timeScale = 0;
    run.admob->ShowOpenAd();
    run.Frames(0.2);
    EXPECT_FALSE(run.house().HoldsTheGame());
    run.Frames(4.5);
    EXPECT_EQ(run.spy->breakHides, 1);
    run.Frames(0.5);
    EXPECT_EQ(run.spy->breakHides, 2);
    EXPECT_FALSE(run.admob->adOpen);
}

TEST(HouseAds, ImpressionsReachTheAnalyticsAndAttributionFiles) {
    HouseRun run;
    MasterControl& root = run.Started();
    run.SetLevel(5);
    root.attribution.adjustInters = "tok-inters";
    ASSERT_TRUE(root.ShowInterstitialAd());
    run.Frames(0.2);
    run.Press("close");
    root.ShowRewardedAd([](bool) {});
    run.Frames(3.5);
    run.Press("close");
    run.Frames(6);
    std::string analytics = run.StateFile("analytics.jsonl");
    EXPECT_NE(analytics.find("\"ad_unit_name\":\"interstitial\""), std::string::npos);
    EXPECT_NE(analytics.find("\"ad_unit_name\":\"rewarded_video\""), std::string::npos);
    EXPECT_GE(Count(analytics, "\"ad_revenue_sdk\""), 2u);
    std::string attribution = run.StateFile("attribution.jsonl");
    EXPECT_NE(attribution.find("tok-inters"), std::string::npos);
    // An empty rewarded token falls back to the network's source name, as does every revenue record.
    EXPECT_GE(Count(attribution, "ironsource_sdk"), 3u);
}

TEST(HouseAds, TheCollapsibleBannerOpensLargeFoldsAndFallsBackOnce) {
    HouseRun run(R"({"MO_Campaign": "0,1,0"})");
    MasterControl& root = run.Started();
    run.Frames(1);
    ASSERT_TRUE(RemoteHandler::IsUsingAdType(AdType::Collapsible));
    run.flow->currentScene = SceneName::Gameplay;
    root.ShowBanner();
    run.Frames(4.5);
    Node* banner = run.house().ShownBanner();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->Require("expanded").ActiveInHierarchy());
    banner->Require("banner-collapse").Get<Button>()->Click();
    EXPECT_TRUE(banner->Require("strip").ActiveInHierarchy());
    root.HideBanner();
    run.Frames(0.1);
    EXPECT_FALSE(run.house().ShownBanner());

    // The collapsible load fails: the standard banner of the second network stands in, once.
    Links().modes.ads = ServiceMode::Fail;
    run.admob->LoadBanner();
    Links().modes.ads = ServiceMode::Ok;
    run.Frames(1);
    EXPECT_EQ(Count(run.log.Text(), "IronSource: show banner"), 1u);
    EXPECT_TRUE(run.house().ShownBanner());
}

TEST(HouseAds, TheFirstNetworksBannerIsOffWithItsSwitchAndPaidEventsGoOneAFrame) {
    HouseRun run;
    run.Started();
    // The collapsible switch is off as shipped: no view is made, none is ready, none shows.
    run.admob->LoadBanner();
    EXPECT_FALSE(run.admob->_bannerView);
    EXPECT_FALSE(run.admob->IsBannerReady());
    EXPECT_FALSE(run.admob->ShowBanner());

    // Without a held app-open ad, a show takes the overlay down and loads one.
    run.admob->adOpen.reset();
    run.admob->ShowOpenAd();
    EXPECT_EQ(run.spy->breakHides, 1);
    EXPECT_TRUE(run.admob->isLoadingOpenAd);

    // Two paid events at once are reported on two frames, in the order they came.
    run.Frames(1);
    size_t before = Count(run.StateFile("analytics.jsonl"), "cc_openad_native_revenue");
    run.admob->adValueAdmob.emplace_back("open", AdmobPaidValue{2500, "USD"});
    run.admob->adValueAdmob.emplace_back("collapsible", AdmobPaidValue{700, "EUR"});
    run.admob->checkAdmob = true;
    run.Frames(1.0 / 60);
    std::string analytics = run.StateFile("analytics.jsonl");
    EXPECT_EQ(Count(analytics, "cc_openad_native_revenue"), before + 1);
    EXPECT_NE(analytics.find("0.0025"), std::string::npos);
    run.Frames(1.0 / 60);
    analytics = run.StateFile("analytics.jsonl");
    EXPECT_EQ(Count(analytics, "cc_openad_native_revenue"), before + 2);
    EXPECT_LT(analytics.find("0.0025"), analytics.find("\"EUR\""));
}

TEST(HouseAds, TheSecondNetworkAsksNothingBeforeItsStartOrOffline) {
    HouseRun run;
    run.Build();
    EXPECT_FALSE(run.iron->ShowBanner());
    run.Frames(1);
    EXPECT_EQ(Count(run.log.Text(), "IronSource: Load banner"), 0u);

    run.root->InitAds();
    run.Frames(1);
    run.network.reachable = false;
    run.iron->ShowRewardedVideo();
    EXPECT_EQ(run.spy->messages, std::vector<std::string>{"No Internet"});
    EXPECT_EQ(Count(run.log.Text(), "IRONSOURCE SHOW REWARD"), 0u);
    EXPECT_TRUE(run.house().FullScreens().empty());
}

TEST(HouseAds, ABannerThatFailsTwiceTriesTheSecondNetworkOnce) {
    HouseRun run(R"({"MO_Campaign": "0,1,0"})", ServiceMode::Ok, HouseAnswer::Twice);
    run.Started();
    run.Frames(1);
    ASSERT_TRUE(run.iron->IsBannerReady());
    Links().modes.ads = ServiceMode::Fail;
    run.admob->LoadBanner();
    Links().modes.ads = ServiceMode::Ok;
    run.Frames(1);
    EXPECT_EQ(Count(run.log.Text(), "Banner view failed to load"), 2u);
    EXPECT_EQ(Count(run.log.Text(), "IronSource: show banner"), 1u);

    // With the chain reordered the stand-in is still the second network's banner, not the failed view.
    run.controller->SetOnTop("IronSouceManager");
    ASSERT_EQ(run.controller->adsControllers[1], run.admob);
    Links().modes.ads = ServiceMode::Fail;
    run.admob->LoadBanner();
    Links().modes.ads = ServiceMode::Ok;
    run.Frames(1);
    EXPECT_EQ(Count(run.log.Text(), "IronSource: show banner"), 2u);
}

}  // namespace
}  // namespace cv
