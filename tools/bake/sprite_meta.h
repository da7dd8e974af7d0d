#pragma once
#include <array>
#include <map>
#include <string>

namespace cv::bake {

// What a sprite needs beyond its pixels, from one line of art/sprites.txt:
//   kit/button_green  border=52,40,52,56  pivot=0.5,0.5  scale=1
// Borders are in pixels of the baked picture; scale turns those pixels into canvas units.
struct SpriteMeta {
    std::array<int, 4> border{0, 0, 0, 0};
    std::array<float, 2> pivot{0.5f, 0.5f};
    float scale = 1.0f;
};

using SpriteMetaTable = std::map<std::string, SpriteMeta>;

// Reads the table; '#' starts a comment. Throws std::runtime_error naming the file and line of a bad entry.
SpriteMetaTable ParseSpriteMeta(const std::string& text, const std::string& fileName);
SpriteMetaTable LoadSpriteMeta(const std::string& path);

}  // namespace cv::bake
