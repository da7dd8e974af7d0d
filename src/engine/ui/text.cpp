/*
 * Lays out and draws a text label through two caches. Layout places the glyphs and runs again only
 * when its key changes; BuildQuads turns them into textured rectangles in the node's own space,
 * and Draw rebuilds those when the layout, raster size, outline or shadow offset changed. Colour,
 * alpha and the matrix are applied at each draw, so fading or moving a label reuses the quads.
 * Draw must call Layout first, as BuildQuads reads its stored result.
 */
#include "engine/ui/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"

namespace cv {

namespace {

// The weights follow perceived brightness and add up to 1, so white stays white; alpha is kept.
Color Greyed(Color c) {
    float luma = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    return {luma, luma, luma, c.a};
}

}  // namespace

void Text::Set(std::string value) {
    // Setting the same text again leaves the version alone, so the cached layout stays valid.
    if (value == value_) return;
    value_ = std::move(value);
    ++version_;
}

std::string Text::Plain() const {
    std::string plain = richText ? PlainText(value_) : value_;
    if (!upperCase) return plain;
    std::string upper;
    upper.reserve(plain.size());
    auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(plain.data());
    auto length = static_cast<utf8proc_ssize_t>(plain.size());
    for (utf8proc_ssize_t at = 0; at < length;) {
        utf8proc_int32_t codepoint = 0;
        utf8proc_ssize_t read = utf8proc_iterate(bytes + at, length - at, &codepoint);
        // A malformed byte becomes the replacement character, and stepping over one byte makes
        // sure the loop moves on.
        if (read <= 0) {
            codepoint = 0xFFFD;
            read = 1;
        }
        at += read;
        utf8proc_uint8_t encoded[4];
        utf8proc_ssize_t written = utf8proc_encode_char(utf8proc_toupper(codepoint), encoded);
        upper.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(written));
    }
    return upper;
}

const TextLayout& Text::Layout() const {
    AssetStore* store = AssetStore::Find();
    Vec2 box = GetNode().ComputedSize();
    // Holds what the layout depends on; a new setting that affects it must be added here, or
    // changing it would leave the old layout in place. The store is included so that an empty
    // layout made without one is redone once it exists.
    LayoutKey key{version_, font,        fontSize,  minFontSize, lineSpacing, align, valign,
                  wrap,     shrinkToFit, upperCase, richText,    box,         store};
    if (key == layoutKey_) return layout_;
    layoutKey_ = key;
    // Draw compares this count with the one its quads were built from.
    ++layoutCount_;
    layout_.glyphs.clear();  // keeps its room: labels that count change every frame
    layout_.fontSize = 0;
    layout_.extent = {};
    layout_.lines = 0;
    layout_.fits = true;
    if (!store) return layout_;
    ParseRichText(value_, upperCase, chars_, richText);
    TextLayoutOptions options;
    options.fontSize = fontSize;
    options.minFontSize = minFontSize;
    options.lineSpacing = lineSpacing;
    options.alignX = align == Align::Left ? 0.f : align == Align::Center ? 0.5f : 1.f;
    options.alignY = valign == VAlign::Top ? 0.f : valign == VAlign::Middle ? 0.5f : 1.f;
    options.wrap = wrap;
    options.shrinkToFit = shrinkToFit;
    LayoutText(chars_, store->Fonts(font), box, options, layout_);
    return layout_;
}

void Text::BuildQuads(int pixelSize, int outline) const {
    quads_.clear();
    AssetStore* store = AssetStore::Find();
    if (!store || layout_.glyphs.empty()) return;
    // Brings raster pixels back to layout units: a font size of 40 rasterised at 80 gives 0.5.
    float k = layout_.fontSize / static_cast<float>(pixelSize);
    Rect rect = GetNode().LocalRect();
    Vec2 origin{rect.x, rect.y};
    auto add = [&](const TextLayout::Placed& placed, int outlinePx, Vec2 shift, uint8_t kind) {
        const GlyphCache::Glyph& glyph = store->glyphs.Get(*placed.font, placed.codepoint, pixelSize, outlinePx);
        // Glyphs without an image, such as a space, need no quad; their advance is already in the
        // pen positions.
        if (glyph.size.x <= 0) return;
        Vec2 at = origin + placed.pen + glyph.offset * k + shift;
        quads_.push_back({{at.x, at.y, glyph.size.x * k, glyph.size.y * k}, glyph.uv, glyph.page, placed.color, kind});
    };
    // Shadow, then outline, then fill: each pass lies under the next, and all share the cache pages.
    if (shadowOffset.x != 0 || shadowOffset.y != 0)
        for (const auto& placed : layout_.glyphs) add(placed, outline, shadowOffset, 0);
    if (outline > 0)
        for (const auto& placed : layout_.glyphs) add(placed, outline, {}, 1);
    for (const auto& placed : layout_.glyphs) add(placed, 0, {}, placed.tinted ? 3 : 2);
}

void Text::Draw(DrawList& list, const DrawState& state) const {
    const TextLayout& layout = Layout();
    if (layout.glyphs.empty()) return;
    AssetStore* store = AssetStore::Find();
    // Rasterise at the size the glyphs really cover on screen, scale and window included.
    float scale = std::sqrt(std::fabs(state.matrix.Determinant())) * (store ? store->pixelScale : 1.f);
    int pixelSize = GlyphCache::Bucket(layout.fontSize * scale);
    int outline = 0;
    // The outline is converted to raster pixels: width 2 at font size 40, rasterised at 80, gives
    // 4. A thin one still gets a full pixel. Dividing by the requested size, not the shrunk one,
    // thins the outline along with shrunk text.
    if (outlineWidth > 0 && outlineColor.a > 0)
        outline = std::max(1, static_cast<int>(std::lround(outlineWidth * static_cast<float>(pixelSize) / fontSize)));
    QuadKey key{pixelSize, outline, shadowOffset};
    if (key != quadKey_ || quadLayout_ != layoutCount_) {
        quadKey_ = key;
        quadLayout_ = layoutCount_;
        BuildQuads(pixelSize, outline);
    }
    const Affine& m = state.matrix;
    for (const GlyphQuad& quad : quads_) {
        Color c;
        switch (quad.kind) {
            case 0:
            case 1:
                c = outlineColor;
                // The label's own alpha also scales the shadow, outline and tinted glyphs, so
                // fading its colour fades them all together.
                c.a *= color.a;
                break;
            case 2:
                c = color;
                break;
            default:
                c = quad.tint;
                c.a *= color.a;
                break;
        }
        c.a *= state.alpha;
        if (state.grey) c = Greyed(c);
        const Rect& r = quad.local;
        Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                           m.Apply({r.x, r.y + r.h})};
        list.AddQuad(quad.texture, corners, quad.uv, c, blend);
    }
}

}  // namespace cv
