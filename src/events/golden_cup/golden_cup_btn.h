#pragma once
#include <string_view>

#include "events/ui/event_btn.h"

namespace cv {

// Zarezo Rov's home button: shown while the window is open or a prize waits. A tap opens the window's
// part for the moment: the result while a prize waits, the board during a session, else the invitation.
class GoldenCupBtn : public EventBtn {
public:
    static constexpr std::string_view kLayout = "events/golden_cup/button";

    void LoadRemote() override;
    void OnClickBtn() override;

protected:
    LiveEventManager* Manager() const override;
    int Rank() const override;
    void SortRank() override;
};

}  // namespace cv
