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
    float fillAmount = 1;  // 0..1, for Filled
    // Filling goes left to right, bottom to top, or clockwise from the top; from the end it goes right
    // to left, top to bottom, or anticlockwise from the top.
    bool fillFromEnd = false;
    bool preserveAspect = false;
    float pixelsPerUnit = 1;  // > 1 makes slices and tiles smaller

    // Looks the sprite up in the running game's atlases; a missing name throws with the name and the
    // node's layout line in the message.
    void SetSprite(const std::string& name);
    // Makes the node the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list, const DrawState& state) const override;
    bool HitTest(Vec2 local) const override;

private:
    void DrawQuad(DrawList& list, const DrawState& state, TextureId texture, Rect local, Rect uv, Color color) const;
    void DrawSliced(DrawList& list, const DrawState& state, TextureId texture, Rect rect, Color color) const;
    void DrawTiled(DrawList& list, const DrawState& state, TextureId texture, Rect rect, Color color) const;
    void DrawFilled(DrawList& list, const DrawState& state, TextureId texture, Rect rect, Color color) const;
    Rect SimpleRect() const;
};

}  // namespace cv
