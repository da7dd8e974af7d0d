#pragma once
#include <string>

#include "core/save/save_time.h"

namespace cv {

class PlayerLiveData;

// The rules of the lives shown on screen, apart from any view: every count-down asks these with the
// clock's now at each step, so two displays never pay one life twice and a suspension or an ad never
// leaves a count behind.
namespace LivesClock {

// Adds every life whose time has come, one at a time (each added life moves the next one a period
// later), up to the cap. Returns how many were added.
int CatchUp(PlayerLiveData& lives, SaveTime now);
// Seconds from now to the moment; 0 when it has passed, so "not above 0" means due.
double SecondsUntil(SaveTime moment, SaveTime now);
// What a count-down reads with that much time left: a count that ticks once a second takes its second
// off before it shows, so a fresh 15 minutes reads "14m 59s" and the last second reads 00:00.
double ShownSeconds(double left);

// "05:09": minutes and seconds, the minutes not wrapped at an hour.
std::string MinutesSeconds(double seconds);
// "14m 59s" below an hour, "2h 0m" below a day, "2d 0h" from there.
std::string UnlimitedLeft(double seconds);
// "05:59:59": hours, minutes and seconds.
std::string HoursMinutesSeconds(double seconds);

}  // namespace LivesClock

}  // namespace cv
