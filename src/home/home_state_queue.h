#pragma once
#include <deque>

#include "home/home_state.h"

namespace cv {

// The queue through which home windows say what is open over the home screen. Reading gives the
// oldest queued state, or Home; writing a state other than Home queues it unless it is already queued;
// writing Home takes out the oldest one, whoever queued it.
class HomeStateQueue {
public:
    HomeState Read() const { return states_.empty() ? HomeState::Home : states_.front(); }
    void Write(HomeState state);
    const std::deque<HomeState>& States() const { return states_; }

private:
    std::deque<HomeState> states_;
};

}  // namespace cv
