/*
 * Moves RGBA8 pictures between PNG files and memory through the stb libraries, and converts,
 * scales and copies their pixels. Rows lie end to end with no gap, hence the stride of width * 4
 * wherever stb asks for one. Nothing in an Image records whether its colour is premultiplied, so
 * callers must keep track of the order of conversions.
 */
#include "image.h"

#include <algorithm>
#include <stdexcept>

#include "stb_image.h"
#include "stb_image_resize.h"
#include "stb_image_write.h"

namespace cv::bake {

Image LoadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand every PNG to RGBA, so the buffer matches image.rgba in size.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) throw std::runtime_error(path + ": cannot read the picture (" + stbi_failure_reason() + ")");
    Image image(w, h);
    std::copy(pixels, pixels + image.rgba.size(), image.rgba.begin());
    stbi_image_free(pixels);
    return image;
}

void SavePng(const Image& image, const std::string& path) {
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
        throw std::runtime_error(path + ": cannot write the picture");
}

void Premultiply(Image& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        unsigned a = image.rgba[i + 3];
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
        for (int c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<std::uint8_t>((image.rgba[i + c] * a + 127) / 255);
    }
}

void Unpremultiply(Image& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        unsigned a = image.rgba[i + 3];
        // No colour can be recovered at zero alpha, and the division below would fail.
        if (a == 0) {
            image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 0;
            continue;
        }
        // Limited to 255 for colour that exceeds its alpha. Low alpha loses detail for good: 100
        // at alpha 128 comes back as 199, not 200.
        for (int c = 0; c < 3; ++c)
            image.rgba[i + c] = static_cast<std::uint8_t>(std::min(255u, (image.rgba[i + c] * 255u + a / 2) / a));
    }
}

Image ResizePremultiplied(const Image& image, int width, int height) {
    Image out(width, height);
    int ok = stbir_resize_uint8_generic(image.rgba.data(), image.width, image.height, image.width * 4, out.rgba.data(),
                                        width, height, width * 4, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED,
                                        STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    if (!ok) throw std::runtime_error("cannot resize a picture");
    return out;
}

void BlitExtruded(const Image& source, Image& target, int x, int y, int pad) {
    for (int ty = y - pad; ty < y + source.height + pad; ++ty) {
        if (ty < 0 || ty >= target.height) continue;
        // Clamping is what repeats the edge: with a source 10 high and a pad of 2, rows -2 and -1
        // read row 0, and rows 10 and 11 read row 9. The source needs at least one pixel each way,
        // or the clamp's bounds cross.
        int sy = std::clamp(ty - y, 0, source.height - 1);
        for (int tx = x - pad; tx < x + source.width + pad; ++tx) {
            if (tx < 0 || tx >= target.width) continue;
            int sx = std::clamp(tx - x, 0, source.width - 1);
            std::copy_n(source.At(sx, sy), 4, target.At(tx, ty));
        }
    }
}

}  // namespace cv::bake
