#pragma once
#include <string>

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace cv {

// A sprite on a node's rectangle.
class Image : public Graphic {
public:
    enum class Mode : uint8_t { Simple, Sliced, Tiled, Filled };
    enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

    const SpriteFrame* sprite = nullptr;  // nothing draws a plain rectangle of `color`
    Mode mode = Mode::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;      // 0..1, for Filled
    bool fillFromEnd = false;  // right to left, top to bottom, or clockwise from the top
    bool preserveAspect = false;
    float pixelsPerUnit = 1;  // > 1 makes slices and tiles smaller

    // Looks the sprite up in the loaded atlases; a missing name throws with the name in the message.
    void SetSprite(const std::string& name);
    // Makes the node the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list, const DrawState& state) const override;
    bool HitTest(Vec2 local) const override;
};

}  // namespace cv
