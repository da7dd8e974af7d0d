#pragma once
#include <string>

#include "engine/scene/component.h"
#include "services/ads/audio_icon_ads.h"
#include "services/native/audio_icon_service.h"

namespace cv {

class Node;

namespace sdk {
struct Config;
}

// The audio icon ad: started when the remote switch turns it on, shown on its place by the screens of
// a level from level 4 on, removed by the result screen and on the way home. Each impression's revenue
// goes to analytics. It sits on a child of the services root.
class AudioAdManager : public Component, public AudioIconAds {
public:
    std::string appKey;
    std::string iconPlacementId;
    bool _isInitializationInProgress = false;
    // The canvas and the place the icon is linked to.
    Node* canvas = nullptr;
    Node* rect = nullptr;
    // The network; the one on this node or its children when none is set before creation.
    AudioIconService* service = nullptr;

    // The manager made last this run, or nothing.
    static AudioAdManager* Instance();

    void Load(sdk::Config& config);
    void FetchConfigId();
    void Initialize() override;
    void LoadRemote();
    static bool CanShowAudioAd();
    void ShowIconAd();
    void RemoveAd() override;
    void SubscribePlacement(const std::string& placementId);
    void UnsubscribePlacement(const std::string& placementId);

    void OnCreated() override;
    void OnPause(bool paused) override;
    void OnDestroyed() override;

private:
    void OnInitialized();
    void OnInitFailed(int code, const std::string& message);
    void OnImpression(const AudioIconService::Impression& impression);
};

}  // namespace cv
