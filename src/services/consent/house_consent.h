#pragma once
#include <optional>
#include <string>

#include "core/windows/popup.h"
#include "engine/anim/routine.h"
#include "services/consent/consent_service.h"

namespace cv {

class Button;

// The consent form on screen: the player accepts or refuses; either answer closes it.
class ConsentForm : public Popup {
public:
    std::function<void(bool accepted)> onAnswer;

    void OnCreated() override;
    void Show() override;
    void Hide() override;

private:
    void Answer(bool accepted);
    bool answered_ = false;
};

// The consent platform of the desktop build. It keeps the answer where the phone's platform does, in
// the shared preferences, and shows its form over every screen. It reads the run's consent mode as
// each request begins: failing, it answers with an error; hanging, it never answers.
class HouseConsent : public Component, public ConsentService {
public:
    // What an accepted form stores: the additional-consent text naming the ad networks.
    static constexpr std::string_view kAccepted = "2~2878.3234~dv.";

    enum class Status { Unknown, Required, Obtained };
    Status status = Status::Unknown;
    // The form's layout, made over this node when the player must be asked.
    std::string layout = "ads_ui/consent";

    void Reset() override;
    void RequestInfoUpdate(bool tagForUnderAgeOfConsent, Done done) override;
    void LoadAndShowFormIfRequired(Done done) override;
    bool CanRequestAds() const override { return status == Status::Obtained; }

    // The form now on screen, or nothing.
    ConsentForm* Form() const { return form_.TryGet(); }

private:
    void Answered(bool accepted, Done done);
    void Answer(Done done, std::optional<std::string> error);

    Ref<ConsentForm> form_;
};

}  // namespace cv
