#pragma once
#include <string_view>

#include "events/ui/event_btn.h"

namespace cv {

// Ror Izev's home button: the streak count over the tower island, and a notice with "Open", the run's
// count-down, "Claim" or "Finished". It stands while a window is open or a closed window's gifts wait,
// until every gift is claimed; a tap opens the panel on the page that fits.
class SkyRiseBtn : public EventBtn {
public:
    static constexpr std::string_view kLayout = "events/sky_rise/button";

    bool hasGiftUnclaim = false;

    void LoadRemote() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float dt) override;
    void OnClickBtn() override;
    void SkyRiseSetUp();
    void SkyRiseRefresh();

    void OnGiftState();
    void OnStreakInIcon(int count);

protected:
    LiveEventManager* Manager() const override;
    int Rank() const override { return 1; }
    void SortRank() override {}
    void Subscribe(ProgressEventBase& model) override;
    void Unsubscribe(ProgressEventBase& model) override;
};

}  // namespace cv
