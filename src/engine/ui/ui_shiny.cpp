#include "engine/ui/ui_shiny.h"

#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace cv {

namespace {
// Enough to keep the slanted edges of the band smooth on a logo-sized image.
constexpr int kColumns = 24;
constexpr int kRows = 6;
}  // namespace

void UIShiny::Play() {
    sweep_.Kill();
    location = 0;
    sweep_ = TweenTo(this, [this] { return location; }, [this](float v) { location = v; }, 1.f, duration);
}

void UIShiny::Stop() {
    sweep_.Kill();
    location = 0;
}

void UIShiny::Draw(DrawList& list, const DrawState& state) const {
    const Image* image = source.TryGet();
    if (!image || !image->sprite || location <= 0 || location >= 1) return;
    const SpriteFrame& sprite = *image->sprite;
    // The shine's node covers its image, so its own rectangle is the image's.
    Rect rect = GetNode().LocalRect();
    // The band travels from fully off the left edge to fully off the right one, slant included.
    float slant = std::tan(rotation * 3.14159265f / 180.f) * rect.h / std::max(rect.w, 1.f);
    float centre = -width - slant + location * (1 + 2 * width + 2 * slant);
    // The grey copy adds light rather than more of the image's own colours.
    TextureId texture = sprite.texture;
    if (AssetStore* store = AssetStore::Find()) texture = store->textures.GreyOf(texture);

    Vertex vertices[(kColumns + 1) * (kRows + 1)];
    uint32_t indices[kColumns * kRows * 6];
    for (int row = 0; row <= kRows; ++row) {
        float v = static_cast<float>(row) / kRows;
        for (int column = 0; column <= kColumns; ++column) {
            float u = static_cast<float>(column) / kColumns;
            // Distance from the band's centre line, which leans by `slant` from bottom to top.
            float along = u - centre - (1 - v) * slant;
            float light = std::max(0.f, 1 - std::abs(along) / width);
            light = light * light * (3 - 2 * light) * brightness * color.a * state.alpha;
            Vec2 at = state.matrix.Apply({rect.x + u * rect.w, rect.y + v * rect.h});
            Vertex& vertex = vertices[row * (kColumns + 1) + column];
            vertex = {at.x, at.y, sprite.uv.x + u * sprite.uv.w, sprite.uv.y + v * sprite.uv.h,
                      DrawList::Premultiply({color.r, color.g, color.b, light})};
        }
    }
    int n = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            uint32_t a = row * (kColumns + 1) + column, b = a + 1, c = a + kColumns + 1, d = c + 1;
            for (uint32_t index : {a, b, d, a, d, c}) indices[n++] = index;
        }
    }
    list.AddMesh(texture, vertices, std::size(vertices), indices, std::size(indices), blend);
}

}  // namespace cv
