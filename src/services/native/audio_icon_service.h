#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace cv {

class Node;
class Object;

// The audio icon ad network: a small icon, linked to a place on screen, that plays an audio ad.
// Start-up and placement notices go to handlers registered by their owner, as many as are registered;
// each owner removes its own. Every notice comes on a later frame, never inside a call.
class AudioIconService {
public:
    struct Impression {
        std::string sessionId;
        std::string placementType;
        std::string placementId;
        std::string country;
        double payableAmount = 0;
        std::string transactionId;
        std::string customTag;
    };
    struct PlacementHandlers {
        std::function<void(bool available)> availabilityChanged;
        std::function<void()> shown;
        std::function<void(std::string reason, std::string description)> showFailed;
        std::function<void(const Impression&)> impression;
    };

    virtual ~AudioIconService() = default;

    virtual bool IsInitialized() const = 0;
    // The network's own log lines: off.
    virtual void SetLogLevelNone() = 0;
    virtual void Initialize(std::string_view appKey) = 0;
    virtual void AddStartHandlers(const Object& owner, std::function<void()> success,
                                  std::function<void(int code, std::string message)> failure) = 0;
    virtual void RemoveStartHandlers(const Object& owner) = 0;

    virtual void CreateIconAd(std::string_view placementId) = 0;
    virtual bool PlacementExists(std::string_view placementId) const = 0;
    virtual bool IsAdPlaying(std::string_view placementId) const = 0;
    virtual bool IsAdAvailable(std::string_view placementId) const = 0;
    // The icon's place: centred on `rect`, sized to it.
    virtual void LinkIconToRect(std::string_view placementId, Node& rect) = 0;
    virtual void ShowAd(std::string_view placementId) = 0;
    virtual void RemoveAd(std::string_view placementId) = 0;
    virtual void AddPlacementHandlers(std::string_view placementId, const Object& owner,
                                      PlacementHandlers handlers) = 0;
    virtual void RemovePlacementHandlers(std::string_view placementId, const Object& owner) = 0;

    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace cv
