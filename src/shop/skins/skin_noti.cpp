/*
 * Shows the badge for a stored 1 alone; a missing key reads as 0.
 */
#include "shop/skins/skin_noti.h"

#include "core/prefs/device.h"
#include "platform/preferences.h"

namespace cv {

bool SkinNoti::AllowToShow() {
    return Device::Prefs().GetInt("KeyUtils.SkinNoti", 0) == 1;
}

}  // namespace cv
