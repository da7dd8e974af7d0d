/*
 * Carries claimed gifts to the reward window and pays those that never got there. The window's
 * callback and the sender share one slot per gift, and whichever sets `taken` first deals with it.
 */
#include "home/gifts/gift_request.h"

#include <algorithm>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"gifts"};
}

void GiftRequest::Send(const RewardGiftData& gift) {
    // Drops delivered gifts, so the list does not grow with each claim.
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& slot) { return slot->taken; });
    auto slot = std::make_shared<Slot>();
    slot->gift = gift;
    slots_.push_back(slot);
    // The callback holds the slot by shared pointer, so it stays valid after this object is gone.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::RewardPanel, Action([slot] {
                                    if (slot->taken) return;
                                    slot->taken = true;
                                    MessageSystem::TriggerEvent(MessageKey::Panel::ShowReward, slot->gift, Action());
                                }));
}

void GiftRequest::PayUntaken() {
    for (const std::shared_ptr<Slot>& slot : slots_) {
        if (slot->taken) continue;
        // Set before paying, so a window that opens late finds the gift taken and does not show it
        // again. A fault in one gift is caught, and the gifts after it are still paid.
        slot->taken = true;
        kLog.Info("a claimed gift never reached its reward window: paid without one");
        try {
            for (const BrennicRewardData& reward : slot->gift.reward) UtilityManager::Receive(reward);
        } catch (const std::exception& e) {
            kLog.Error("a claimed gift could not be paid: {}", e.what());
        }
    }
    slots_.clear();
}

}  // namespace cv
