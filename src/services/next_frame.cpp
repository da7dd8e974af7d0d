/*
 * Waits one frame, then calls the answer unless it is empty.
 */
#include "services/next_frame.h"

namespace cv {

Routine OnNextFrame(std::function<void()> answer) {
    co_await NextFrame();
    if (answer) answer();
}

}  // namespace cv
