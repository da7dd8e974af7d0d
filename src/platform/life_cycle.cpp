/*
 * Turns window events and two quit signals into one ordered queue. Post changes the paused,
 * focused and quitting flags at once and queues the event, so Paused() can already be true while
 * the pause still waits for Next. A signal takes a longer way: the handler only stores its number,
 * and the following call to Next turns it into a quit behind whatever is already queued.
 */
#include "platform/life_cycle.h"

#include <atomic>
#include <csignal>

#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"life"};

// A signal handler may only touch a lock-free atomic: it sets the flag, the frame reads it.
std::atomic<int> gSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnQuitSignal(int number) {
    gSignal.store(number, std::memory_order_relaxed);
}

struct sigaction gOldInterrupt{};
struct sigaction gOldTerminate{};

}  // namespace

const char* LifeEventName(LifeEvent event) {
    switch (event) {
        case LifeEvent::Pause:
            return "pause";
        case LifeEvent::Resume:
            return "resume";
        case LifeEvent::Quit:
            return "quit";
        case LifeEvent::FocusGained:
            return "focus gained";
        case LifeEvent::FocusLost:
            return "focus lost";
    }
    return "?";
}

LifeCycle::LifeCycle(bool handleSignals) : handlesSignals_(handleSignals) {
    if (handlesSignals_) {
        // Clears a number left over from an earlier life cycle before the handlers go in;
        // otherwise the first Next would quit.
        gSignal.store(0);
        struct sigaction action{};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &gOldInterrupt);
        sigaction(SIGTERM, &action, &gOldTerminate);
    }
    // paused_ starts true, so this resume counts as a change and is queued.
    Post(LifeEvent::Resume);
}

LifeCycle::~LifeCycle() {
    if (handlesSignals_) {
        sigaction(SIGINT, &gOldInterrupt, nullptr);
        sigaction(SIGTERM, &gOldTerminate, nullptr);
    }
}

void LifeCycle::Post(LifeEvent event) {
    if (quitting_) return;  // nothing follows a quit
    // Each state event is queued only when it changes the state.
    auto turn = [](bool& state, bool to) {
        bool changed = state != to;
        state = to;
        return changed;
    };
    // Quit leaves this true: the check at the top lets only the first one get here.
    bool changed = true;
    switch (event) {
        case LifeEvent::Pause:
            changed = turn(paused_, true);
            break;
        case LifeEvent::Resume:
            changed = turn(paused_, false);
            break;
        case LifeEvent::FocusGained:
            changed = turn(focused_, true);
            break;
        case LifeEvent::FocusLost:
            changed = turn(focused_, false);
            break;
        case LifeEvent::Quit:
            quitting_ = true;
            break;
    }
    if (changed) queue_.push_back(event);
}

void LifeCycle::TakeSignal() {
    if (!handlesSignals_) return;
    // Reads and clears in one step, so a signal landing in between is not lost. Two signals before
    // a frame leave the second number and give one quit.
    int number = gSignal.exchange(0, std::memory_order_relaxed);
    if (number == 0) return;
    kLog.Info("signal {}: quitting", number);
    Post(LifeEvent::Quit);
}

std::optional<LifeEvent> LifeCycle::Next() {
    TakeSignal();
    if (queue_.empty()) return std::nullopt;
    LifeEvent event = queue_.front();
    queue_.pop_front();
    return event;
}

}  // namespace cv
