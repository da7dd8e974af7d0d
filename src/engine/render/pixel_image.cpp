/*
 * Reads and writes PNG files through SDL_image, and makes halved and grey copies of an image. Rows
 * in a PixelImage are packed at width * 4 bytes, while an SDL surface may pad its own. Failures of
 * the SDL calls are thrown as std::runtime_error with the path.
 */
#include "engine/render/pixel_image.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cv {

void PixelImage::Free() {
    // Read before the reset, which releases the buffer.
    size_t bytes = rgba.capacity();
    *this = {};
#if defined(__GLIBC__)
    // The limit is 1048576 bytes, exactly a 512 x 512 image; smaller ones are left to the
    // allocator.
    if (bytes >= (size_t{1} << 20)) malloc_trim(0);
#endif
}

PixelImage PixelImage::Desaturated() const {
    PixelImage grey = *this;
    for (size_t i = 0; i + 3 < grey.rgba.size(); i += 4) {
        // Adding 500 rounds to nearest: (200, 100, 0) gives 119000 / 1000 = 119. Alpha stays as it
        // was.
        uint8_t* p = grey.rgba.data() + i;
        // Rec. 601 weights; premultiplied channels stay premultiplied since the weights add up to one.
        auto luma = static_cast<uint8_t>((p[0] * 299u + p[1] * 587u + p[2] * 114u + 500u) / 1000u);
        p[0] = p[1] = p[2] = luma;
    }
    return grey;
}

PixelImage PixelImage::Halved() const {
    PixelImage half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // At an odd edge the last row or column is counted twice: a height of 5 gives 3 rows, and
        // the last reads row 4 for both y0 and y1.
        int y0 = 2 * y, y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            int x0 = 2 * x, x1 = std::min(2 * x + 1, width - 1);
            const uint8_t* a = At(x0, y0);
            const uint8_t* b = At(x1, y0);
            const uint8_t* c = At(x0, y1);
            const uint8_t* d = At(x1, y1);
            uint8_t* out = half.At(x, y);
            // The sum is an int, so it cannot overflow a byte, and adding 2 rounds to nearest.
            for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>((a[i] + b[i] + c[i] + d[i] + 2) / 4);
        }
    }
    return half;
}

PixelImage LoadPng(const std::string& path, bool premultiply) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error(fmt::format("cannot read image {}: {}", path, IMG_GetError()));
    // A page of 4096 x 4096 is 64 MB a copy: convert only what is not RGBA already.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) throw std::runtime_error(fmt::format("cannot convert image {}: {}", path, SDL_GetError()));
    PixelImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied by row because the surface's pitch may exceed width * 4.
        std::memcpy(image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    if (premultiply) {
        for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
            uint8_t* p = image.rgba.data() + i;
            // Rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
        }
    }
    return image;
}

void SavePng(const std::string& path, const PixelImage& image) {
    // The surface borrows the image's buffer, and freeing it leaves the pixels alone. They are
    // written as they stand, still premultiplied, so LoadPng reads them back with `premultiply`
    // off.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error(fmt::format("cannot write {}: {}", path, IMG_GetError()));
}

}  // namespace cv
