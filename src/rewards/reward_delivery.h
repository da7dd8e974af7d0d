#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/reward_kinds.h"

namespace cv {

// Claimed gifts on their way to the reward window. The save marks a gift claimed before its window
// exists, and the window manager makes the window on a later frame, from a routine that a scene change
// can stop. A gift is therefore paid exactly once whichever way it goes: by the window that takes it; here,
// with no window, when no window took it (none listening, or the request dropped on the way); or by
// `PayUntaken`, which the owner calls as it quits or goes.
class RewardDelivery {
public:
    // `what` names the gift in log lines ("a daily gift").
    explicit RewardDelivery(std::string what);
    RewardDelivery(const RewardDelivery&) = delete;
    RewardDelivery& operator=(const RewardDelivery&) = delete;
    ~RewardDelivery();

    // Asks for the reward window with the gift.
    void Send(const RewardGiftData& gift);
    // The same, and `closed` runs once when the window that took the gift hides (or when the gift is
    // paid with no window here).
    void Send(const RewardGiftData& gift, std::function<void()> closed);
    // Pays, with no window, every gift still on its way.
    void PayUntaken();
    // True while a gift is still on its way.
    bool Pending() const;

private:
    struct Slot;
    void Take(Slot& slot);

    std::string what_;
    std::shared_ptr<RewardDelivery*> self_;
    std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace cv
