#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace cv {

// The view that loads and draws one native ad, beside the object that drives it. It answers a fetch
// on a later frame: loaded, then paid, or load failed.
class NativeAdView {
public:
    struct Handlers {
        std::function<void(std::string message)> loadFailed;
        std::function<void()> clicked;
        std::function<void()> loaded;
        // The ad's value in millionths of the currency.
        std::function<void(int64_t micros, std::string currencyCode)> paid;
    };

    virtual ~NativeAdView() = default;

    // While on, the view fetches by itself when it becomes active.
    virtual void SetAutoFetch(bool on) = 0;
    virtual void Fetch() = 0;
    virtual void HideAd() = 0;
    virtual void UnHideAd() = 0;
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void ClearHandlers() = 0;
};

}  // namespace cv
