#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/scene/math.h"

namespace cv {

// One character of a text after its colour tags are read.
struct StyledChar {
    char32_t codepoint = 0;
    Color color;          // from the innermost <color> tag
    bool tinted = false;  // inside a tag; else the label's own colour applies
};

// Reads "<color=#rrggbb>..</color>" (nestable, also #rrggbbaa, or one of the names red, yellow, green,
// blue, white, black and orange) out of UTF-8 text. Anything that is not
// a well-formed tag stays as text; bytes that are not UTF-8 become U+FFFD. With `readTags` false every
// character is text, tags included (what players typed).
void ParseRichText(std::string_view text, bool upperCase, std::vector<StyledChar>& out, bool readTags = true);
// The text without its tags.
std::string PlainText(std::string_view text);

struct TextLayoutOptions {
    float fontSize = 48;
    float minFontSize = 16;
    float lineSpacing = 1;
    float alignX = 0.5f;  // 0 left, 0.5 centre, 1 right
    float alignY = 0.5f;  // 0 top, 0.5 middle, 1 bottom
    bool wrap = false;
    bool shrinkToFit = true;
};

// Glyph positions in canvas units relative to the top left of the box, pens on the baseline.
struct TextLayout {
    struct Placed {
        Font* font;
        char32_t codepoint;
        Vec2 pen;
        Color color;
        bool tinted;
    };
    std::vector<Placed> glyphs;
    float fontSize = 0;  // the size it was laid out at (smaller when shrunk)
    Vec2 extent;         // the size of the laid-out block
    int lines = 0;
    bool fits = true;
};

// Lays the characters out in a box: wrapping at spaces (and inside words too long for a line), then
// shrinking to the largest size that fits when asked to.
void LayoutText(const std::vector<StyledChar>& chars, const FontFamily& fonts, Vec2 box,
                const TextLayoutOptions& options, TextLayout& out);

}  // namespace cv
