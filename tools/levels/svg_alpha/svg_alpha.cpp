/*
 * Draws an SVG once to learn its own size, again if a larger one is wanted, and keeps only the
 * alpha channel.
 */
#include "svg_alpha.h"

#include "svg_render.h"

namespace cv::levels {

SvgAlpha RenderSvgAlpha(const std::string& file, int scale) {
    bake::Image own = bake::RenderSvg(file, {});
    bake::Image picture = own;
    if (scale != 1) {
        bake::RenderOptions larger;
        larger.width = own.width * scale;
        larger.height = own.height * scale;
        picture = bake::RenderSvg(file, larger);
    }
    SvgAlpha out;
    out.width = picture.width;
    out.height = picture.height;
    out.alpha.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    // Four bytes a pixel, alpha last: pixel 2 reads byte 11.
    for (size_t i = 0; i < out.alpha.size(); ++i) out.alpha[i] = picture.rgba[i * 4 + 3];
    return out;
}

}  // namespace cv::levels
