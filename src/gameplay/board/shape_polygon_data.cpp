/*
 * Finds a plate's outline by type number or sprite name, and answers null for fewer than three
 * points, which enclose no area.
 */
#include "gameplay/board/shape_polygon_data.h"

#include <algorithm>

namespace cv {

const std::vector<Vec2>* ShapePolygonData::Typed(ShapeType type) const {
    int index = static_cast<int>(type);
    if (index < 0 || static_cast<size_t>(index) >= typedPaths.size()) return nullptr;
    const auto& path = typedPaths[static_cast<size_t>(index)].path;
    return path.size() >= 3 ? &path : nullptr;
}

const std::vector<Vec2>* ShapePolygonData::Untyped(const std::string& spriteName) const {
    auto found = std::find(untypedDictionary.begin(), untypedDictionary.end(), spriteName);
    if (found == untypedDictionary.end()) return nullptr;
    // The name's place in the dictionary is also the outline's place in untypedPaths, so both
    // lists must keep the same order.
    auto index = static_cast<size_t>(found - untypedDictionary.begin());
    if (index >= untypedPaths.size() || untypedPaths[index].path.size() < 3) return nullptr;
    return &untypedPaths[index].path;
}

}  // namespace cv
