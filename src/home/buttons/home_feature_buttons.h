#pragma once
#include "home/buttons/feature_btn.h"

namespace cv {

// The lucky spin's home button: opens the wheel once the spin's unlock level is reached.
class SpinBtn : public FeatureBtn {
public:
    void OnCreated() override;
    void LoadRemote() override;
    void OnClick();
};

// The daily gift's home button: opens the seven-day calendar.
class DailyGiftBtn : public FeatureBtn {
public:
    void OnCreated() override;
    void LoadRemote() override;
    void OnClick();
};

// The online-time gifts' home button: opens their panel.
class OnlineRewardBtn : public FeatureBtn {
public:
    void OnCreated() override;
    void LoadRemote() override;
    void ShowTimeOnlineReward();
};

}  // namespace cv
