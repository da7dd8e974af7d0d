#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/pixel_image.h"

namespace cv::test {

// A small asset folder made on the fly: one 64 x 64 premultiplied page holding a nine-slice panel
// (red frame 8 pixels wide, cream inside) and a solid green dot.
inline std::string MakeAtlasFolder(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("cindervale-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    PixelImage page(64, 64);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            bool frame = x < 8 || y < 8 || x >= 24 || y >= 24;
            uint8_t* p = page.At(x, y);
            p[0] = frame ? 220 : 250;
            p[1] = frame ? 30 : 240;
            p[2] = frame ? 30 : 210;
            p[3] = 255;
        }
    }
    for (int y = 0; y < 16; ++y) {
        for (int x = 32; x < 48; ++x) {
            uint8_t* p = page.At(x, y);
            p[0] = 20, p[1] = 200, p[2] = 40, p[3] = 255;
        }
    }
    SavePng((folder / "atlas_0.png").string(), page);
    std::ofstream(folder / "atlas.json") << R"({"pages": ["atlas_0.png"], "sprites": {
        "kit/panel": {"page": 0, "x": 0, "y": 0, "w": 32, "h": 32, "border": [8, 8, 8, 8], "scale": 2.0},
        "icons/dot": {"page": 0, "x": 32, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 1.0]}}})";
    return folder.string();
}

}  // namespace cv::test
