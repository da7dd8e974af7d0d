#pragma once
#include <filesystem>
#include <memory>

#include "platform/network.h"
#include "platform/preferences.h"
#include "platform/service_mode.h"
#include "platform/settings.h"

namespace cv {

class RemoteConfigService;
class AnalyticsService;
class AttributionService;
class Platform;

// What the game's services reach of the running platform, and the outside services themselves, for
// one run. The App connects it; tests fill in what they need. Services left unset are made on first
// use as the desktop ones (files under the state folder, remote values from the settings' source).
struct ServiceLinks {
    Preferences* preferences = nullptr;
    Network* network = nullptr;
    const Settings* settings = nullptr;
    std::filesystem::path dataFolder;   // what the game ships: data/
    std::filesystem::path stateFolder;  // files that only grow, beside the log

    std::unique_ptr<RemoteConfigService> remote;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<AttributionService> attribution;

    // How the outside services that keep no mode of their own behave this run; each reads its mode
    // when a request begins (the remote, analytics and attribution services carry theirs).
    struct Modes {
        ServiceMode ads = ServiceMode::Ok;
        ServiceMode store = ServiceMode::Ok;
        ServiceMode database = ServiceMode::Ok;
        ServiceMode consent = ServiceMode::Ok;
        ServiceMode review = ServiceMode::Ok;
    } modes;

    ServiceLinks();
    ~ServiceLinks();
};

// This run's links.
ServiceLinks& Links();
void ConnectServices(Platform& platform, const std::filesystem::path& dataFolder);

// The store of this run; throws std::logic_error when nothing was connected.
Preferences& ServicePreferences();
RemoteConfigService& RemoteConfig();
AnalyticsService& Analytics();
AttributionService& Attribution();

}  // namespace cv
