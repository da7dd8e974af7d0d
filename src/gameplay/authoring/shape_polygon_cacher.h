#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/authoring/outline_tracer.h"
#include "gameplay/board/shape_polygon_data.h"

namespace cv {

class Shape;

// Fills the outline cache from the plates' own sprites: the template plate is set to each outline in
// turn, and its collider is traced from the sprite it then shows.
class ShapePolygonCacher : public Component {
public:
    std::vector<std::string> untypedShapes;        // the custom outline sprites
    ShapePolygonData* shapePolygonData = nullptr;  // the cache to fill
    Shape* shape = nullptr;                        // the template plate, which traces its sprite
    // The pixels of a sprite by name, or nothing when it cannot be read.
    std::function<std::optional<AlphaImage>(const std::string& sprite)> readSprite;
    TraceOptions trace;

    // Entry i of the typed paths becomes built-in outline i, for all 96.
    void DoCacheTypedShape();
    // One entry for each custom sprite, under the sprite's name.
    void DoCacheUntypedShape();

private:
    // Both the template and the cache are there; else says which is missing.
    bool Ready() const;
    // The template's collider traced from its sprite; its first path.
    std::vector<Vec2> TraceTemplate();
};

}  // namespace cv
