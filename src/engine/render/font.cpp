#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <stdexcept>

namespace cv {

Font::Font(std::string path) : path_(std::move(path)) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(fmt::format("cannot start fonts: {}", TTF_GetError()));
    measure_ = TTF_OpenFont(path_.c_str(), kReferenceSize);
    raster_ = measure_ ? TTF_OpenFont(path_.c_str(), kReferenceSize) : nullptr;
    if (!measure_ || !raster_) {
        std::string error = TTF_GetError();
        if (measure_) TTF_CloseFont(measure_);
        throw std::runtime_error(fmt::format("cannot open font {}: {}", path_, error));
    }
    TTF_SetFontHinting(measure_, TTF_HINTING_NONE);
    TTF_SetFontKerning(measure_, 1);
    TTF_SetFontHinting(raster_, TTF_HINTING_LIGHT);
    rasterSize_ = kReferenceSize;
    constexpr float em = kReferenceSize;
    ascent = static_cast<float>(TTF_FontAscent(measure_)) / em;
    descent = static_cast<float>(-TTF_FontDescent(measure_)) / em;
    lineSkip = static_cast<float>(TTF_FontLineSkip(measure_)) / em;
}

Font::~Font() {
    if (raster_) TTF_CloseFont(raster_);
    if (measure_) TTF_CloseFont(measure_);
}

const Font::Glyph& Font::Metrics(char32_t codepoint) const {
    auto it = metrics_.find(codepoint);
    if (it != metrics_.end()) return it->second;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    glyph.provided = TTF_GlyphIsProvided32(measure_, codepoint) != 0;
    if (glyph.provided && TTF_GlyphMetrics32(measure_, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        constexpr float em = kReferenceSize;
        glyph = {static_cast<float>(advance) / em, static_cast<float>(minX) / em, static_cast<float>(maxX) / em,
                 static_cast<float>(minY) / em,    static_cast<float>(maxY) / em, true};
    }
    return metrics_.emplace(codepoint, glyph).first->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // Labels that count lay the same pairs out every frame; the face's own lookup is far slower.
    uint64_t pair = static_cast<uint64_t>(left) << 32 | right;
    auto it = kerning_.find(pair);
    if (it != kerning_.end()) return it->second;
    float value = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measure_, left, right)) / kReferenceSize;
    return kerning_.emplace(pair, value).first->second;
}

_TTF_Font* Font::Raster(int pixelSize, int outline) {
    if (pixelSize != rasterSize_) {
        TTF_SetFontSize(raster_, pixelSize);
        rasterSize_ = pixelSize;
    }
    if (outline != rasterOutline_) {
        TTF_SetFontOutline(raster_, outline);
        rasterOutline_ = outline;
    }
    return raster_;
}

Font& FontFamily::Resolve(char32_t& codepoint) const {
    if (primary->Provides(codepoint)) return *primary;
    if (fallback && fallback->Provides(codepoint)) return *fallback;
    Font& face = fallback ? *fallback : *primary;
    codepoint = face.Provides(U'\uFFFD') ? U'\uFFFD' : U'?';
    return face;
}

}  // namespace cv
