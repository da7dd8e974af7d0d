#pragma once
#include <functional>

#include "engine/anim/routine.h"

namespace cv {

// An outside service's answer, given on the next frame and never inside the call that asked: a
// caller that asks again from its callback would otherwise never let the frame end. Host it on the
// service, so that the answer goes with it.
Routine OnNextFrame(std::function<void()> answer);

}  // namespace cv
