#pragma once
#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer_handler.h"

namespace cv {

// The dark layer behind a window or a tutorial: it covers its rectangle (as a rule the whole screen),
// swallows every press, and tells who listens when it is tapped.
class Dimmer : public Graphic, public PointerHandler {
public:
    Dimmer();

    const SpriteFrame* sprite = nullptr;  // a white square; nothing draws the plain white texel
    Signal<> onTap;

    void Draw(DrawList& list, const DrawState& state) const override;
    void OnClick(const PointerEvent& event) override { onTap.Emit(); }
};

}  // namespace cv
