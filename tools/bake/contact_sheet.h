#pragma once
#include <string>

#include "image.h"

namespace cv::bake {

struct SheetOptions {
    int cell = 160;  // each sprite is fitted into a square of this size
    int columns = 10;
    std::string font;  // a TrueType font for the names; none when empty
};

// Every sprite of a baked atlas, read back from atlas.json and its pages, laid out in a labelled grid on a
// checkerboard, so that a look at one picture shows what the game will draw and that the manifest points at it.
Image ContactSheet(const std::string& assetsDir, const SheetOptions& options);

}  // namespace cv::bake
