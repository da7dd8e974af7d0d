#pragma once
#include "platform/clock.h"

namespace cv {

// The device's local time as the count-down labels read it. The running game's clock by default (the
// system's); the app or a test may set another for the run.
LocalTime WidgetsNow();
void SetWidgetsClock(const Clock* clock);

}  // namespace cv
