#include <gtest/gtest.h>

#include "../ads/ads_fixture.h"
#include "core/prefs/key_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "services/consent/consent_keys.h"
#include "services/consent/gdpr_handler.h"
#include "services/consent/house_consent.h"

namespace cv::test {
namespace {

// A run of its own, for one case of a table: a store, a world, the services root with its ad
// controller, and the consent step beside it.
struct OneRun {
    TempFolder folder;
    Notices notices;
    Preferences store{folder.path / "data", notices};
    SimulatedClock clock{LocalTime{date::local_days{date::year{2026} / 3 / 2}}, Zone::Utc()};
    World world;
    MasterControl* root = nullptr;
    HouseConsent* house = nullptr;

    explicit OneRun(std::optional<std::string> stored, ServiceMode mode = ServiceMode::Ok) {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Device::Of(world).preferences = &store;
        Device::Of(world).clock = &clock;
        Links().preferences = &store;
        Links().stateFolder = folder.path / "state";
        Links().modes.consent = mode;
        if (stored) store.Shared().SetString(consent::kAdditionalConsent, *stored);
        Node& services = world.Root().AddChild("MasterControl");
        services.AddChild("MasterAdsController").Add<MasterAdsController>();
        root = &services.Add<MasterControl>();
        Node& node = world.Root().AddChild("GDPRHandler");
        house = &node.Add<HouseConsent>();
        node.Add<GDPRHandler>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60);
    }
};

// The services root with its ad chain, and the consent step of the main scene beside it.
class Consent : public AdsRun {
protected:
    void Stored(std::optional<std::string> text) {
        if (text) store.Shared().SetString(consent::kAdditionalConsent, *text);
    }
    void MakeHandler() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Build();
        Node& node = world.Root().AddChild("GDPRHandler");
        house = &node.Add<HouseConsent>();
        handler = &node.Add<GDPRHandler>();
    }
    void Press(std::string_view id) {
        ConsentForm* form = house->Form();
        ASSERT_NE(form, nullptr);
        form->GetNode().Find<Button>(id).onClick.Emit();
    }
    std::string StoredText() { return store.Shared().GetString(consent::kAdditionalConsent, "(none)"); }
    bool AdsStarted() const { return root->initAds; }

    HouseConsent* house = nullptr;
    GDPRHandler* handler = nullptr;
};

TEST_F(Consent, AStoredConsentStartsTheAdsAtOnceAndAnythingElseAsksThePlayerFirst) {
    struct Case {
        std::optional<std::string> stored;
        bool asks;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{"NO", true}, Case{"abc", true}, Case{"1~1.35.41.101", false},
                          Case{"2878", false}}) {
        SCOPED_TRACE(c.stored.value_or("(missing)"));
        OneRun run(c.stored);
        run.Frames(5);
        EXPECT_EQ(run.house->Form() != nullptr, c.asks);
        // No ad starts while the player is being asked.
        EXPECT_EQ(run.root->initAds, !c.asks);
        if (!c.asks) EXPECT_TRUE(GDPRHandler::NetworkConsent());
    }
}

TEST_F(Consent, AcceptingStoresAConsentAndStartsTheAdsWithItAndRefusingStoresNoSoTheNextRunAsksAgain) {
    MakeHandler();
    Frames(0.1);
    ASSERT_NE(house->Form(), nullptr);
    EXPECT_FALSE(AdsStarted());
    Press("accept");
    Press("accept");  // a second tap on the way out answers nothing more
    Frames(0.1);
    EXPECT_GT(StoredText().size(), 3u);
    EXPECT_TRUE(GDPRHandler::isCMPConsent());
    EXPECT_TRUE(AdsStarted());
    EXPECT_TRUE(GDPRHandler::NetworkConsent());
    EXPECT_EQ(admob->Count("Init"), 1);
    Frames(1);
    EXPECT_EQ(house->Form(), nullptr);

    // Asked again, the player refuses: the refusal is what the next start finds, so it asks again.
    handler->CheckReloadCMP();
    Frames(0.1);
    EXPECT_EQ(house->Form(), nullptr) << "a stored consent is not asked again";
    Stored("NO");
    handler->CheckReloadCMP();
    Frames(0.1);
    ASSERT_NE(house->Form(), nullptr);
    Press("refuse");
    Frames(0.1);
    EXPECT_EQ(StoredText(), "NO");
    EXPECT_FALSE(GDPRHandler::NetworkConsent());
    // The chain started once, with the first answer.
    EXPECT_EQ(admob->Count("Init"), 1);
}

TEST_F(Consent, AFailingConsentServiceStillStartsTheAdsWithTheStoredAnswerNotAConsent) {
    for (bool failAtUpdate : {true, false}) {
        SCOPED_TRACE(failAtUpdate ? "the update fails" : "the form fails");
        OneRun run(std::nullopt, failAtUpdate ? ServiceMode::Fail : ServiceMode::Ok);
        run.Frames(1);
        // The update went out; the form is to fail instead.
        if (!failAtUpdate) Links().modes.consent = ServiceMode::Fail;
        run.Frames(5);
        EXPECT_EQ(run.house->Form(), nullptr);
        EXPECT_TRUE(run.root->initAds);
        EXPECT_FALSE(GDPRHandler::NetworkConsent()) << "an error is no consent";
        EXPECT_NE(log.Text().find(failAtUpdate ? "Consent: consent update" : "Consent: Error consent form"),
                  std::string::npos)
            << log.Text();
    }
}

TEST_F(Consent, AHangingConsentServiceStartsNoAdAndTheGameGoesOn) {
    Links().modes.consent = ServiceMode::Hang;
    MakeHandler();
    Frames(3);
    EXPECT_EQ(house->Form(), nullptr);
    EXPECT_FALSE(AdsStarted());
    EXPECT_EQ(admob->Count("Init"), 0);
}

}  // namespace
}  // namespace cv::test
