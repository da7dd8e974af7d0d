/*
 * Drives the ad screens and checks what the player would see and what the screens send on.
 * Messages or button clicks go in, frames are stepped, and the tests then look at node visibility
 * and at what the Ear component has recorded. The overlay, banner frame and no-ads button come
 * from the shipped layouts, while the price labels are built by hand on plain nodes. Components
 * get a frame after they are added, before the tests rely on them.
 */
#include <gtest/gtest.h>

#include "../ads/ads_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/key_utils.h"
#include "core/windows/placement.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "services/consent/ad_break_panel.h"
#include "services/consent/banner_panel.h"
#include "services/consent/iap_localize_price_text.h"
#include "services/consent/no_ads.h"
#include "services/consent/product_catalogue.h"

namespace cv::test {
namespace {

// Hears what the ad screens send on: windows asked for, and the offer's own message.
struct Ear : Component {
    std::vector<Placement> windows;
    // Callbacks are kept and not run, so that a test can first check that no offer was sent and
    // then call one itself. Entry i belongs to entry i of windows, as both are filled together.
    std::vector<Action> actions;
    int offers = 0;
    void OnActivated() override {
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &Ear::Window);
        MessageSystem::StartListening(MessageKey::Popup::ShowRemoveAdsPack, this, &Ear::Offer);
    }
    void Window(Placement placement, Action action) {
        windows.push_back(placement);
        actions.push_back(action);
    }
    void Offer() { ++offers; }
};

class AdScreens : public AdsRun {
protected:
    AdScreens() {
        world.time.maximumDeltaTime = 10;
        // Must be set before a test instantiates a layout by name.
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        ear = &world.Root().AddChild("ear").Add<Ear>();
    }
    Ear* ear = nullptr;
};

TEST_F(AdScreens, TheAdBreakRunsItsActionInRealTimeAndOutlivesAHideAndTheSceneChange) {
    Node& panelNode = Layouts::Instantiate("ads_ui/ad_break", world.Root());
    ADBreakPanel& breakPanel = panelNode.Add<ADBreakPanel>();
    Frames(1.0 / 60);
    int ran = 0;
    // A full-screen ad may hold the game's time still; the break counts real time.
    world.time.timeScale = 0;
    MessageSystem::TriggerEvent(MessageKey::Ads::ShowBreakAds, 0.1f, Action([&] { ++ran; }));
    EXPECT_TRUE(breakPanel.Showing());
    // What a scene change stops: the utility host's routines and every tween.
    world.Tweens().KillAll();
    // Now 0.05 s into a delay of 0.1 s, so the action must not have run yet. The next step brings
    // the total to 0.15 s and past the delay.
    Frames(0.05);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(breakPanel.loadingAction.Active()) << "the icon turns on";
    Frames(0.1);
    EXPECT_EQ(ran, 1);
    // The icon has turned although game time stands still and all tweens were killed after it
    // started, so its motion may depend on neither.
    EXPECT_GT(breakPanel.iconLoading->rotation, 0);
    EXPECT_TRUE(breakPanel.Showing()) << "only the ad's close or failure takes the overlay away";

    // Hidden meanwhile: the action still runs, and the icon stands upright again.
    MessageSystem::TriggerEvent(MessageKey::Ads::ShowBreakAds, 0.2f, Action([&] { ++ran; }));
    // The hide comes about 0.1 s into a delay of 0.2 s. The later 0.2 s take the total to 0.3 s,
    // by when the action must have run a second time.
    Frames(0.1);
    MessageSystem::TriggerEvent(MessageKey::Ads::HideBreakAds);
    EXPECT_FALSE(breakPanel.Showing());
    EXPECT_EQ(breakPanel.iconLoading->rotation, 0);
    Frames(0.2);
    EXPECT_EQ(ran, 2);
    // No action at all is fine too.
    MessageSystem::TriggerEvent(MessageKey::Ads::ShowBreakAds, 0.f, Action());
    // With no delay the wait ends within these frames, so the empty action has been reached by now
    // and must have been passed over.
    Frames(0.1);
    EXPECT_TRUE(breakPanel.Showing());
}

TEST_F(AdScreens, TheBannerCloseOffersRemoveAdsOnceInTwoSecondsAndNotBeforeTheTutorial) {
    // Creates the ad chain behind root, which the HideBanner call at the end needs.
    Build();
    Node& frameNode = Layouts::Instantiate("ads_ui/banner", world.Root());
    BannerPanel& frame = frameNode.Add<BannerPanel>();
    Frames(1.0 / 60);
    ASSERT_EQ(BannerPanel::instance(), &frame);
    frame.OnShow();
    EXPECT_TRUE(frame.panel->ActiveSelf());
    Button& close = frameNode.Find<Button>("banner-close");

    close.onClick.Emit();
    EXPECT_TRUE(ear->windows.empty()) << "before the first-run tutorial is done, nothing";
    store.SetInt(KeyUtils::PlayerCompletedTutorial, 1);
    // Two clicks with no frame between them: the first asks for the window, the second falls
    // inside the two-second gap and is dropped.
    close.onClick.Emit();
    close.onClick.Emit();
    ASSERT_EQ(ear->windows, std::vector<Placement>{Placement::RemoveAdsPopup});
    // The window is made first; its callback then tells it to show.
    EXPECT_EQ(ear->offers, 0);
    ear->actions.front()();
    EXPECT_EQ(ear->offers, 1);
    // Steps just past the two seconds, after which a click counts again and asks for a second
    // window.
    Frames(2.1);
    close.onClick.Emit();
    EXPECT_EQ(ear->windows.size(), 2u);

    // Every hide of the banner hides its frame.
    root->HideBanner();
    EXPECT_FALSE(frame.panel->ActiveSelf());
}

TEST_F(AdScreens, TheNoAdsButtonHidesWhatItIsToldToOnceAdsAreRemoved) {
    Node& holder = Layouts::Instantiate("ads_ui/no_ads", world.Root());
    Node& button = holder.Require("no-ads");
    NoAds& noAds = button.Add<NoAds>();
    // The component sits on the inner button, while parent names the node to hide. Hiding the
    // holder leaves the button's own active flag set, which the checks below tell apart with
    // ActiveSelf.
    noAds.parent = &holder;
    Frames(1.0 / 60);
    bool skipped = false;
    NoAdsLinks::Current().skipNextEventIntro = [&] { skipped = true; };
    button.Get<Button>()->onClick.Emit();
    EXPECT_TRUE(skipped);
    ASSERT_EQ(ear->windows, std::vector<Placement>{Placement::RemoveAdsPopup});
    ear->actions.front()();
    EXPECT_EQ(ear->offers, 1);

    MessageSystem::TriggerEvent(MessageKey::IAP::DisableNoAds);
    EXPECT_FALSE(holder.ActiveSelf()) << "the parent goes, not the button alone";
    EXPECT_TRUE(button.ActiveSelf());

    // A button shown after the removal hides itself at once.
    store.SetInt("AdEnabled", 0);
    Node& later = Layouts::Instantiate("ads_ui/no_ads", world.Root()).Require("no-ads");
    // No parent is given here, so the button's own node is the one that goes. The stored flag is
    // enough; no message is sent for this button.
    later.Add<NoAds>();
    Frames(1.0 / 60);
    EXPECT_FALSE(later.ActiveSelf());
}

struct Prices : ProductCatalogue {
    // Knows the price of a single product. An empty optional means that there is no price, and the
    // label must then keep its text.
    std::optional<std::string> LocalizedPriceString(std::string_view id) const override {
        if (id == "tallowmere_noads") return "$2.99";
        return std::nullopt;
    }
};

TEST_F(AdScreens, APriceLabelShowsTheStoresPriceAndKeepsItsTextForAnUnknownProduct) {
    Prices prices;
    ProductCatalogue::Current() = &prices;
    // The key is both the node's name and the product id. The text is set before the price
    // component is added, so "Buy" is what remains if no price is found.
    auto label = [&](std::string key) -> Text& {
        Node& node = world.Root().AddChild(key);
        Text& text = node.Add<Text>();
        text.Set("Buy");
        node.Add<IAPLocalizePriceText>(key);
        return text;
    };
    Text& known = label("tallowmere_noads");
    Text& unknown = label("tallowmere_other");
    Frames(1.0 / 60);
    EXPECT_EQ(known.Value(), "$2.99");
    EXPECT_EQ(unknown.Value(), "Buy");
    // The global pointer refers to a local object and has to be cleared before that object goes.
    // The checks above are EXPECTs, which do not leave the test on failure, so this line is still
    // reached.
    ProductCatalogue::Current() = nullptr;
}

}  // namespace
}  // namespace cv::test
