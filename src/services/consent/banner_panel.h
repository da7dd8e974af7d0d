#pragma once
#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class Node;

// The frame behind the bottom banner in a level, with a close button that offers the remove-ads pack
// (from the end of the first-run tutorial on). It shows with the banner and hides with every hide of
// the banner; a second tap within two seconds does nothing more.
class BannerPanel : public Component {
public:
    static constexpr float kClickGuardSeconds = 2;

    Node* panel = nullptr;
    Button* btnClose = nullptr;
    bool canClick = true;

    // The frame made last this run, or nothing.
    static BannerPanel* instance();

    void OnCreated() override;
    void OnActivated() override;
    void OnShow();
    void OnHide();
    void OnClickClose();

private:
    Routine ClickGuard();
};

}  // namespace cv
