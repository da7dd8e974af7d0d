/*
 * Draws a sprite or a plain rectangle in the node's local space and hands quads or a triangle fan
 * to the draw list. Draw settles tint and texture once and then picks the path for the mode; the
 * simple, sliced, tiled and straight-fill paths end in DrawQuad, which applies the matrix, while a
 * partial radial fill builds its own mesh. HitTest works out the filled area by itself, so a
 * change to how a fill is drawn has to be made there as well.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"

namespace cv {

namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};
// A limit on the quads one tiled image may add: 64 by 64 tiles still pass, 65 by 64 are stretched.
constexpr int kMostTiles = 4096;

Color Greyed(Color c) {
    float luma = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    return {luma, luma, luma, c.a};
}

Rect SubUv(Rect uv, Rect whole, Rect part) {
    // `part` of `whole` (both in node space) mapped onto `uv`.
    float sx = whole.w != 0 ? uv.w / whole.w : 0, sy = whole.h != 0 ? uv.h / whole.h : 0;
    // With a whole 200 wide at x 0 and a uv that starts at 0.5 and is 0.4 wide, a part at x 100
    // that is 100 wide gets u 0.7 and width 0.2. A whole of zero width or height gives scale 0
    // instead of a division by zero.
    return {uv.x + (part.x - whole.x) * sx, uv.y + (part.y - whole.y) * sy, part.w * sx, part.h * sy};
}

// Radial fill measures angles from the top, clockwise on screen (y down) or, with `sense` -1, anticlockwise.
Vec2 Direction(float angle, float sense) {
    return {sense * std::sin(angle), -std::cos(angle)};
}

float AngleOf(Vec2 d, float sense) {
    // Straight up is 0. atan2 is negative on one half of the circle, so a full turn is added
    // there: with sense 1, straight left goes from -pi/2 to 3pi/2 and can be compared with a
    // fill's end angle.
    float angle = std::atan2(sense * d.x, -d.y);
    return angle < 0 ? angle + 2 * kPi : angle;
}

}  // namespace

void Image::SetSprite(const std::string& name) {
    AssetStore* store = AssetStore::Find();
    const std::string& source = GetNode().source;
    if (!store) {
        throw MissingAsset(source.empty() ? fmt::format("no assets are loaded for sprite '{}'", name)
                                          : fmt::format("{}: no assets are loaded for sprite '{}'", source, name));
    }
    // The image borrows a pointer into the store, so the store has to outlive the image's use of
    // it.
    sprite = &store->Sprite(name, source);
}

void Image::SetNativeSize() {
    if (sprite) GetNode().size = sprite->size / std::max(pixelsPerUnit, 1e-3f);
}

Rect Image::SimpleRect() const {
    Rect rect = GetNode().LocalRect();
    if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || rect.w <= 0 || rect.h <= 0)
        return rect;
    // The smaller ratio lets both sides fit: a 100 by 50 sprite in a 200 by 200 rectangle gets 2,
    // becomes 200 by 100 and starts 50 below the top.
    float fit = std::min(rect.w / sprite->size.x, rect.h / sprite->size.y);
    Vec2 size = sprite->size * fit;
    return {rect.x + (rect.w - size.x) / 2, rect.y + (rect.h - size.y) / 2, size.x, size.y};
}

void Image::DrawQuad(DrawList& list, const DrawState& state, TextureId texture, Rect local, Rect uv, Color c) const {
    // Empty pieces end here, so DrawSliced can pass the zero-wide column of a missing border
    // without a check.
    if (local.w <= 0 || local.h <= 0) return;
    const Affine& m = state.matrix;
    Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                       m.Apply({local.x + local.w, local.y + local.h}), m.Apply({local.x, local.y + local.h})};
    list.AddQuad(texture, corners, uv, c, blend);
}

void Image::Draw(DrawList& list, const DrawState& state) const {
    Color c = color;
    c.a *= state.alpha;
    TextureId texture = sprite ? sprite->texture : TextureId{};
    if (state.grey) {
        c = Greyed(c);
        if (sprite)
            if (AssetStore* store = AssetStore::Find()) texture = store->textures.GreyOf(texture);
    }
    // Filled comes first because it works without a sprite. The sliced and tiled paths read the
    // sprite, so without one they fall through to the plain quad, as does a sliced image whose
    // sprite has no slices.
    if (mode == Mode::Filled) {
        DrawFilled(list, state, texture, SimpleRect(), c);
        return;
    }
    if (sprite && mode == Mode::Sliced && sprite->Sliced()) {
        DrawSliced(list, state, texture, GetNode().LocalRect(), c);
        return;
    }
    if (sprite && mode == Mode::Tiled) {
        DrawTiled(list, state, texture, GetNode().LocalRect(), c);
        return;
    }
    DrawQuad(list, state, texture, SimpleRect(), sprite ? sprite->uv : kWholeTexture, c);
}

void Image::DrawSliced(DrawList& list, const DrawState& state, TextureId texture, Rect rect, Color c) const {
    const SpriteFrame& s = *sprite;
    float ppu = std::max(pixelsPerUnit, 1e-3f);
    float left = s.border[0] / ppu, top = s.border[1] / ppu, right = s.border[2] / ppu, bottom = s.border[3] / ppu;
    // A rectangle smaller than its borders squeezes them, keeping their proportion.
    if (left + right > rect.w && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5: they shrink to 15 and 5, and the
        // middle column is empty.
        float k = rect.w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > rect.h && top + bottom > 0) {
        float k = rect.h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    float xs[4] = {rect.x, rect.x + left, rect.x + rect.w - right, rect.x + rect.w};
    float ys[4] = {rect.y, rect.y + top, rect.y + rect.h - bottom, rect.y + rect.h};
    // The texture is cut at the unscaled borders, so squeezing changes how large a corner is drawn
    // but not which part of the sprite it shows.
    float us[4] = {s.uv.x, s.uv.x + s.uv.w * s.border[0] / s.size.x, s.uv.x + s.uv.w * (1 - s.border[2] / s.size.x),
                   s.uv.x + s.uv.w};
    float vs[4] = {s.uv.y, s.uv.y + s.uv.h * s.border[1] / s.size.y, s.uv.y + s.uv.h * (1 - s.border[3] / s.size.y),
                   s.uv.y + s.uv.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            DrawQuad(list, state, texture, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                     {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, c);
        }
    }
}

void Image::DrawTiled(DrawList& list, const DrawState& state, TextureId texture, Rect rect, Color c) const {
    Vec2 tile = sprite->size / std::max(pixelsPerUnit, 1e-3f);
    if (tile.x <= 0 || tile.y <= 0 || rect.w <= 0 || rect.h <= 0) return;
    float columns = std::ceil(rect.w / tile.x), rows = std::ceil(rect.h / tile.y);
    if (columns * rows > kMostTiles) {
        // Tiles that small would be noise; stretch instead of flooding the frame.
        DrawQuad(list, state, texture, rect, sprite->uv, c);
        return;
    }
    // The tolerance keeps rounding in the repeated additions from adding a sliver of a tile at the
    // end.
    for (float y = rect.y; y < rect.y + rect.h - 1e-3f; y += tile.y) {
        float h = std::min(tile.y, rect.y + rect.h - y);
        for (float x = rect.x; x < rect.x + rect.w - 1e-3f; x += tile.x) {
            // The last tile is cut, not squeezed: 100-wide tiles in a width of 250 end with one 50
            // wide that shows half of the sprite.
            float w = std::min(tile.x, rect.x + rect.w - x);
            Rect uv = sprite->uv;
            uv.w *= w / tile.x;
            uv.h *= h / tile.y;
            DrawQuad(list, state, texture, {x, y, w, h}, uv, c);
        }
    }
}

void Image::DrawFilled(DrawList& list, const DrawState& state, TextureId texture, Rect rect, Color c) const {
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0 || rect.w <= 0 || rect.h <= 0) return;
    Rect uv = sprite ? sprite->uv : kWholeTexture;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect part = rect;
        if (fillMethod == FillMethod::Horizontal) {
            part.w = rect.w * amount;
            if (fillFromEnd) part.x = rect.x + rect.w - part.w;
        } else {
            part.h = rect.h * amount;
            if (!fillFromEnd) part.y = rect.y + rect.h - part.h;  // a bar fills upwards
        }
        DrawQuad(list, state, texture, part, SubUv(uv, rect, part), c);
        return;
    }
    if (amount >= 1) {
        DrawQuad(list, state, texture, rect, uv, c);
        return;
    }
    // Radial: a fan from the centre to the rim, through each corner the sweep passes.
    float sense = fillFromEnd ? -1.f : 1.f;
    Vec2 centre = rect.Center(), half{rect.w / 2, rect.h / 2};
    auto rim = [&](float angle) {
        Vec2 d = Direction(angle, sense);
        // The ray leaves through the edge it meets first, hence the smaller t. A direction almost
        // parallel to a pair of edges gets a huge t instead of a division by nearly zero.
        float t = std::min(std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e9f,
                           std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e9f);
        return centre + d * t;
    };
    float end = amount * 2 * kPi;
    float corners[4];
    int cornerCount = 0;
    for (Vec2 corner : {Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}, Vec2{-half.x, -half.y}}) {
        float angle = AngleOf(corner, sense);
        if (angle < end) corners[cornerCount++] = angle;
    }
    // The corners are listed clockwise, so with sense -1 their angles come out falling; the fan
    // needs them rising, or its triangles would overlap.
    std::sort(corners, corners + cornerCount);
    // At most seven points: the centre, the start, four corners and the end, which make five
    // triangles or fifteen indices. Half of a square passes two corners and needs five points.
    Vec2 points[7];
    int count = 0;
    points[count++] = centre;
    points[count++] = rim(0);
    for (int i = 0; i < cornerCount; ++i) points[count++] = rim(corners[i]);
    points[count++] = rim(end);
    Vertex vertices[7];
    uint32_t indices[15];
    uint32_t rgba = DrawList::Premultiply(c);
    for (int i = 0; i < count; ++i) {
        Vec2 p = state.matrix.Apply(points[i]);
        float u = uv.x + (points[i].x - rect.x) / rect.w * uv.w, v = uv.y + (points[i].y - rect.y) / rect.h * uv.h;
        vertices[i] = {p.x, p.y, u, v, rgba};
    }
    int indexCount = 0;
    for (int i = 1; i + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = static_cast<uint32_t>(i);
        indices[indexCount++] = static_cast<uint32_t>(i + 1);
    }
    list.AddMesh(texture, vertices, static_cast<size_t>(count), indices, static_cast<size_t>(indexCount), blend);
}

bool Image::HitTest(Vec2 local) const {
    // Modes other than Filled take hits on the node's whole rectangle, including the margins that
    // preserveAspect leaves undrawn.
    Rect rect = mode == Mode::Filled ? SimpleRect() : GetNode().LocalRect();
    if (!rect.Contains(local)) return false;
    if (mode != Mode::Filled) return true;
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return fillFromEnd ? local.x >= rect.x + rect.w * (1 - amount) : local.x < rect.x + rect.w * amount;
        case FillMethod::Vertical:
            return fillFromEnd ? local.y < rect.y + rect.h * amount : local.y >= rect.y + rect.h * (1 - amount);
        case FillMethod::Radial360:
            return amount >= 1 || AngleOf(local - rect.Center(), fillFromEnd ? -1.f : 1.f) < amount * 2 * kPi;
    }
    return true;
}

}  // namespace cv
