#include "shop/leaderboard/loading_lb.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace cv {

void LoadingLB::OnCreated() {
    text = GetNode().Get<Text>();
}

void LoadingLB::OnActivated() {
    // A component's routines stop when it goes inactive, so each showing starts the loop afresh.
    Start(LoopLoading());
}

void LoadingLB::SetText(std::string value) {
    if (text) text->Set(std::move(value));
}

Routine LoadingLB::LoopLoading() {
    for (;;) {
        for (const char* step : {"Loading", "Loading.", "Loading..", "Loading..."}) {
            SetText(step);
            co_await Seconds(kStepSeconds);
        }
    }
}

}  // namespace cv
