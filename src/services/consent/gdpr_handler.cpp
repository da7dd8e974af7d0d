#include "services/consent/gdpr_handler.h"

#include "core/prefs/native_prefs_reader.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/ads/iron_souce_manager.h"
#include "services/consent/consent_keys.h"
#include "services/consent/consent_service.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"GDPRHandler"};
// The ad network's vendor id in the additional-consent text.
constexpr std::string_view kVendorId = "2878";

struct ConsentStatics {
    Ref<GDPRHandler> instance;
    bool networkConsent = false;
};
ConsentStatics& Statics() {
    return World::Current().Statics<ConsentStatics>();
}

}  // namespace

GDPRHandler* GDPRHandler::Instance() {
    return Statics().instance.TryGet();
}

bool& GDPRHandler::NetworkConsent() {
    return Statics().networkConsent;
}

bool GDPRHandler::isCMPConsent() {
    // This build stands for the phone: the consent platform's text is in the shared preferences.
    std::string text = NativePrefsReader::GetString(consent::kAdditionalConsent, consent::kRefused);
    kLog.Error("CMPString: {}", text);
    return text.find(kVendorId) != std::string::npos || text.size() > 3;
}

void GDPRHandler::OnCreated() {
    ConsentStatics& statics = Statics();
    // A second handler (a second main scene) is left alone: the first one has settled the run.
    if (!statics.instance) statics.instance = Ref<GDPRHandler>(this);
    if (!consent) {
        std::vector<ConsentService*> found;
        GetNode().GetInChildren(found, true);
        if (!found.empty()) consent = found.front();
    }
}

void GDPRHandler::OnStarted() {
    kLog.Info("Consent: Start");
    if (isCMPConsent()) {
        InitLoadAds(true);
    } else {
        ResetCMP_Admod();
    }
}

void GDPRHandler::InitLoadAds(bool isConsent) {
    kLog.Info("Consent: CMPConsent: {}", isCMPConsent());
    NetworkConsent() = isConsent;
    if (IronSouceManager* network = IronSouceManager::Instance(); network && network->sdk)
        network->sdk->SetConsent(isConsent);
    if (MasterControl* services = MasterControl::Instance()) {
        services->InitAds();
    } else {
        kLog.Warn("no services root: the ads cannot start");
    }
}

void GDPRHandler::ResetCMP_Admod() {
    if (!consent) {
        // Without a consent platform nobody can be asked; the stored answer stands.
        kLog.Error("Consent: no consent platform");
        InitLoadAds(isCMPConsent());
        return;
    }
    consent->Reset();
    kLog.Info("Consent: request");
    Ref<GDPRHandler> self(this);
    consent->RequestInfoUpdate(false, [self](std::optional<std::string> error) {
        if (GDPRHandler* handler = self.TryGet()) handler->OnInfoUpdated(std::move(error));
    });
}

void GDPRHandler::OnInfoUpdated(std::optional<std::string> error) {
    if (error) {
        // The ads still start, but with what the player really answered, not with a consent the
        // error never gave.
        InitLoadAds(isCMPConsent());
        kLog.Error("Consent: {}", *error);
        return;
    }
    Ref<GDPRHandler> self(this);
    consent->LoadAndShowFormIfRequired([self](std::optional<std::string> formError) {
        if (GDPRHandler* handler = self.TryGet()) handler->OnFormDismissed(std::move(formError));
    });
}

void GDPRHandler::OnFormDismissed(std::optional<std::string> error) {
    if (error) {
        InitLoadAds(isCMPConsent());
        kLog.Error("Consent: Error {}", *error);
        return;
    }
    kLog.Info("Consent: No error");
    if (consent->CanRequestAds()) {
        kLog.Error("Consent: START 03 : {}", isCMPConsent());
        InitLoadAds(isCMPConsent());
    } else {
        InitLoadAds(false);
    }
}

void GDPRHandler::CheckReloadCMP() {
    bool canRequest = consent && consent->CanRequestAds();
    bool stored = isCMPConsent();
    kLog.Info("Consent: Reload =>>> CanRequestAds {} isCMP: {}", canRequest, stored);
    if (!stored) ResetCMP_Admod();
}

}  // namespace cv
