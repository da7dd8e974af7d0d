#pragma once
#include <chrono>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "events/framework/progress_event.h"

namespace cv {

// The scene object that runs one live event over its model: it ticks the model once a second, saves it
// when the app is paused or quits, and answers the scheduler. A concrete manager publishes itself, makes
// its model and configuration, loads the unclaimed reward and adds its end handler when it is created
// (`Adopt` does the common part), and adds the scheduler's opening call of its own.
class LiveEventManager : public Component {
public:
    // What the scheduler asks of every event.
    virtual void CloseEventIfNotJoin();
    std::chrono::duration<double> RemainUntilClose() const { return Model().TimeRemainUntilClose(); }
    virtual bool IsUnlocked() const;
    cv::EventState EventState() const { return Model().CurrentState(); }
    bool HasUnclaimReward() const { return Model().HasRewardUnclaim(); }

    // The scheduler's opening call: the event's remote list, the start date its days count from, and the
    // list type it was opened for (0 special, 1 and 2 the halves of the week). Each event does what its
    // own rules say: take the values and open the window, or leave an open one as it is.
    virtual void OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int listType) = 0;
    // The home intro: whether it may show now, and showing it. The common rule is an unlocked, open
    // window not yet joined, with no reward waiting.
    virtual bool IntroDue() const;
    virtual void ShowIntro() = 0;
    // Loads the stored record if it is not yet held (the scheduler's first pass needs it).
    void EnsureLoaded();

    // Stops a running count-down and starts it afresh: after a window opens or a session is joined.
    virtual void StartCountDown();

    virtual ProgressEventBase& Model() = 0;
    const ProgressEventBase& Model() const { return const_cast<LiveEventManager*>(this)->Model(); }
    virtual const ProgressEventConfig& Config() const = 0;

    void OnStarted() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

protected:
    // The common part of creation: the player's name for the rows, the unclaimed reward, and the end
    // handler (`OnEnd`, called with the model's win flag).
    void Adopt();
    virtual void OnEnd(bool isWin) = 0;

private:
    static Routine CountDown(Ref<LiveEventManager> self);
    RoutineHandle countDown_;
};

}  // namespace cv
