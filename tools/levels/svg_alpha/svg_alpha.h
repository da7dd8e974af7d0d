#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cv::levels {

// The coverage of an SVG drawing, drawn `scale` times its own size: one byte a pixel, rows from the top.
struct SvgAlpha {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

// Throws std::runtime_error naming the file when it cannot be drawn.
SvgAlpha RenderSvgAlpha(const std::string& file, int scale);

}  // namespace cv::levels
