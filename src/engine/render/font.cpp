#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace cv {

namespace {

using FontBytes = std::shared_ptr<const std::vector<char>>;

// The face's file, read once. FreeType reads a glyph's outline from its stream the first time the glyph
// is measured or drawn, and from a file each of those reads is a seek and a system call: a window whose
// text is new spent a third of its glyph time there.
FontBytes ReadFontFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto bytes =
        std::make_shared<std::vector<char>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() || bytes->empty() ? nullptr : bytes;
}

// A stream over the bytes that holds a share of them, so that each face opened on it keeps them alive;
// closing the face closes the stream.
struct MemoryStream {
    FontBytes bytes;
    Sint64 at = 0;
};

MemoryStream& StreamOf(SDL_RWops* ops) {
    return *static_cast<MemoryStream*>(ops->hidden.unknown.data1);
}

SDL_RWops* OpenStream(const FontBytes& bytes) {
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) return nullptr;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = new MemoryStream{bytes};
    ops->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(StreamOf(self).bytes->size()); };
    ops->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        MemoryStream& stream = StreamOf(self);
        auto size = static_cast<Sint64>(stream.bytes->size());
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? stream.at : size;
        Sint64 to = base + offset;
        if (to < 0 || to > size) return SDL_SetError("seek outside the font");
        return stream.at = to;
    };
    ops->read = [](SDL_RWops* self, void* out, size_t size, size_t count) -> size_t {
        MemoryStream& stream = StreamOf(self);
        if (size == 0) return 0;
        auto left = static_cast<size_t>(static_cast<Sint64>(stream.bytes->size()) - stream.at);
        size_t whole = std::min(count, left / size);
        std::memcpy(out, stream.bytes->data() + stream.at, whole * size);
        stream.at += static_cast<Sint64>(whole * size);
        return whole;
    };
    ops->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    ops->close = [](SDL_RWops* self) -> int {
        delete &StreamOf(self);
        SDL_FreeRW(self);
        return 0;
    };
    return ops;
}

// Opens the face from memory when the file could be read, else from the file, which reports what is wrong.
_TTF_Font* OpenFace(const std::string& path, const FontBytes& bytes, int size) {
    if (!bytes) return TTF_OpenFont(path.c_str(), size);
    SDL_RWops* stream = OpenStream(bytes);
    return stream ? TTF_OpenFontRW(stream, 1, size) : nullptr;
}

}  // namespace

Font::Font(std::string path) : path_(std::move(path)) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(fmt::format("cannot start fonts: {}", TTF_GetError()));
    FontBytes bytes = ReadFontFile(path_);
    measure_ = OpenFace(path_, bytes, kReferenceSize);
    raster_ = measure_ ? OpenFace(path_, bytes, kReferenceSize) : nullptr;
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
