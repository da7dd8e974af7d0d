/*
 * Looks up atlas names for plates and holes and hands out pointers into the stored lists, so a
 * result holds only while those lists stay unchanged.
 */
#include "gameplay/board/sprite_data.h"

namespace cv {

namespace {
const std::string* Entry(const std::vector<Sprites>& layers, size_t layer, ShapeType type) {
    int index = static_cast<int>(type);
    if (layer >= layers.size() || index < 0) return nullptr;
    const auto& list = layers[layer].sprites;
    if (static_cast<size_t>(index) >= list.size() || list[static_cast<size_t>(index)].empty()) return nullptr;
    return &list[static_cast<size_t>(index)];
}
}  // namespace

const std::string* SpriteData::GetShapeSprite(ShapeType type) const {
    return Entry(layers, 0, type);
}

const std::string* SpriteData::GetShapeSprite(ShapeType type, PhysicalLayer layer) const {
    // A layer value of 9 tries entry 2; a value below 7 goes negative and skips to entry 0, as
    // does a layer with no name for the outline.
    int entry = LayerValue(layer) - 7;
    if (entry >= 0)
        if (const std::string* sprite = Entry(layers, static_cast<size_t>(entry), type)) return sprite;
    return Entry(layers, 0, type);
}

const std::string* SpriteData::GetHoleSprite(int id) const {
    if (holes.empty()) return nullptr;
    if (id >= 0 && static_cast<size_t>(id) < holes.size()) return &holes[static_cast<size_t>(id)];
    return &holes.front();
}

}  // namespace cv
