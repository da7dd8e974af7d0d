// The one place where the single-header image libraries are compiled. The rect packer comes before the font
// reader, which otherwise brings a packer of its own.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "stb_image.h"
// PNGs are deflated by zlib at its best level in place of the writer's own deflate: the atlas pages are most of
// the installed game, and come out about a quarter smaller.
#include <zlib.h>
#include <cstdlib>
static unsigned char* CvDeflate(unsigned char* data, int size, int* outSize, int) {
    uLongf bound = compressBound(static_cast<uLong>(size));
    auto* out = static_cast<unsigned char*>(std::malloc(bound));
    if (!out) return nullptr;
    if (compress2(out, &bound, data, static_cast<uLong>(size), Z_BEST_COMPRESSION) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outSize = static_cast<int>(bound);
    return out;
}
#define STBIW_ZLIB_COMPRESS CvDeflate
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include "stb_image_resize.h"
#define STB_RECT_PACK_IMPLEMENTATION
#include "stb_rect_pack.h"
#define STB_TRUETYPE_IMPLEMENTATION
#include "stb_truetype.h"
#pragma clang diagnostic pop
