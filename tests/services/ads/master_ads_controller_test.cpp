#include "services/ads/master_ads_controller.h"

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/key_utils.h"
#include "core/windows/placement.h"
#include "services/remote/local_remote_config.h"
#include "services/remote/remote_handler.h"
#include "services/remote/remote_reload.h"

namespace cv {
namespace {

using namespace std::chrono_literals;

// Stands where the window manager and the message box would: what the ads asked to show.
class WindowSpy : public Component {
public:
    std::vector<Placement> placements;
    void OnCreated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &WindowSpy::ShowWindows);
        MessageSystem::StartListening(MessageKey::Popup::ShowMessage, this, &WindowSpy::ShowMessage);
    }
    void ShowWindows(Placement placement, Action callback) {
        placements.push_back(placement);
        if (callback) callback();
    }
    void ShowMessage(std::string text) { messages.push_back(text); }
    std::vector<std::string> messages;
};

class Ads : public test::AdsRun {};

TEST_F(Ads, TheChainStartsInChildOrderAndCountsAsStartedOnTheLastReport) {
    store.SetInt("OPEN_COUNT", 2);
    Build();
    EXPECT_TRUE(controller->adsControllers.empty());
    root->InitAds();
    root->InitAds();  // once per run
    ASSERT_EQ(controller->adsControllers.size(), 2u);
    EXPECT_EQ(controller->adsControllers[0], admob);
    EXPECT_EQ(admob->next, iron);
    EXPECT_EQ(admob->Count("Init"), 1);
    EXPECT_EQ(iron->Count("Init"), 1);
    EXPECT_TRUE(controller->adcontrollerInited);
    EXPECT_TRUE(controller->showOpenAd);
    EXPECT_TRUE(store.HasKey("TimeToShowAds"));
    // No stored consent: the chain starts without it.
    EXPECT_FALSE(MasterAdsController::userConsent());
}

TEST_F(Ads, EveryColdStartCountsAsAnOpenAndTheAppOpenAdWaitsForTheSecond) {
    // What earlier runs counted, what this start makes of it, and whether its app-open ad is wanted.
    const struct {
        int stored;
        int counted;
        bool openAd;
    } cases[] = {{-1, 1, false}, {1, 2, true}, {6, 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored < 0)
            store.DeleteKey("OPEN_COUNT");
        else
            store.SetInt("OPEN_COUNT", c.stored);
        Build();
        EXPECT_EQ(store.GetInt("OPEN_COUNT", 0), c.counted);
        root->InitAds();
        EXPECT_EQ(controller->showOpenAd, c.openAd);
        root->GetNode().Destroy();
        Frames(1.0 / 60);
    }
}

TEST_F(Ads, AnInactiveLastNetworkNeverCompletesTheStart) {
    store.SetInt("OPEN_COUNT", 5);
    Build(MasterControlState::AdsProduction, false);
    root->InitAds();
    EXPECT_EQ(controller->adsControllers.size(), 1u);
    EXPECT_FALSE(controller->adcontrollerInited);
    EXPECT_FALSE(controller->showOpenAd);
    // No chain position 1: no interstitial is requested and nothing throws.
    SetLevel(5);
    EXPECT_FALSE(root->ShowInterstitialAd());
}

TEST_F(Ads, InterstitialsArePacedByLevelSecondsAndFinishedLevels) {
    Build();
    root->InitAds();
    SetLevel(1);
    EXPECT_FALSE(root->ShowInterstitialAd());  // below the first level
    EXPECT_EQ(iron->Count("ShowInterstitial"), 0);

    SetLevel(2);
    game->PlayCount = 1;
    EXPECT_TRUE(root->ShowInterstitialAd());  // the first one only waits for its level
    EXPECT_EQ(store.GetInt("IsShowInterFirstTime"), 1);
    EXPECT_EQ(iron->Count("ShowInterstitial"), 1);
    EXPECT_EQ(game->PlayCount, 0);
    EXPECT_TRUE(root->IsShowingAds);

    // As the network's close does: the seconds count again from here.
    MasterAdsController::StoreTimeToShowAds();
    SetLevel(5);
    clock.Advance(30s);
    game->PlayCount = 1;
    EXPECT_FALSE(root->ShowInterstitialAd());
    game->PlayCount = 2;
    EXPECT_TRUE(root->ShowInterstitialAd());
    EXPECT_EQ(game->PlayCount, 0);

    MasterAdsController::StoreTimeToShowAds();
    clock.Advance(90s);
    EXPECT_TRUE(root->ShowInterstitialAd());
    EXPECT_EQ(iron->Count("ShowInterstitial"), 3);
    EXPECT_NE(log.Text().find("Time: 90 and Time Cd show inters: 90"), std::string::npos);

    // Ads removed: never, whatever the counters say.
    store.SetInt("AdEnabled", 0);
    clock.Advance(1h);
    game->PlayCount = 10;
    EXPECT_FALSE(root->ShowInterstitialAd());
    EXPECT_EQ(iron->Count("ShowInterstitial"), 3);
}

TEST_F(Ads, ADamagedAdTimeRefusesWithTheErrorLogged) {
    Build();
    root->InitAds();
    SetLevel(5);
    store.SetString("TimeToShowAds", "yesterday");
    EXPECT_FALSE(root->ShowInterstitialAd());
    EXPECT_NE(log.Text().find("Error: \"yesterday\""), std::string::npos);
}

TEST_F(Ads, BeforeTheChainExistsNothingIsRequested) {
    Node& windows = world.Root().AddChild("windows");
    WindowSpy& spy = windows.Add<WindowSpy>();
    Build();
    SetLevel(5);
    InGameplay(true);
    EXPECT_FALSE(root->ShowInterstitialAd());
    root->ShowBanner();
    Frames(5);
    EXPECT_TRUE(admob->calls.empty());
    EXPECT_TRUE(iron->calls.empty());
    bool called = false;
    root->ShowRewardedAd([&](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(spy.placements, std::vector<Placement>{Placement::MessagePopup});
    EXPECT_EQ(spy.messages, std::vector<std::string>{"No Internet"});
}

TEST_F(Ads, ARewardReachesOnlyTheLatestRequesterOnce) {
    Build();
    root->InitAds();
    iron->rewardLoaded = true;
    std::vector<std::string> rewarded;
    root->ShowRewardedAd([&](bool ok) { rewarded.push_back(ok ? "first" : "first failed"); });
    root->ShowRewardedAd([&](bool ok) { rewarded.push_back(ok ? "second" : "second failed"); });
    EXPECT_EQ(iron->Count("ShowRewardedVideo"), 2);
    EXPECT_TRUE(root->IsShowingAds);
    EXPECT_TRUE(rewarded.empty());
    // The network's per-frame step hands its reward notice on.
    controller->OnRewarded();
    controller->OnRewarded();
    EXPECT_EQ(rewarded, std::vector<std::string>{"second"});
    EXPECT_EQ(iron->Count("LoadRewardedVideo"), 2);

    // A request made from inside the reward keeps its own callback.
    root->ShowRewardedAd([&](bool) { root->ShowRewardedAd([&](bool) { rewarded.push_back("again"); }); });
    controller->OnRewarded();
    controller->OnRewarded();
    EXPECT_EQ(rewarded, (std::vector<std::string>{"second", "again"}));

    // A requester that is gone when the reward comes is not called.
    Node& window = world.Root().AddChild("window");
    root->ShowRewardedAd(window, [&](bool) { rewarded.push_back("gone"); });
    window.Destroy();
    Frames(1.0 / 60);
    controller->OnRewarded();
    EXPECT_EQ(rewarded.size(), 2u);
    EXPECT_FALSE(root->rewardCallBack);
}

TEST_F(Ads, TheTestBuildGrantsAtOnceAndAsksForNoOtherAd) {
    store.SetInt("OPEN_COUNT", 3);
    Build(MasterControlState::Unlock);
    root->InitAds();
    SetLevel(10);
    InGameplay(true);
    bool rewarded = false;
    root->ShowRewardedAd([&](bool ok) { rewarded = ok; });
    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(root->ShowInterstitialAd());
    EXPECT_FALSE(controller->showOpenAd);
    root->ShowBanner();
    root->TryShowCollapsibleFullContent();
    admob->openAdAvailable = true;
    controller->currentLoadedOpenAdCtr = admob;
    Resume();
    Frames(6);
    for (const test::FakeNetwork* network : {admob, iron})
        for (const std::string& call : network->calls) EXPECT_EQ(call, "Init");
}

TEST_F(Ads, TheTestBuildStillLoadsTheCollapsibleBannerWhenItsSwitchIsOn) {
    test::WriteFile(folder.path / "remote.json", R"({"MO_Campaign": "0,1,0"})");
    Links().remote = std::make_unique<LocalRemoteConfig>((folder.path / "remote.json").string(), &network);
    Build(MasterControlState::Unlock, true, true);
    root->InitAds();
    Frames(1);
    ASSERT_TRUE(RemoteHandler::IsUsingAdType(AdType::Collapsible));
    root->TryShowCollapsibleFullContent();
    EXPECT_EQ(admob->Count("LoadBanner"), 1);
    // What the test build skips is showing one.
    admob->bannerReady = true;
    InGameplay(true);
    root->ShowBanner();
    Frames(5);
    EXPECT_EQ(admob->Count("ShowBanner"), 0);
}

TEST_F(Ads, TheBannerShowsAfterItsWaitUnlessHiddenFirst) {
    Build();
    root->InitAds();
    iron->bannerReady = true;
    root->ShowBanner();  // outside Gameplay
    Frames(5);
    EXPECT_EQ(iron->Count("ShowBanner"), 0);

    InGameplay(true);
    root->ShowBanner();
    Frames(3.9);
    EXPECT_EQ(iron->Count("ShowBanner"), 0);
    Frames(0.3);
    EXPECT_EQ(iron->Count("ShowBanner"), 1);
    EXPECT_EQ(admob->Count("ShowBanner"), 0);
    EXPECT_FALSE(controller->showBanner);

    // The wait is game time: a full-screen ad that holds the clock holds the banner too.
    world.time.timeScale = 0;
    root->ShowBanner();
    Frames(10);
    EXPECT_EQ(iron->Count("ShowBanner"), 1);
    world.time.timeScale = 1;
    Frames(4.2);
    EXPECT_EQ(iron->Count("ShowBanner"), 2);

    root->ShowBanner();
    Frames(2);
    root->HideBanner();
    Frames(5);
    EXPECT_EQ(iron->Count("ShowBanner"), 2);
    EXPECT_EQ(iron->Count("HideBanner"), 1);

    // No banner loaded anywhere: the wait ends in a load pass, which skips the collapsible network
    // while its switch is off.
    iron->bannerReady = false;
    root->ShowBanner();
    Frames(4.2);
    EXPECT_FALSE(controller->showBanner);
    EXPECT_EQ(iron->Count("ShowBanner"), 2);
    EXPECT_EQ(admob->Count("LoadBanner"), 0);
    EXPECT_GE(iron->Count("LoadBanner"), 2);
}

TEST_F(Ads, OutsideALevelNoBannerIsAskedFor) {
    Build();
    root->InitAds();
    iron->bannerReady = true;
    InGameplay(false);
    // On Home: neither a resume nor the close of an app-open ad asks for the banner.
    Resume();
    root->ShowBanner();
    EXPECT_FALSE(controller->showBanner);
    Frames(5);
    EXPECT_EQ(iron->Count("ShowBanner"), 0);

    // Back in a level it is asked for; leaving for Home within its wait drops it.
    InGameplay(true);
    Resume();
    EXPECT_TRUE(controller->showBanner);
    Frames(2);
    InGameplay(false);
    root->HideBannerAndAudioAd();
    Frames(5);
    EXPECT_EQ(iron->Count("ShowBanner"), 0);
    EXPECT_EQ(iron->Count("HideBanner"), 1);
}

TEST_F(Ads, AResumeAfterAPurchaseShowsNoAppOpenAdAndNoBanner) {
    Build();  // the first open

    root->InitAds();
    admob->openAdAvailable = true;
    controller->currentLoadedOpenAdCtr = admob;
    iron->bannerReady = true;
    InGameplay(true);

    MasterControl::IsShowingIAP() = true;
    Resume();
    EXPECT_EQ(store.GetInt("OPEN_COUNT"), 2);
    EXPECT_FALSE(controller->showOpenAd);
    EXPECT_FALSE(controller->showBanner);
    EXPECT_FALSE(MasterControl::IsShowingIAP());

    // The next resume behaves as usual: the app-open ad once the game has loaded, and the banner.
    game->isLoadingCompleted = false;
    Resume();
    EXPECT_TRUE(controller->showOpenAd);
    EXPECT_TRUE(controller->showBanner);
    Frames(1);
    EXPECT_EQ(admob->Count("ShowOpenAd"), 0);
    game->isLoadingCompleted = true;
    Frames(1);
    EXPECT_EQ(admob->Count("ShowOpenAd"), 1);
    EXPECT_FALSE(controller->showOpenAd);

    // Back from a full-screen ad: no app-open ad, and the flag is cleared.
    root->IsShowingAds = true;
    Resume();
    EXPECT_FALSE(controller->showOpenAd);
    EXPECT_FALSE(root->IsShowingAds);
}

TEST_F(Ads, AnAppOpenAdThatNeverLoadsIsGivenUpAfterItsWait) {
    store.SetInt("OPEN_COUNT", 2);
    withGame = false;
    Build();
    root->InitAds();
    ASSERT_TRUE(controller->showOpenAd);
    Frames(10);
    EXPECT_TRUE(controller->showOpenAd);      // nothing at all without the game state
    EXPECT_EQ(GameManager::Find(), nullptr);  // and the ads never make one
    MakeGame();
    Frames(4.9);
    EXPECT_EQ(admob->Count("LoadOpenAd"), 0);
    Frames(0.3);
    EXPECT_EQ(admob->Count("LoadOpenAd"), 1);
    EXPECT_FALSE(controller->showOpenAd);
    EXPECT_NE(log.Text().find("Cancel Open ads"), std::string::npos);
}

TEST_F(Ads, TheRemoteAppOpenListSetsTheSwitch) {
    Build();
    const std::pair<const char*, int> cases[] = {{"0,2", 0}, {"1,0", 1}, {"1", 1}, {"2", 0}, {"one,two", 1}};
    for (auto [list, expected] : cases) {
        SCOPED_TRACE(list);
        store.SetString(KeyUtils::RemoteOpenAds, list);
        // As the remote values' reload runs it.
        ReloadHooks().steps[static_cast<size_t>(RemoteReloadStep::AdSettings)]();
        EXPECT_EQ(store.GetInt("OpenAd", -1), expected);
    }
    // Ads removed after the switch was stored: still no app-open ad.
    store.SetInt("AdEnabled", 0);
    controller->currentLoadedOpenAdCtr = admob;
    EXPECT_FALSE(controller->ShowOpenAds());
}

}  // namespace
}  // namespace cv
