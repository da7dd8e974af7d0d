#pragma once
#include <string>

#include "engine/render/graphic.h"

namespace cv {

class Font;

// A label. The text may carry colour tags, "<color=#ff4040>3</color> left", which are drawn and not
// counted as characters. It wraps inside the node's width when `wrap` is set, and when `shrinkToFit`
// is set it takes the largest size up to `fontSize` at which it fits the node's rectangle.
class Text : public Graphic {
public:
    enum class Align : uint8_t { Left, Center, Right };
    enum class VAlign : uint8_t { Top, Middle, Bottom };

    std::string font = "lilita";  // "lilita" for titles and buttons, "dejavu" for players' names
    float fontSize = 48;          // canvas units
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    bool shrinkToFit = true;
    float minFontSize = 16;
    float lineSpacing = 1;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;  // canvas units; 0 draws no outline
    Vec2 shadowOffset;       // drawn in outlineColor when not zero
    bool upperCase = false;

    void Set(std::string value);
    const std::string& Value() const { return value_; }
    // The text with colour tags removed, as a reader (or the driver) sees it.
    std::string Plain() const;

    void Draw(DrawList& list, const DrawState& state) const override;

private:
    std::string value_;
};

}  // namespace cv
