#pragma once
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace cv {

class ConsentService;

// Settles ad consent once a run, before any ad network starts: a stored answer starts the ads at once;
// without one the consent platform asks the player. Every way the flow ends starts the ads through
// the services root; only the consent flag given to the second network differs. Ads start nowhere
// else.
class GDPRHandler : public Component {
public:
    // The consent platform; the one on this node or its children when none is set before creation.
    ConsentService* consent = nullptr;

    // The first handler made this run.
    static GDPRHandler* Instance();
    // What the second ad network is told of consent; it reads this as it starts.
    static bool& NetworkConsent();

    // Whether the stored answer is a consent: a text of more than 3 characters, or one naming the
    // ad network's vendor id. A missing answer reads as the refusal "NO".
    static bool isCMPConsent();
    void InitLoadAds(bool isConsent);
    void ResetCMP_Admod();
    // Asks the player again when the stored answer is not a consent (for a settings button).
    void CheckReloadCMP();

    void OnCreated() override;
    void OnStarted() override;

private:
    void OnInfoUpdated(std::optional<std::string> error);
    void OnFormDismissed(std::optional<std::string> error);
};

}  // namespace cv
