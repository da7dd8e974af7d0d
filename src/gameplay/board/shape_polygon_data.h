#pragma once
#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "gameplay/board/board_enums.h"
#include "gameplay/board/board_json.h"

namespace cv {

// The collision outlines of the plates, in the plate body's own units.
struct ShapePolygonData {
    // One closed polygon.
    struct Path {
        std::vector<Vec2> path;
        BOOST_DESCRIBE_CLASS(Path, (), (path), (), ())
    };

    std::vector<Path> typedPaths;                // by outline number; an empty path has no outline yet
    std::vector<Path> untypedPaths;              // custom outlines
    std::vector<std::string> untypedDictionary;  // the sprite name of each custom outline

    // The outline of a built-in plate, or null when the cache has none.
    const std::vector<Vec2>* Typed(ShapeType type) const;
    // The outline cached under a custom sprite's name (first match), or null.
    const std::vector<Vec2>* Untyped(const std::string& spriteName) const;
};
BOOST_DESCRIBE_STRUCT(ShapePolygonData, (), (typedPaths, untypedPaths, untypedDictionary))

}  // namespace cv
