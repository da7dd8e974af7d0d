#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cv {

// An RGBA image in memory, 8 bits a channel in the byte order r, g, b, a, premultiplied.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) {
        return rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
    const uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }

    // Drops the pixels. A page's are many megabytes, which the C library would keep for later allocations
    // rather than hand back, and a game that loads a few pages would stay tens of megabytes larger than
    // what it holds: a big image's memory goes back to the system at once.
    void Free();

    // The same picture in shades of grey, for greyed-out widgets.
    PixelImage Desaturated() const;
    // Half the size each way (odd sizes round up), each pixel the mean of the 2 x 2 it covers: right for
    // premultiplied pixels, and what a screen that shows the image at half size samples anyway.
    PixelImage Halved() const;
};

// PNG files. Loading throws with the path and the reason; `premultiply` is for files that are not
// premultiplied already (the atlases are).
PixelImage LoadPng(const std::string& path, bool premultiply = false);
// Throws when the file cannot be written.
void SavePng(const std::string& path, const PixelImage& image);

}  // namespace cv
