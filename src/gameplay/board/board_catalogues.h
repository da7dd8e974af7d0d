#pragma once
#include <filesystem>

#include "gameplay/board/shape_polygon_data.h"
#include "gameplay/board/sprite_data.h"
#include "gameplay/board/texture_data.h"

namespace cv {

class World;

// The three catalogues every plate and hole reads while it is built, read once per run from the board
// data folder (sprites.json, outlines.json, materials.json). A file that cannot be read is logged and
// leaves its catalogue empty, so plates fall back to what the others give.
struct BoardCatalogues {
    SpriteData sprites;
    ShapePolygonData outlines;
    TextureColor::TextureData materials;

    static BoardCatalogues& Of(World& world);
    static BoardCatalogues Load(const std::filesystem::path& folder);

    bool loaded = false;
};

}  // namespace cv
