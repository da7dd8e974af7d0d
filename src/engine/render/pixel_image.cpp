#include "engine/render/pixel_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace cv {

PixelImage PixelImage::Desaturated() const {
    PixelImage grey = *this;
    for (size_t i = 0; i + 3 < grey.rgba.size(); i += 4) {
        uint8_t* p = grey.rgba.data() + i;
        // Rec. 601 weights; premultiplied channels stay premultiplied since the weights add up to one.
        auto luma = static_cast<uint8_t>((p[0] * 299u + p[1] * 587u + p[2] * 114u + 500u) / 1000u);
        p[0] = p[1] = p[2] = luma;
    }
    return grey;
}

PixelImage LoadPng(const std::string& path, bool premultiply) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error(fmt::format("cannot read image {}: {}", path, IMG_GetError()));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error(fmt::format("cannot convert image {}: {}", path, SDL_GetError()));
    PixelImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    if (premultiply) {
        for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
            uint8_t* p = image.rgba.data() + i;
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
        }
    }
    return image;
}

void SavePng(const std::string& path, const PixelImage& image) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error(fmt::format("cannot write {}: {}", path, IMG_GetError()));
}

}  // namespace cv
