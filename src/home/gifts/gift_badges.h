#pragma once
#include "core/widgets/badge.h"

namespace cv {

// The daily gift button's badge: a day of the calendar waits to be claimed.
class DailyGiftNoti : public NotiControll {
public:
    bool AllowToShow() override;
};

// The online-gift button's badge: a reached gift waits to be claimed.
class OnlineRewardNotice : public NotiControll {
public:
    bool AllowToShow() override;
};

}  // namespace cv
