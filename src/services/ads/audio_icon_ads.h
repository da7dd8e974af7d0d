#pragma once

namespace cv {

// The audio icon ad as the services root drives it: started when the remote switch turns it on, removed
// when the player goes home. Its manager sits on a child of the services root.
class AudioIconAds {
public:
    virtual ~AudioIconAds() = default;
    virtual void Initialize() = 0;
    virtual void RemoveAd() = 0;
};

}  // namespace cv
