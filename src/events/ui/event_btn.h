#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "home/buttons/feature_btn.h"

namespace cv {

class LiveEventManager;
class ProgressEventBase;
class Text;

// The home button of a live event: the event's icon, a state line ("Open", "Finished" or a count-down),
// the player's rank while a session runs and an attention badge. It shows while the event's window is
// open or a prize waits, refreshes its lines once a second, and goes away when the window closes.
//
// The layout's root is the button; inside it, by id: "state", "rank" and "noti" (all optional). An event
// gives its manager, its rank and what its tap opens; the rest is shared by every event.
class EventBtn : public FeatureBtn {
public:
    using Span = std::chrono::duration<double>;

    bool isUnlock = false;
    Text* eventState = nullptr;
    Text* progressText = nullptr;
    Node* noti = nullptr;
    // The rows have been sorted once since the button was made.
    bool isUpdateLeaderboard = false;
    // Seconds since the lines were last refreshed.
    float timer = 0;
    // The count-down shown last.
    Span ts{};

    EventBtn() { isEventBtn = true; }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float dt) override;

    void SetUp() { DelaySetUp(); }
    // Whether the button stands at all, and its badge; the lines refresh at the next frame.
    void DelaySetUp();
    void DeActiveBtn();
    // One pass of the refresh table (the once-a-second update calls it).
    void Refresh();
    virtual void OnClickBtn() = 0;

    // A count-down as the buttons and windows of the events show it: "2d 5h", "5h 30m", "4m 7s".
    static std::string CountDown(Span span);

protected:
    // The event's manager; none while the main scene has none.
    virtual LiveEventManager* Manager() const = 0;
    // The player's rank, and sorting the rows.
    virtual int Rank() const = 0;
    virtual void SortRank() = 0;
    // What the count-down of a running session counts to: the window's close unless the event says
    // otherwise (Dive Zozi counts to the session's end).
    virtual Span SessionRemain() const;
    // The break: its count-down, unless the event hides the button then.
    virtual void OnStandby();
    // The model's signals that take the button away: the window's close, and whatever the event adds.
    virtual void Subscribe(ProgressEventBase& model);
    virtual void Unsubscribe(ProgressEventBase& model);

    // The common start of a tap: the click and a light vibration, then the lock notice and the connection
    // check. True when the tap may go on.
    bool TapAllowed(const std::string& featureName);

    void SetState(std::string_view text);
    void SetNoti(bool shown);
};

}  // namespace cv
