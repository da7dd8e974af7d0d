/*
 * Holds each state at most once, in arrival order; writing Home to an empty queue changes nothing.
 */
#include "home/home_state_queue.h"

#include <algorithm>

namespace cv {

void HomeStateQueue::Write(HomeState state) {
    if (state == HomeState::Home) {
        if (!states_.empty()) states_.pop_front();
        return;
    }
    if (std::find(states_.begin(), states_.end(), state) == states_.end()) states_.push_back(state);
}

}  // namespace cv
