/*
 * Rasterises glyphs on demand and packs their ink into texture pages, remembering each result by
 * font, character, size and outline. The first request for a font at a new size and outline also
 * queues characters likely to follow, and Warm works through that queue within a time budget. Both
 * paths end in the same rasteriser, so they share the pages, the count and the time total. Fonts
 * are kept by address and must outlive their entries, queued ones included.
 */
#include "engine/render/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

#include "engine/render/font.h"
#include "engine/render/texture_store.h"

namespace cv {

namespace {
constexpr int kBuckets[] = {8,  10, 12, 14, 16, 18, 20,  24,  28,  32,  36,  40,
                            48, 56, 64, 72, 80, 96, 112, 128, 160, 192, 224, 256};
constexpr int kPadding = 2;  // keeps neighbours out of the filtered edge
// What counters, clocks, prices and scores show, whatever text a label starts with.
constexpr std::u32string_view kCounting = U"0123456789:/.,+-%x";
// Larger sizes are titles that keep their text; their glyphs are big, and each costs page room.
constexpr int kMaxAheadSize = 96;
// A font's characters queued at a new size at most.
constexpr size_t kMaxAheadPerSize = 128;
}  // namespace

GlyphCache::GlyphCache(TextureStore& textures, int pageSize) : textures_(textures), pageSize_(pageSize) {}

// Returns the first bucket that reaches 97% of the size: 32.9 needs 31.9 and gets 32, while 33
// needs 32.01 and gets 36. Sizes beyond the table get 256.
int GlyphCache::Bucket(float pixelSize) {
    for (int bucket : kBuckets)
        if (static_cast<float>(bucket) >= pixelSize * 0.97f) return bucket;  // a hair smaller still looks sharp
    return kBuckets[std::size(kBuckets) - 1];
}

const GlyphCache::Glyph& GlyphCache::Get(Font& font, char32_t codepoint, int pixelSize, int outline) {
    // Size and outline are narrowed to 16 bits, so both must lie in 0..65535 or different requests
    // would share a key.
    Key key{&font, codepoint, static_cast<uint16_t>(pixelSize), static_cast<uint16_t>(outline)};
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Foresee(font, codepoint, pixelSize, outline);
    // A glyph that can't be made is stored empty, so it isn't tried again on each request.
    return glyphs_.emplace(key, Rasterise(font, codepoint, pixelSize, outline)).first->second;
}

// Notes the character for its font, then fills the queue once for each font, size and outline. A
// character first seen after that is not queued for sizes already met; it is made when asked for.
void GlyphCache::Foresee(Font& font, char32_t codepoint, int pixelSize, int outline) {
    Drawn& drawn = drawn_[&font];
    if (drawn.known.insert(codepoint).second) drawn.order.push_back(codepoint);
    auto size = static_cast<uint16_t>(pixelSize);
    auto width = static_cast<uint16_t>(outline);
    if (pixelSize > kMaxAheadSize || !sizes_.insert(Key{&font, 0, size, width}).second) return;
    auto queue = [&](char32_t c) {
        Key key{&font, c, size, width};
        // The requested character is left out because Get makes it straight afterwards.
        if (c != codepoint && !glyphs_.contains(key)) ahead_.push_back({&font, key});
    };
    for (char32_t c : kCounting) queue(c);
    size_t queued = 0;
    for (char32_t c : drawn.order) {
        // Counts the characters looked at, including those skipped because they are counting
        // characters or already made.
        if (queued++ == kMaxAheadPerSize) break;
        if (kCounting.find(c) == std::u32string_view::npos) queue(c);
    }
}

size_t GlyphCache::Warm(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(budgetMs));
    size_t made = 0;
    // The clock is read between glyphs, so the last one may run past the budget. A budget of zero
    // makes none.
    while (!ahead_.empty() && Clock::now() < until) {
        Ahead next = ahead_.front();
        ahead_.pop_front();
        // Get may have made this glyph since it was queued; making it again would waste page room.
        if (glyphs_.contains(next.key)) continue;
        glyphs_.emplace(next.key, Rasterise(*next.font, next.key.codepoint, next.key.pixelSize, next.key.outline));
        ++made;
    }
    return made;
}

GlyphCache::Glyph GlyphCache::Rasterise(Font& font, char32_t codepoint, int pixelSize, int outline) {
    auto started = std::chrono::steady_clock::now();
    ++rasterised_;
    Glyph glyph = Make(font, codepoint, pixelSize, outline);
    rasteriseMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return glyph;
}

GlyphCache::Glyph GlyphCache::Make(Font& font, char32_t codepoint, int pixelSize, int outline) {
    Glyph glyph;
    // Raster sets up one shared face, so the metrics and ascent must be read before the outline is
    // switched on.
    TTF_Font* face = font.Raster(pixelSize, 0);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    int ascent = TTF_FontAscent(face);
    if (outline > 0) face = font.Raster(pixelSize, outline);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // This format puts the bytes in the order R, G, B, A on any platform, so alpha is always the
    // fourth.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;

    // Where SDL_ttf put the pen: right of any overhang to the left, and the outline around it all.
    int originX = std::max(0, -minX) + outline;
    int originY = ascent + outline;
    // Only the ink goes into the page.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    auto alphaAt = [&](int x, int y) {
        return static_cast<const uint8_t*>(
            surface->pixels)[static_cast<ptrdiff_t>(y) * surface->pitch + static_cast<ptrdiff_t>(x) * 4 + 3];
    };
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        SDL_FreeSurface(surface);
        return glyph;  // a blank: advance only
    }
    int w = right - left + 1, h = bottom - top + 1;
    // Checked before any page is touched: what passes is sure to fit on an empty page.
    if (w + kPadding > pageSize_ || h + kPadding > pageSize_) {
        SDL_FreeSurface(surface);
        return glyph;
    }

    // Shelf packing: glyphs of one size sit on one shelf, so the pages fill well.
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    // The shelf must be closed before the height test below, which reads the new shelfY. On a
    // 512-pixel page with the cursor at 490, a glyph 24 wide needs 516 and starts a new shelf.
    // Only the last page is tried; room left on earlier ones stays unused.
    if (page && page->cursorX + w + kPadding > pageSize_) {
        page->shelfY += page->shelfHeight;
        page->shelfHeight = 0;
        page->cursorX = 0;
    }
    if (!page || page->shelfY + h + kPadding > pageSize_) {
        pages_.push_back({textures_.Add(PixelImage(pageSize_, pageSize_))});
        page = &pages_.back();
    }
    // Half the padding goes on each side, which leaves two clear pixels between neighbours.
    int px = page->cursorX + kPadding / 2, py = page->shelfY + kPadding / 2;
    PixelImage& pixels = textures_.PixelsForWriting(page->texture);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t a = alphaAt(left + x, top + y);
            uint8_t* out = pixels.At(px + x, py + y);
            out[0] = out[1] = out[2] = out[3] = a;  // white, premultiplied
        }
    }
    SDL_FreeSurface(surface);
    textures_.Touch(page->texture);
    page->cursorX += w + kPadding;
    page->shelfHeight = std::max(page->shelfHeight, h + kPadding);

    auto size = static_cast<float>(pageSize_);
    glyph.page = page->texture;
    glyph.uv = {static_cast<float>(px) / size, static_cast<float>(py) / size, static_cast<float>(w) / size,
                static_cast<float>(h) / size};
    // Offsets run from the pen on the baseline to the ink's top left, with y downwards. With an
    // ascent of 30 and an outline of 2, the baseline is at row 32; ink starting at row 10 gives
    // -22.
    glyph.offset = {static_cast<float>(left - originX), static_cast<float>(top - originY)};
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    return glyph;
}

}  // namespace cv
