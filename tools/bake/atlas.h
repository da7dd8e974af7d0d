#pragma once
#include <string>
#include <vector>

#include "image.h"
#include "sprite_meta.h"

namespace cv::bake {

// A page that the packer fills first, from a line of art/pages.txt and the indented lines under it:
//   home: home/ kit/ events/*/button
//       spin/ring
// Its name is the scene that draws it (the game loads such pages while it changes into that scene); each
// word is a folder ("kit/"), a pattern ("events/*/button", '*' within one part of a name) or a sprite.
struct PageGroup {
    std::string name;
    std::vector<std::string> words;
};

// Reads the list; '#' starts a comment. Throws std::runtime_error naming the file and line of a bad entry.
std::vector<PageGroup> ParsePageGroups(const std::string& text, const std::string& fileName);
std::vector<PageGroup> LoadPageGroups(const std::string& path);

struct AtlasOptions {
    int pageSize = 4096;  // at most; each page is cut down to what it holds
    int padding = 2;      // filled by extruding each sprite's edge
    // Packed first, in this order, each onto pages of its own; the other sprites then fill what room is left.
    std::vector<PageGroup> groups;
};

struct Placement {
    std::string name;
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // the sprite itself, without its padding
};

struct Atlas {
    std::vector<Image> pages;  // premultiplied
    std::vector<Placement> placements;
    std::vector<std::string> pageGroups;  // each page's group, empty for none
};

struct NamedImage {
    std::string name;
    Image image;  // straight alpha, as loaded
};

// Packs the sprites onto as few pages as it takes, premultiplying them: first each group of the options on
// pages of its own, then each folder whole on one page where it fits. The result depends only on the input,
// so a rebuild of the same sources gives the same pages. Throws when a sprite cannot fit on a page at all,
// or a group's word matches no sprite.
Atlas PackAtlas(std::vector<NamedImage> sprites, const AtlasOptions& options);

// atlas.json: {"pages": [...], "groups": {name: [page, ...]}, "sprites": {name: {page, x, y, w, h, border, pivot,
// scale}}}.
std::string AtlasManifest(const Atlas& atlas, const SpriteMetaTable& meta, const std::vector<std::string>& pageFiles);

}  // namespace cv::bake
