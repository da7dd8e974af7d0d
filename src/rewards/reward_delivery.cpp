#include "rewards/reward_delivery.h"

#include <algorithm>
#include <exception>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"rewards"};

void Pay(const std::string& what, const RewardGiftData& gift) {
    try {
        for (const BrennicRewardData& reward : gift.reward) UtilityManager::Receive(reward);
    } catch (const std::exception& e) {
        kLog.Error("{} could not be paid: {}", what, e.what());
    }
}

}  // namespace

struct RewardDelivery::Slot {
    RewardGiftData gift;
    std::function<void()> closed;
    std::weak_ptr<RewardDelivery*> owner;
    bool taken = false;

    // The request was dropped before any window took the gift: the window manager's routine ended with a
    // scene change. An owner already gone has paid what it had at its going.
    ~Slot() {
        if (taken) return;
        std::shared_ptr<RewardDelivery*> delivery = owner.lock();
        if (!delivery || !*delivery) return;
        kLog.Warn("{} never reached its reward window: paid without one", (*delivery)->what_);
        taken = true;
        Pay((*delivery)->what_, gift);
    }
};

RewardDelivery::RewardDelivery(std::string what)
    : what_(std::move(what)), self_(std::make_shared<RewardDelivery*>(this)) {}

RewardDelivery::~RewardDelivery() {
    // Whatever is still on its way is the owner's to pay (it calls PayUntaken as it goes); the slots must
    // not reach back into a delivery that no longer exists.
    *self_ = nullptr;
}

void RewardDelivery::Send(const RewardGiftData& gift) {
    Send(gift, nullptr);
}

void RewardDelivery::Send(const RewardGiftData& gift, std::function<void()> closed) {
    std::erase_if(slots_, [](const std::weak_ptr<Slot>& slot) { return slot.expired(); });
    auto slot = std::make_shared<Slot>();
    slot->gift = gift;
    slot->closed = std::move(closed);
    slot->owner = self_;
    slots_.push_back(slot);
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::RewardPanel, Action([slot] {
                                    std::shared_ptr<RewardDelivery*> delivery = slot->owner.lock();
                                    if (delivery && *delivery) (*delivery)->Take(*slot);
                                }));
}

void RewardDelivery::Take(Slot& slot) {
    if (slot.taken) return;
    slot.taken = true;
    // The window that takes the gift keeps its closing action until it has paid; when no window listens,
    // nothing keeps it, and the gift is paid here.
    auto kept = std::make_shared<bool>();
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowReward, slot.gift, Action([kept, closed = slot.closed] {
                                    if (closed) closed();
                                }));
    if (kept.use_count() > 1) return;
    kLog.Warn("no reward window took {}: paid without one", what_);
    Pay(what_, slot.gift);
    if (slot.closed) slot.closed();
}

void RewardDelivery::PayUntaken() {
    for (const std::weak_ptr<Slot>& weak : slots_) {
        std::shared_ptr<Slot> slot = weak.lock();
        if (!slot || slot->taken) continue;
        slot->taken = true;
        kLog.Info("{} never reached its reward window: paid without one", what_);
        Pay(what_, slot->gift);
    }
    slots_.clear();
}

bool RewardDelivery::Pending() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const std::weak_ptr<Slot>& weak) {
        std::shared_ptr<Slot> slot = weak.lock();
        return slot && !slot->taken;
    });
}

}  // namespace cv
