#pragma once
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/math.h"

namespace cv {

class Font;
class TextureStore;

// Glyphs rasterised at the pixel sizes the screen needs, packed into cache pages. White and
// premultiplied, so vertex colours tint them; an outlined glyph is the thickened shape, drawn under
// the fill in the outline colour.
class GlyphCache {
public:
    struct Glyph {
        TextureId page;
        Rect uv;
        Vec2 offset;  // pixels at the rasterised size, from the pen on the baseline to the top left
        Vec2 size;    // pixels at the rasterised size; zero for blanks
    };

    explicit GlyphCache(TextureStore& textures, int pageSize = 1024);

    const Glyph& Get(Font& font, char32_t codepoint, int pixelSize, int outline);

    // Rasterised sizes come in steps, so text stays sharp without a glyph set for every size.
    static int Bucket(float pixelSize);

    // Rasterises glyphs that screens will surely want soon, for at most `budgetMs` milliseconds, so that
    // they need not be made on the frame they first show; returns how many it made. When a font is first
    // drawn at a size and outline, its digits and signs (labels that count) and the characters it has
    // drawn so far are queued at that size. The game calls it in what is left of a quiet frame.
    size_t Warm(double budgetMs);
    size_t Queued() const { return ahead_.size(); }

    // Glyphs rasterised since the cache was made, ahead or on demand, and the time they took: a frame's
    // share is the difference across it.
    size_t Rasterised() const { return rasterised_; }
    double RasteriseMs() const { return rasteriseMs_; }

    size_t GlyphCount() const { return glyphs_.size(); }
    size_t PageCount() const { return pages_.size(); }

private:
    struct Key {
        const Font* font;
        char32_t codepoint;
        uint16_t pixelSize;
        uint16_t outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = std::hash<const void*>()(k.font);
            h ^= (static_cast<size_t>(k.codepoint) << 20) ^ (static_cast<size_t>(k.pixelSize) << 4) ^ k.outline;
            return h * 0x9E3779B97F4A7C15ull;
        }
    };
    struct Page {
        TextureId texture;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    Glyph Rasterise(Font& font, char32_t codepoint, int pixelSize, int outline);  // Make, counted and timed
    Glyph Make(Font& font, char32_t codepoint, int pixelSize, int outline);
    // Notes a glyph asked for that was not made yet: its font's characters, and a size first seen.
    void Foresee(Font& font, char32_t codepoint, int pixelSize, int outline);

    struct Ahead {
        Font* font;
        Key key;
    };
    // Each font's characters in the order it first drew them.
    struct Drawn {
        std::vector<char32_t> order;
        std::unordered_set<char32_t> known;
    };

    TextureStore& textures_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::unordered_set<Key, KeyHash> sizes_;  // the sizes and outlines each font was drawn at (codepoint 0)
    std::unordered_map<const Font*, Drawn> drawn_;
    std::deque<Ahead> ahead_;
    size_t rasterised_ = 0;
    double rasteriseMs_ = 0;
};

}  // namespace cv
