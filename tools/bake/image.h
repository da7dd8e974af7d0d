#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cv::bake {

// An RGBA8 picture in memory. Whether the colour is premultiplied is up to the caller; every function says which
// it expects.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Straight-alpha PNG in and out; both throw std::runtime_error naming the file.
Image LoadPng(const std::string& path);
void SavePng(const Image& image, const std::string& path);

void Premultiply(Image& image);
void Unpremultiply(Image& image);

// Resamples a premultiplied picture; used to bring a supersampled render down to its size.
Image ResizePremultiplied(const Image& image, int width, int height);

// Copies `source` into `target` at (x, y) and repeats its outermost pixels `pad` times around it, so that bilinear
// sampling at a sprite's edge never picks up its neighbour in the atlas.
void BlitExtruded(const Image& source, Image& target, int x, int y, int pad);

}  // namespace cv::bake
