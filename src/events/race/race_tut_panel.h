#pragma once
#include "core/widgets/badge.h"
#include "core/windows/popup.h"

namespace cv {

// The race's own how-to popup: its close button comes after 1.5 s, and only then does it close.
class RaceTutPanel : public Popup {
public:
    bool canClose = false;

    void OnCreated() override;
    void OnClickClose() override { hidePublic(); }
    void ShowPublic();
    void hidePublic();

private:
    static Routine OfferClose(Ref<RaceTutPanel> self);
};

// The race's badge: it listens like every badge, but the race never shows one.
class RaceNoti : public NotiControll {
public:
    RaceNoti() {
        hasAnim = true;
        defaultScale = 1;
        targetScale = 1.1f;
    }
    bool AllowToShow() override { return false; }
};

}  // namespace cv
