/*
 * Keeps one ServiceLinks in the current world's statics and builds the desktop services from it on
 * demand. ConnectServices has to run before the first RemoteConfig, Analytics or Attribution call,
 * because each service is built from the folders and settings found at that moment and then kept.
 */
#include "services/service_links.h"

#include <stdexcept>

#include "engine/scene/world.h"
#include "platform/platform.h"
#include "services/analytics/local_analytics.h"
#include "services/attribution/local_attribution.h"
#include "services/remote/local_remote_config.h"

namespace cv {

// Defined here and not in the header, where the service classes are only declared: destroying the
// unique_ptr members needs the complete types.
ServiceLinks::ServiceLinks() = default;
ServiceLinks::~ServiceLinks() = default;

ServiceLinks& Links() {
    return World::Current().Statics<ServiceLinks>();
}

void ConnectServices(Platform& platform, const std::filesystem::path& dataFolder) {
    ServiceLinks& links = Links();
    // Borrowed pointers: the platform must outlive every use of these links.
    links.preferences = &platform.preferences;
    links.network = &platform.network;
    links.settings = &platform.settings;
    links.dataFolder = dataFolder;
    links.stateFolder = platform.paths.state;
}

Preferences& ServicePreferences() {
    ServiceLinks& links = Links();
    if (!links.preferences) throw std::logic_error("no preference store is connected to the services");
    return *links.preferences;
}

RemoteConfigService& RemoteConfig() {
    ServiceLinks& links = Links();
    if (!links.remote) {
        std::string source = links.settings ? links.settings->GetString(setting::kRemoteConfigUrl) : std::string();
        // No settings, or an empty setting, falls back to the file shipped in the data folder.
        if (source.empty()) source = (links.dataFolder / LocalRemoteConfig::kShippedFile).string();
        links.remote = std::make_unique<LocalRemoteConfig>(source, links.network);
    }
    return *links.remote;
}

AnalyticsService& Analytics() {
    ServiceLinks& links = Links();
    if (!links.analytics)
        links.analytics = std::make_unique<LocalAnalytics>(links.stateFolder / LocalAnalytics::kFileName);
    return *links.analytics;
}

AttributionService& Attribution() {
    ServiceLinks& links = Links();
    if (!links.attribution)
        links.attribution = std::make_unique<LocalAttribution>(links.stateFolder / LocalAttribution::kFileName);
    return *links.attribution;
}

}  // namespace cv
