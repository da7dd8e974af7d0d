#pragma once
#include <memory>
#include <vector>

#include "core/util/reward_kinds.h"

namespace cv {

// A claimed gift on its way to the reward window. The save marks the gift claimed before the window
// exists, and the window is made on a later frame; if the run quits or the screen goes in between, no
// window ever takes the gift. Whoever asked then pays it here, with no window, so that a gift the save
// marks claimed is paid once either way.
class GiftRequest {
public:
    // Asks for the reward window with the gift.
    void Send(const RewardGiftData& gift);
    // Pays, with no window, every gift that no window has taken; the owner calls it as it quits or goes.
    void PayUntaken();

private:
    struct Slot {
        RewardGiftData gift;
        bool taken = false;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace cv
