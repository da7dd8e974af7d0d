/*
 * Converts colours between text, floats and packed integers, and builds and inverts the affine
 * transforms that nodes use for placement and for mapping points back into local space.
 */
#include "engine/scene/math.h"

#include <charconv>

namespace cv {

bool Color::Parse(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Stopping short of the end means a non-hex character, as in "#12345g"; out is left untouched
    // on failure.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff, so both lengths unpack alike.
    if (text.size() == 7) value = (value << 8) | 0xffu;
    out = {static_cast<float>((value >> 24) & 0xff) / 255.f, static_cast<float>((value >> 16) & 0xff) / 255.f,
           static_cast<float>((value >> 8) & 0xff) / 255.f, static_cast<float>(value & 0xff) / 255.f};
    return true;
}

uint32_t Color::ToRgba8() const {
    // Clamps before scaling, so a channel can't spill into its neighbour; 0.5 rounds to 128.
    auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255)); };
    return (channel(r) << 24) | (channel(g) << 16) | (channel(b) << 8) | channel(a);
}

Affine Affine::Compose(Vec2 translate, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translate.x, translate.y};
    float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translate.x, translate.y};
}

Affine Affine::Inverse() const {
    float det = Determinant();
    // A zero scale on either axis has no inverse; the zero matrix sends every point to the origin
    // instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float inv = 1 / det;
    Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The translation is undone through the inverted linear part, so that part must be filled in
    // first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace cv
