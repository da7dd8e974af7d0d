#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for its font

namespace cv {

// One TrueType face. Layout reads its metrics at a fixed reference size without hinting, so sizes
// scale linearly; glyphs are rasterised separately at the size the screen needs (see GlyphCache).
class Font {
public:
    // Metrics in ems (multiples of the font size).
    struct Glyph {
        float advance = 0;
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        bool provided = false;
    };

    // Throws when the file cannot be opened as a font.
    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }
    const Glyph& Metrics(char32_t codepoint) const;
    bool Provides(char32_t codepoint) const { return Metrics(codepoint).provided; }
    float Kerning(char32_t left, char32_t right) const;

    float ascent = 0;    // ems above the baseline
    float descent = 0;   // ems below it, positive
    float lineSkip = 1;  // ems from one baseline to the next

    // The face set up to rasterise at a pixel size and outline width (pixels).
    _TTF_Font* Raster(int pixelSize, int outline);

private:
    static constexpr int kReferenceSize = 128;
    std::string path_;
    _TTF_Font* measure_ = nullptr;
    _TTF_Font* raster_ = nullptr;
    int rasterSize_ = 0;
    int rasterOutline_ = 0;
    mutable std::unordered_map<char32_t, Glyph> metrics_;
    mutable std::unordered_map<uint64_t, float> kerning_;
};

// A face and the face that stands in for any glyph it lacks, so nothing shows a missing glyph.
struct FontFamily {
    Font* primary = nullptr;
    Font* fallback = nullptr;

    // The face that draws this codepoint, and the codepoint it draws (a replacement when none has it).
    Font& Resolve(char32_t& codepoint) const;
};

}  // namespace cv
