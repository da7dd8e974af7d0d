/*
 * Draws through librsvg onto a cairo surface, repacks the pixels into an Image and scales that
 * down if it was drawn enlarged. The C objects sit in unique_ptrs with the deleters below, so a
 * throw at any stage releases them.
 */
#include "svg_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace cv::bake {
namespace {

struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Takes ownership of the error: the text is copied out before the error is freed. A null error
// gives a stock message.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

}  // namespace

Image RenderSvg(const std::string& path, const RenderOptions& options) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectDeleter> handle(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!handle) throw std::runtime_error(path + ": " + TakeMessage(error));

    int width = options.width, height = options.height;
    // Both sizes must be given to count: a width of 64 with a height of 0 falls back to the
    // drawing's own size for both.
    if (width <= 0 || height <= 0) {
        double w = 0, h = 0;
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) || w <= 0 || h <= 0)
            throw std::runtime_error(path + ": the drawing has no width and height; give it a size");
        width = static_cast<int>(std::lround(w));
        height = static_cast<int>(std::lround(h));
    }
    // Values below 1 count as 1. A 48x48 picture at 4 is drawn at 192x192.
    int factor = std::max(1, options.supersample);
    int drawW = width * factor, drawH = height * factor;

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, drawW, drawH));
    // Cairo does not return null on failure but a surface in an error state, so the status is what
    // has to be checked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": cannot make a surface of " + std::to_string(drawW) + "x" +
                                 std::to_string(drawH));
    {
        std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
        RsvgRectangle viewport{0, 0, static_cast<double>(drawW), static_cast<double>(drawH)};
        if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
            throw std::runtime_error(path + ": " + TakeMessage(error));
    }
    // Cairo asks for a flush before the pixels are read directly, as drawing may still be pending.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied ARGB in native-endian words; turn it into RGBA bytes.
    Image drawn(drawW, drawH);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < drawH; ++y) {
        // The stride is in bytes and may exceed four times the width, so each row is found through
        // it.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < drawW; ++x) {
            std::uint32_t p = row[x];
            std::uint8_t* out = drawn.At(x, y);
            // A word of 0x80402010 comes out as 40 20 10 80 in hex: red, green, blue, then alpha.
            out[0] = static_cast<std::uint8_t>(p >> 16);
            out[1] = static_cast<std::uint8_t>(p >> 8);
            out[2] = static_cast<std::uint8_t>(p);
            out[3] = static_cast<std::uint8_t>(p >> 24);
        }
    }
    return factor == 1 ? drawn : ResizePremultiplied(drawn, width, height);
}

}  // namespace cv::bake
