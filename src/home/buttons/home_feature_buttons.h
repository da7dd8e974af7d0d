#pragma once
#include "home/buttons/feature_btn.h"

namespace cv {

// The lucky spin's home button: opens the wheel once the spin's unlock level is reached, with a red dot
// while a ticket waits and a ring of the won levels towards the next one.
class SpinBtn : public FeatureBtn {
public:
    Image* fillBar = nullptr;
    Text* fillText = nullptr;

    void OnCreated() override;
    void LoadRemote() override;
    void OnClick();
    void SetProgress();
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
