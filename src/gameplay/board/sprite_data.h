#pragma once
#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "gameplay/board/board_enums.h"

namespace cv {

// The plate sprites of one layer, indexed by the outline's number; an empty name has no art yet.
struct Sprites {
    std::vector<std::string> sprites;
};
BOOST_DESCRIBE_STRUCT(Sprites, (), (sprites))

// Which sprite a plate or hole shows. Sprites are atlas names. Plates are one grey sprite per outline,
// tinted by their material, so a single layer entry usually serves them all.
struct SpriteData {
    std::vector<Sprites> layers;     // entry k serves plate layer 7 + k
    std::vector<std::string> holes;  // board hole sprites by board-skin id

    // The sprite of layer entry 0; nothing when there is none for that outline.
    const std::string* GetShapeSprite(ShapeType type) const;
    // The layer's own sprite, else that of layer entry 0.
    const std::string* GetShapeSprite(ShapeType type, PhysicalLayer layer) const;
    // The skin's hole sprite; ids past the list (or negative) give the first.
    const std::string* GetHoleSprite(int id) const;
};
BOOST_DESCRIBE_STRUCT(SpriteData, (), (layers, holes))

}  // namespace cv
