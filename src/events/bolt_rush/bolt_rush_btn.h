#pragma once
#include <string_view>

#include "events/ui/event_btn.h"

namespace cv {

// Dive Zozi's home button. It counts down the running session (not the window), and it goes away when
// the window closes and when a break starts: the next session opens from the scheduler's intro, or from
// the button the home screen builds after the break.
class BoltRushBtn : public EventBtn {
public:
    static constexpr std::string_view kLayout = "events/bolt_rush/button";

    void LoadRemote() override;
    void OnClickBtn() override;

protected:
    LiveEventManager* Manager() const override;
    int Rank() const override;
    void SortRank() override;
    Span SessionRemain() const override;
    void OnStandby() override;
    void Subscribe(ProgressEventBase& model) override;
    void Unsubscribe(ProgressEventBase& model) override;
};

}  // namespace cv
