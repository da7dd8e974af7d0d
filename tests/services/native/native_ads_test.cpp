#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../ads/ads_fixture.h"
#include "engine/ui/layout.h"
#include "services/native/audio_ad_manager.h"
#include "services/native/house_audio_icon.h"
#include "services/native/house_native_ad.h"
#include "services/native/native_ad_object.h"
#include "services/remote/local_remote_config.h"

namespace cv::test {
namespace {

// The services root with analytics, its remote values switching native and audio ads on (or not).
class NativeAds : public AdsRun {
protected:
    void Start(std::string campaign = "1,0,1", int level = 5) {
        WriteFile(folder.path / "remote.json", R"({"MO_Campaign": ")" + campaign + R"("})");
        Links().remote = std::make_unique<LocalRemoteConfig>((folder.path / "remote.json").string(), &network);
        world.time.maximumDeltaTime = 10;
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        // The shipped identifier table, for the audio ad's app key and placement.
        Links().dataFolder = CINDERVALE_SOURCE_DATA;
        Build(MasterControlState::AdsProduction, true, true);
        Frames(0.5);
        SetLevel(level);
    }
    NativeAdObject& Slot() {
        Node& node = world.Root().AddChild("native-ad");
        house = &node.Add<HouseNativeAd>();
        return node.Add<NativeAdObject>();
    }
    // The analytics events of one ad format, in order.
    std::vector<std::string> Events(std::string_view format) {
        std::vector<std::string> names;
        std::ifstream in(folder.path / "state" / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event["parameters"].value("ad_format", "") == format)
                names.push_back(event["event"]);
        }
        return names;
    }
    std::string AttributionLines() { return ReadFile(folder.path / "state" / "attribution.jsonl"); }

    HouseNativeAd* house = nullptr;
};

TEST_F(NativeAds, ASlotShowsFromLevelFourWhileAdsAreOn) {
    Start();
    struct Case {
        int level;
        bool adsOn;
        bool shows;
    };
    size_t events = 0;
    for (const Case& c : {Case{5, true, true}, Case{4, true, true}, Case{3, true, false}, Case{5, false, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.adsOn ? "" : ", ads off"));
        SetLevel(c.level);
        store.SetInt("AdEnabled", c.adsOn ? 1 : 0);
        NativeAdObject& slot = Slot();
        Frames(1);
        EXPECT_EQ(slot.GetNode().ActiveSelf(), c.shows);
        EXPECT_EQ(house->Shown() != nullptr, c.shows);
        if (c.shows) events += 3;
        EXPECT_EQ(Events("native").size(), events);
        slot.GetNode().Destroy();
    }
}

TEST_F(NativeAds, TheRemoteSwitchOffKeepsEverySlotHidden) {
    Start("0,0,1");
    NativeAdObject& slot = Slot();
    Frames(1);
    EXPECT_FALSE(slot.GetNode().ActiveSelf());
    EXPECT_EQ(house->fetches, 0);
}

TEST_F(NativeAds, APaidImpressionIsReportedAndTheRefreshCountsFromItUntilAdsAreRemoved) {
    Start();
    NativeAdObject& slot = Slot();
    Frames(1);
    EXPECT_EQ(Events("native"),
              (std::vector<std::string>{"ad_impression", "ad_revenue_sdk", "cc_openad_native_revenue"}));
    EXPECT_NE(AttributionLines().find("admob_sdk"), std::string::npos);
    EXPECT_EQ(house->fetches, 1);
    Node* first = house->Shown();

    // The house ad pays 0.3 s after the fetch: the refresh comes 15 s after that, not after the fetch.
    Frames(14.1);
    EXPECT_EQ(house->fetches, 1);
    Frames(0.4);
    EXPECT_EQ(house->fetches, 2);
    Frames(1);
    EXPECT_NE(house->Shown(), first) << "the next creative";

    // Ads removed while it shows: the slot goes at its next frame, and fetches no more.
    store.SetInt("AdEnabled", 0);
    Frames(1.0 / 60);
    EXPECT_FALSE(slot.GetNode().ActiveSelf());
    Frames(20);
    EXPECT_EQ(house->fetches, 2);
}

TEST_F(NativeAds, AFailedLoadIsLoggedAndAskedAgainOnceTheFirstFifteenSecondsHavePassed) {
    Start();
    Links().modes.ads = ServiceMode::Fail;
    NativeAdObject& slot = Slot();
    Frames(1);
    EXPECT_EQ(slot.lastTimeLoaded, 0);
    EXPECT_NE(log.Text().find("Native ad failed to load: "), std::string::npos);
    EXPECT_TRUE(Events("native").empty());
    int before = house->fetches;
    // The run started half a second before the slot; past 15 s of game time it asks again and again.
    Frames(13);
    EXPECT_EQ(house->fetches, before);
    Frames(2);
    EXPECT_GE(house->fetches, before + 2);
    Links().modes.ads = ServiceMode::Ok;
    Frames(1);
    EXPECT_GT(house->fetches, before);
    EXPECT_NE(house->Shown(), nullptr);
}

// The audio icon ad, on a place of its own, with the house network beside its manager.
class AudioAds : public NativeAds {
protected:
    AudioAdManager& Manager() {
        Node& node = world.Root().AddChild("AudioAdManager");
        audio = &node.Add<HouseAudioIcon>();
        AudioAdManager& manager = node.Add<AudioAdManager>();
        manager.rect = &world.Root().AddChild("audio-icon-place");
        Frames(1.0 / 60);
        return manager;
    }
    HouseAudioIcon* audio = nullptr;
};

TEST_F(AudioAds, AFailedStartLeavesNoHandlerSoTheNextStartReportsEachImpressionOnce) {
    Start();
    AudioAdManager& manager = Manager();
    EXPECT_EQ(manager.appKey.size(), 36u);
    EXPECT_EQ(manager.iconPlacementId.size(), 9u);
    Links().modes.ads = ServiceMode::Fail;
    manager.Initialize();
    manager.Initialize();  // asked again while starting: one set of handlers
    EXPECT_EQ(audio->StartHandlerCount(), 1u);
    Frames(0.1);
    EXPECT_FALSE(audio->IsInitialized());
    EXPECT_EQ(audio->StartHandlerCount(), 0u);
    EXPECT_FALSE(manager._isInitializationInProgress);
    EXPECT_NE(log.Text().find("AUDIO_AD: Fail to init because "), std::string::npos);

    Links().modes.ads = ServiceMode::Ok;
    manager.Initialize();
    Frames(0.1);
    EXPECT_TRUE(audio->IsInitialized());
    EXPECT_EQ(audio->StartHandlerCount(), 0u);
    EXPECT_EQ(audio->PlacementHandlerCount(manager.iconPlacementId), 1u);

    manager.ShowIconAd();  // not loaded yet: a warning, nothing shown
    EXPECT_EQ(audio->Icon(manager.iconPlacementId), nullptr);
    Frames(HouseAudioIcon::kLoadSeconds + 0.1);
    manager.ShowIconAd();
    ASSERT_NE(audio->Icon(manager.iconPlacementId), nullptr);
    manager.ShowIconAd();  // already playing: nothing
    Frames(HouseAudioIcon::kPlaySeconds + 0.1);
    EXPECT_EQ(audio->Icon(manager.iconPlacementId), nullptr);
    EXPECT_EQ(Events("icon_audio"),
              (std::vector<std::string>{"ad_impression", "ad_revenue_sdk", "cc_openad_native_revenue"}));
}

TEST_F(AudioAds, TheIconShowsOnlyFromLevelFourAndTheResultScreenTakesItAway) {
    Start("0,0,1", 3);
    AudioAdManager& manager = Manager();
    manager.Initialize();
    Frames(HouseAudioIcon::kLoadSeconds + 0.2);
    manager.ShowIconAd();
    EXPECT_EQ(audio->Icon(manager.iconPlacementId), nullptr) << "level 3";
    SetLevel(4);
    manager.ShowIconAd();
    ASSERT_NE(audio->Icon(manager.iconPlacementId), nullptr);
    EXPECT_TRUE(audio->Icon(manager.iconPlacementId)->IsDescendantOf(*manager.rect));
    // The result screen takes it away; no impression is reported for a cut ad.
    manager.RemoveAd();
    EXPECT_FALSE(audio->IsAdPlaying(manager.iconPlacementId));
    Frames(0.1);
    EXPECT_EQ(audio->Icon(manager.iconPlacementId), nullptr);
    manager.RemoveAd();  // nothing plays: nothing happens
    EXPECT_TRUE(Events("icon_audio").empty());
}

// Where a layout draws a node, in canvas units.
Rect CanvasRect(const Node& node) {
    Rect local = node.LocalRect();
    Affine toCanvas = node.WorldMatrix();
    Vec2 a = toCanvas.Apply({local.x, local.y});
    Vec2 b = toCanvas.Apply({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

TEST(AdPlaces, NativeAdSlotsSitAboveTheBannerAndItsFrame) {
    // On a phone the banner draws over the whole app: a native ad under it would be half hidden.
    World world;
    Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
    world.Root().pivot = {0, 0};
    world.Root().size = {1080, 1920};
    float bannerTop =
        std::min(CanvasRect(Layouts::Instantiate("ads/banner", world.Root())).y,
                 CanvasRect(Layouts::Instantiate("ads_ui/banner", world.Root()).Require("banner-frame")).y);
    EXPECT_LT(bannerTop, 1920);
    for (std::string_view window : {"windows/result", "settings/pause"}) {
        SCOPED_TRACE(window);
        Rect slot = CanvasRect(Layouts::Instantiate(window, world.Root()).Require("native-ad"));
        EXPECT_GT(slot.h, 100);
        EXPECT_LE(slot.y + slot.h, bannerTop);
    }
}

}  // namespace
}  // namespace cv::test
