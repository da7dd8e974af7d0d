#pragma once

namespace cv {

// A window that sells one thing in a level for a ticket or a rewarded video.
class IOfferPopup {
public:
    virtual ~IOfferPopup() = default;
    virtual void OnClickAds() = 0;
    virtual void OnClickTicket() = 0;
    // The video's reward arrived.
    virtual void OnReward() = 0;
};

}  // namespace cv
