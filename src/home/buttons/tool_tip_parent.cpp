/*
 * Coordinates a set of tooltip buttons through currentBtn, the one bubble that counts as open. On
 * activation it installs itself as each button's click handler, and on deactivation it takes the
 * handler away again. Taps, scrolling and an optional touch-watching routine all close bubbles by
 * way of that shared pointer.
 */
#include "home/buttons/tool_tip_parent.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "home/buttons/tooltip_btn.h"
#include "home/home_links.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"Tooltip"};
}  // namespace

void ToolTipParent::OnCreated() {
    if (btns.empty()) GetAllTooltip();
}

void ToolTipParent::GetAllTooltip() {
    btns.clear();
    GetNode().GetInChildren(btns, true);
}

void ToolTipParent::OnStarted() {
    if (scrollRect) scrollRect->onScrolled.Connect(*this, [this] { OnValueChange(); });
}

void ToolTipParent::OnActivated() {
    for (TooltipBtn* btn : btns) {
        if (!btn) continue;
        btn->Hide();
        btn->onClick = [this](TooltipBtn* pressed) { OnClick(pressed); };
    }
}

void ToolTipParent::OnDeactivated() {
    for (TooltipBtn* btn : btns) {
        if (!btn) continue;
        btn->Hide();
        btn->onClick = nullptr;
    }
}

void ToolTipParent::HideEvery() {
    for (TooltipBtn* btn : btns)
        if (btn) btn->Hide();
}

void ToolTipParent::OnValueChange() {
    if (!scrollRect) return;
    Vec2 position = scrollRect->NormalizedPosition();
    float length = std::sqrt(position.x * position.x + position.y * position.y);
    // A move from 0.500 to 0.505 is ignored, but previousValue stays at 0.500, so slow scrolling
    // still adds up and closes the bubbles.
    if (std::fabs(length - previousValue) < 0.01f) return;
    currentBtn = nullptr;
    previousValue = length;
    try {
        HideEvery();
    } catch (const std::exception& e) {
        kLog.Error("hiding the tooltips: {}", e.what());
    }
}

void ToolTipParent::OnClick(TooltipBtn* btn) {
    // A view still gliding would report scrolling and close the bubble that this tap opens.
    if (scrollRect) scrollRect->StopMovement();
    if (currentBtn) {
        currentBtn->OnHide();
        // Tapping the open bubble's own button only closes it.
        if (currentBtn == btn) {
            currentBtn = nullptr;
            return;
        }
    }
    currentBtn = btn;
    // A null button is a request to close; there is nothing to open.
    if (!btn) return;
    btn->OnShow();
    // The wait started for the previous bubble would otherwise close the new one.
    StopAllRoutines();
    Start(WaitForTab(this));
}

Routine ToolTipParent::WaitForTab(ToolTipParent* self) {
    if (!self->tabToClose) co_return;
    auto touching = [] {
        auto& probe = HomeLinks::Current().touching;
        return probe && probe();
    };
    // The touch that opened the bubble must end first, or it would count as the closing touch.
    // Without a probe no touch is ever seen, so the second wait does not finish.
    co_await Until([touching] { return !touching(); });
    co_await Until(touching);
    if (self->currentBtn) self->currentBtn->OnHide();
    self->currentBtn = nullptr;
}

}  // namespace cv
