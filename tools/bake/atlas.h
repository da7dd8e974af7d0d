#pragma once
#include <string>
#include <vector>

#include "image.h"
#include "sprite_meta.h"

namespace cv::bake {

struct AtlasOptions {
    int pageSize = 4096;  // at most; each page is cut down to what it holds
    int padding = 2;      // filled by extruding each sprite's edge
};

struct Placement {
    std::string name;
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // the sprite itself, without its padding
};

struct Atlas {
    std::vector<Image> pages;  // premultiplied
    std::vector<Placement> placements;
};

struct NamedImage {
    std::string name;
    Image image;  // straight alpha, as loaded
};

// Packs the sprites onto as few pages as it takes, premultiplying them, each folder whole on one page where
// it fits. The result depends only on the input, so a
// rebuild of the same sources gives the same pages. Throws when a sprite cannot fit on a page at all.
Atlas PackAtlas(std::vector<NamedImage> sprites, const AtlasOptions& options);

// atlas.json: {"pages": [...], "sprites": {name: {page, x, y, w, h, border, pivot, scale}}}.
std::string AtlasManifest(const Atlas& atlas, const SpriteMetaTable& meta, const std::vector<std::string>& pageFiles);

}  // namespace cv::bake
