#pragma once
#include <string>

#include "image.h"

namespace cv::bake {

struct RenderOptions {
    int width = 0;  // 0: the drawing's own size
    int height = 0;
    // Drawn this many times larger and brought down: small stock icons have rough edges otherwise.
    int supersample = 1;
};

// Draws an SVG file into a premultiplied picture. Throws std::runtime_error naming the file.
Image RenderSvg(const std::string& path, const RenderOptions& options);

}  // namespace cv::bake
