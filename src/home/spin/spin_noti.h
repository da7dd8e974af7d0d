#pragma once
#include "core/widgets/badge.h"

namespace cv {

class Node;

// The red dot on the wheel's home button while the player holds a spin ticket. It follows the wheel's
// update action alone, which runs at every change of the tickets (those the wheel makes, and those the
// grant and the shop announce), and not the inventory's general "System.UpdateNoti".
class SpinNoti : public NotiControll {
public:
    SpinNoti() {
        hasAnim = true;
        defaultScale = 1;
        targetScale = 1.1f;
    }

    // The home button's badge and its progress towards the next ticket, from the wheel's own part, on
    // `button`.
    static SpinNoti& Attach(Node& button);

    bool AllowToShow() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};

}  // namespace cv
