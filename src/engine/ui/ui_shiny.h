#pragma once
#include "engine/anim/tween.h"
#include "engine/render/graphic.h"

namespace cv {

class Image;

// A band of light that sweeps once across an image. It redraws the image's own sprite additively, so
// the light falls only where the sprite is opaque, and it fades the band in and out along a slanted
// line. Put it on a node stretched over the image, drawn after it.
class UIShiny : public Graphic {
public:
    Ref<Image> source;
    // Where the band's centre is: 0 before the left edge, 1 past the right one.
    float location = 0;
    // Width of the band, as a share of the image's width.
    float width = 0.25f;
    // Slant of the band in degrees from vertical.
    float rotation = 20;
    // Light added at the band's centre.
    float brightness = 0.55f;
    float duration = 0.9f;

    UIShiny() { blend = BlendMode::Additive; }

    // From the start: the band enters at the left and leaves at the right.
    void Play();
    void Stop();
    bool Playing() const { return sweep_.Active(); }

    void Draw(DrawList& list, const DrawState& state) const override;
    bool HitTest(Vec2) const override { return false; }

private:
    Tween sweep_;
};

}  // namespace cv
