#pragma once
#include <string>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/text_layout.h"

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
    // False draws the value exactly as it stands, colour tags and all: for texts that players wrote.
    bool richText = true;

    void Set(std::string value);
    const std::string& Value() const { return value_; }
    // The text with colour tags removed, as a reader (or the driver) sees it.
    std::string Plain() const;

    void Draw(DrawList& list, const DrawState& state) const override;

    // The layout for the node's current rectangle (laid out again only when something changed); the
    // size it chose when shrinking is its fontSize. Empty when no fonts are loaded.
    const TextLayout& Layout() const;

private:
    struct LayoutKey {
        uint64_t version = 0;
        std::string font;
        float fontSize = 0, minFontSize = 0, lineSpacing = 0;
        Align align = Align::Center;
        VAlign valign = VAlign::Middle;
        bool wrap = false, shrinkToFit = false, upperCase = false, richText = true;
        Vec2 box;
        const void* store = nullptr;
        bool operator==(const LayoutKey&) const = default;
    };
    struct GlyphQuad {
        Rect local;
        Rect uv;
        TextureId texture;
        Color tint;
        uint8_t kind;  // 0 shadow, 1 outline, 2 fill in the label's colour, 3 fill in a tag's colour
    };
    struct QuadKey {
        int pixelSize = 0;
        int outline = 0;
        Vec2 shadow;
        bool operator==(const QuadKey&) const = default;
    };
    void BuildQuads(int pixelSize, int outline) const;

    std::string value_;
    uint64_t version_ = 1;
    mutable LayoutKey layoutKey_;
    mutable TextLayout layout_;
    mutable std::vector<StyledChar> chars_;
    mutable QuadKey quadKey_;
    mutable uint64_t quadLayout_ = 0;  // which layout the quads were built from
    mutable uint64_t layoutCount_ = 0;
    mutable std::vector<GlyphQuad> quads_;
};

}  // namespace cv
