#pragma once
#include "core/widgets/badge.h"

namespace cv {

// The skin button's red dot: raised while "KeyUtils.SkinNoti" holds 1. Nothing in the game writes that
// key yet, so the dot waits for a feature that wants to point the player at the shop.
class SkinNoti : public NotiControll {
public:
    bool AllowToShow() override;
};

}  // namespace cv
