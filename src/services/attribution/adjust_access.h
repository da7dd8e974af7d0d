#pragma once
#include <functional>
#include <string>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "services/attribution/attribution_tokens.h"

namespace cv {

// The attribution service's settings, as they stand in the scene.
struct AttributionSettings {
    std::string appToken;
    std::string environment = "sandbox";
    std::string logLevel = "info";
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    std::string defaultTracker;
    bool coppaCompliant = false;
    bool costDataInAttribution = false;
    bool preinstallTracking = false;
    std::string preinstallFilePath;
    bool adServices = true;
    bool idfaReading = true;
    bool linkMe = false;
    bool skanAttribution = true;
};

// Starts the attribution service once the services root exists, with the app token and the event
// tokens of the identifier table.
class AdjustAccess : public Component {
public:
    static AdjustAccess* Instance();

    AttributionSettings adjust;
    // The services root's tokens once it exists; the root connects it.
    std::function<AttributionTokens*()> servicesRoot;

    void OnCreated() override;
    void OnActivated() override;
    // The table read again, as at the start.
    void FetchConfigId();
    void FillKey();
    void Load(sdk::Config& config);
    void StartManual();

    static std::string GenerateRandomString(int length);

private:
    Routine Init();
    bool started_ = false;
};

}  // namespace cv
