#pragma once
#include <string>

#include "core/save/save_time.h"
#include "engine/anim/routine.h"
#include "engine/scene/ref.h"

namespace cv {

class Text;

// How the offers' count-downs read. Each tick asks the clock again, so a count shown after the game was
// suspended is the true time left, not a second per tick behind it.
namespace OfferClock {

// Whole seconds from now to the moment, never below 0.
double SecondsLeft(SaveTime end);
// The flash sale's label: "3599s".
std::string Seconds(double seconds);
// The starter window's label: "23:59:59" up to a day (exactly a day reads 00:00:00), "1d 6h" above.
std::string StarterSpan(double seconds);

// Once a second: while the end is ahead, takes the tick's second off and writes the time left into the
// label (while it stands) in the given form; returns when the time is up. The end is asked for at each
// tick too: an offer bought elsewhere (another window, a purchase delivered at start) ends every count.
using Form = std::string (*)(double);
using EndOf = SaveTime (*)();
Routine CountDown(EndOf end, Ref<Text> label, Form form);

// The ends of the two timed offers, as saved: a bought starter pack has ended now.
SaveTime FlashSaleEnd();
SaveTime StarterEnd();

}  // namespace OfferClock

}  // namespace cv
