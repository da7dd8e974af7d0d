#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace cv {

// Listeners alive in the process, for the driver's stats.
inline std::atomic<int64_t> gLiveListeners{0};

// An event with listeners that each belong to an owner: a listener whose owner has died is skipped
// and dropped. A send runs on the list as it was when the send began.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { gLiveListeners -= static_cast<int64_t>(slots_ ? slots_->size() : 0); }

    void Connect(const Object& owner, std::function<void(Args...)> listener) {
        auto next = std::make_shared<std::vector<Slot>>();
        if (slots_) {
            for (const Slot& slot : *slots_)
                if (slot.life->alive) next->push_back(slot);
        }
        next->push_back({owner.LifeToken(), &owner, std::move(listener)});
        Replace(std::move(next));
    }

    template <class O>
    void Connect(O* owner, void (O::*method)(Args...)) {
        Connect(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Disconnect(const Object& owner) {
        if (!slots_) return;
        auto next = std::make_shared<std::vector<Slot>>();
        for (const Slot& slot : *slots_)
            if (slot.owner != &owner && slot.life->alive) next->push_back(slot);
        Replace(std::move(next));
    }

    void Emit(Args... args) const {
        auto slots = slots_;
        if (!slots) return;
        for (const Slot& slot : *slots)
            if (slot.life->alive) slot.listener(args...);
    }

    size_t Count() const { return slots_ ? slots_->size() : 0; }

private:
    struct Slot {
        std::shared_ptr<Life> life;
        const void* owner;
        std::function<void(Args...)> listener;
    };

    void Replace(std::shared_ptr<std::vector<Slot>> next) {
        gLiveListeners += static_cast<int64_t>(next->size()) - static_cast<int64_t>(Count());
        slots_ = std::move(next);
    }

    std::shared_ptr<std::vector<Slot>> slots_;
};

}  // namespace cv
