#pragma once
#include <string_view>

#include "events/ui/event_btn.h"

namespace cv {

// Treasure Hunt's home button: the treasure island with the hunt's state ("Open", the session's time
// left with the islands passed, "Finished"). It shows while the window is open or a finished run waits,
// and goes away when the window closes or a break starts.
class TreasureHuntBtn : public EventBtn {
public:
    static constexpr std::string_view kLayout = "events/treasure_hunt/button";

    void LoadRemote() override;
    void OnClickBtn() override;
    // The refresh of every event button, then the islands passed in place of a rank.
    void OnUpdate(float dt) override;

protected:
    LiveEventManager* Manager() const override;
    // The islands passed stand where the competitions show their rank.
    int Rank() const override { return 0; }
    void SortRank() override {}
    Span SessionRemain() const override;
    void OnStandby() override;
    void Subscribe(ProgressEventBase& model) override;
    void Unsubscribe(ProgressEventBase& model) override;
};

}  // namespace cv
