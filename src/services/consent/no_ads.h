#pragma once
#include <functional>

#include "engine/scene/component.h"

namespace cv {

class Button;
class Node;
class World;

// What the remove-ads button asks of the floors above it; app/ connects them, and with nothing
// connected the button goes on without them.
struct NoAdsLinks {
    // The home screen skips its next event intro, once: the offer comes first.
    std::function<void()> skipNextEventIntro;
    // The purchase-completed window, with the first pack of the shop's catalogue.
    std::function<void()> showPurchasingCompleted;

    static NoAdsLinks& Current();
};

// The remove-ads button: it opens the remove-ads offer, and hides itself for good once ads are removed
// (at once when the removal comes while it shows, or when it is shown after it).
class NoAds : public Component {
public:
    // What to hide: this node when not set.
    Node* parent = nullptr;
    Button* btnOnClick = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    virtual void OnClick();
    // The removal was bought through this button.
    virtual void OnReward();
    void HideNoAds();
};

}  // namespace cv
