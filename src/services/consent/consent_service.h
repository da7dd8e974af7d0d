#pragma once
#include <functional>
#include <optional>
#include <string>

namespace cv {

// What the game needs of the consent platform. The platform keeps the player's answer on the device
// (the additional-consent text under "IABTCF_AddtlConsent" in the shared preferences) and owns the
// form. Every answer comes on a later frame, never inside the call; a request may never be answered.
class ConsentService {
public:
    // The error of a request, or nothing when it went well.
    using Done = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentService() = default;

    // Forgets the stored answer, so that the next update asks again.
    virtual void Reset() = 0;
    // Learns whether the player must be asked.
    virtual void RequestInfoUpdate(bool tagForUnderAgeOfConsent, Done done) = 0;
    // Shows the form when the update said the player must be asked; answers when it was dismissed.
    virtual void LoadAndShowFormIfRequired(Done done) = 0;
    // Whether ads may be asked for now.
    virtual bool CanRequestAds() const = 0;
};

}  // namespace cv
