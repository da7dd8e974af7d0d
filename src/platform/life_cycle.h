#pragma once
#include <deque>
#include <optional>

namespace cv {

enum class LifeEvent { Pause, Resume, Quit, FocusGained, FocusLost };

const char* LifeEventName(LifeEvent event);

// What the operating system says about the app, as a queue the App drains once a frame. The window
// posts minimise and restore (pause, resume), focus and close (quit); SIGINT and SIGTERM become quit.
// One resume is waiting at start, as a phone sends one when the app first comes to the front.
class LifeCycle {
public:
    // Installs the signal handlers when asked; only one life cycle in a process should.
    explicit LifeCycle(bool handleSignals = true);
    ~LifeCycle();
    LifeCycle(const LifeCycle&) = delete;
    LifeCycle& operator=(const LifeCycle&) = delete;

    // A pause while paused, a resume while running and a second quit are dropped: each event is a change.
    void Post(LifeEvent event);
    std::optional<LifeEvent> Next();

    bool Paused() const { return paused_; }
    bool Quitting() const { return quitting_; }

private:
    void TakeSignal();

    std::deque<LifeEvent> queue_;
    bool paused_ = true;
    bool focused_ = false;
    bool quitting_ = false;
    bool handlesSignals_ = false;
};

}  // namespace cv
