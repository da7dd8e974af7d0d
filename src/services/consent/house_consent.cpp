/*
 * Runs the consent flow and its form. RequestInfoUpdate derives the status from the stored text,
 * LoadAndShowFormIfRequired shows the form only when that status is Required, and Answered stores
 * the player's choice. Reset goes back to Unknown, so an update has to come before a form can
 * appear. Every result passes through HouseConsent::Answer, which hands it to a next-frame
 * routine.
 */
#include "services/consent/house_consent.h"

#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/consent/consent_keys.h"
#include "services/next_frame.h"
#include "services/service_links.h"

namespace cv {

namespace {

constexpr LogTag kLog{"consent"};

PreferenceTable& Shared() {
    return Device::Prefs().Shared();
}

// What a failing platform answers, as its error.
std::optional<std::string> Refusal(std::string_view request) {
    // Only Fail yields an error here; the callers deal with Hang before they ask.
    ServiceMode mode = Links().modes.consent;
    if (mode != ServiceMode::Fail) return std::nullopt;
    return std::string(request) + ": the consent service is unreachable";
}

}  // namespace

void ConsentForm::OnCreated() {
    Popup::OnCreated();
    Find<Button>("accept").OnClick(*this, [this] { Answer(true); });
    Find<Button>("refuse").OnClick(*this, [this] { Answer(false); });
}

void ConsentForm::Show() {
    // Cleared at each showing, so a form that is shown again can be answered again.
    answered_ = false;
    PlayShowAnimation([this] { Popup::Show(); });
}

void ConsentForm::Hide() {
    PlayHideAnimation([this] { Popup::Hide(); });
}

void ConsentForm::Answer(bool accepted) {
    // One answer a form, however fast the taps come.
    if (answered_) return;
    answered_ = true;
    PlaySfx(SoundSfx::Click);
    Hide();
    // The callback is copied before the call, so replacing or clearing onAnswer while it runs does
    // not destroy the function being executed.
    if (auto answer = onAnswer) answer(accepted);
}

void HouseConsent::Reset() {
    status = Status::Unknown;
    Shared().DeleteKey(consent::kAdditionalConsent);
}

void HouseConsent::RequestInfoUpdate(bool tagForUnderAgeOfConsent, Done done) {
    kLog.Info("consent update asked (under age of consent: {})", tagForUnderAgeOfConsent);
    if (Links().modes.consent == ServiceMode::Hang) return;
    std::optional<std::string> error = Refusal("consent update");
    if (!error) {
        std::string stored = Shared().GetString(consent::kAdditionalConsent);
        // Any stored text counts as obtained, a refusal included; only a missing or empty one, as
        // after Reset, makes the form required.
        status = stored.empty() ? Status::Required : Status::Obtained;
    }
    Answer(std::move(done), std::move(error));
}

void HouseConsent::LoadAndShowFormIfRequired(Done done) {
    if (Links().modes.consent == ServiceMode::Hang) return;
    if (std::optional<std::string> error = Refusal("consent form")) {
        Answer(std::move(done), std::move(error));
        return;
    }
    // While a form is still up, a second request is answered without an error and makes no second
    // form; the first request goes on waiting for the player.
    if (status != Status::Required || form_) {
        Answer(std::move(done), std::nullopt);
        return;
    }
    try {
        Node& made = Layouts::Instantiate(layout, GetNode());
        ConsentForm& form = made.Add<ConsentForm>();
        form.releaseOnHide = true;
        Ref<HouseConsent> self(this);
        // done is copied here, not moved, because the catch below still needs it when showing the
        // form throws.
        form.onAnswer = [self, done](bool accepted) {
            if (HouseConsent* house = self.TryGet()) house->Answered(accepted, done);
        };
        form_ = Ref<ConsentForm>(&form);
        form.Show();
    } catch (const std::exception& e) {
        kLog.Error("the consent form cannot be shown: {}", e.what());
        Answer(std::move(done), std::string("consent form: ") + e.what());
    }
}

void HouseConsent::Answered(bool accepted, Done done) {
    // A refusal is stored as such, so that the next start asks again.
    Shared().SetString(consent::kAdditionalConsent, accepted ? kAccepted : consent::kRefused);
    // Obtained means answered, not agreed: CanRequestAds is true after a refusal too, and only the
    // stored text tells the two apart.
    status = Status::Obtained;
    kLog.Info("the player {} the ads' use of data", accepted ? "accepted" : "refused");
    Answer(std::move(done), std::nullopt);
}

void HouseConsent::Answer(Done done, std::optional<std::string> error) {
    Start(OnNextFrame([done = std::move(done), error = std::move(error)] {
        if (done) done(error);
    }));
}

}  // namespace cv
