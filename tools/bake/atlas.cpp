#include "atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "stb_rect_pack.h"

namespace cv::bake {

Atlas PackAtlas(std::vector<NamedImage> sprites, const AtlasOptions& options) {
    std::sort(sprites.begin(), sprites.end(), [](const NamedImage& a, const NamedImage& b) { return a.name < b.name; });
    const int pad = options.padding;
    for (std::size_t i = 1; i < sprites.size(); ++i)
        if (sprites[i].name == sprites[i - 1].name)
            throw std::runtime_error("two sprites are named " + sprites[i].name);
    for (const auto& sprite : sprites) {
        if (sprite.image.width + 2 * pad > options.pageSize || sprite.image.height + 2 * pad > options.pageSize)
            throw std::runtime_error(sprite.name + ": " + std::to_string(sprite.image.width) + "x" +
                                     std::to_string(sprite.image.height) + " does not fit on an atlas page");
    }

    Atlas atlas;
    std::vector<std::size_t> waiting(sprites.size());
    for (std::size_t i = 0; i < waiting.size(); ++i) waiting[i] = i;
    while (!waiting.empty()) {
        std::vector<stbrp_rect> rects(waiting.size());
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            const Image& image = sprites[waiting[i]].image;
            rects[i] = stbrp_rect{};
            rects[i].id = static_cast<int>(i);
            rects[i].w = image.width + 2 * pad;
            rects[i].h = image.height + 2 * pad;
        }
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(options.pageSize));
        stbrp_context context;
        stbrp_init_target(&context, options.pageSize, options.pageSize, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

        int pageIndex = static_cast<int>(atlas.pages.size());
        Image& page = atlas.pages.emplace_back(options.pageSize, options.pageSize);
        std::vector<std::size_t> left;
        for (const stbrp_rect& rect : rects) {
            std::size_t index = waiting[static_cast<std::size_t>(rect.id)];
            if (!rect.was_packed) {
                left.push_back(index);
                continue;
            }
            Image image = sprites[index].image;
            Premultiply(image);
            BlitExtruded(image, page, rect.x + pad, rect.y + pad, pad);
            atlas.placements.push_back(
                {sprites[index].name, pageIndex, rect.x + pad, rect.y + pad, image.width, image.height});
        }
        if (left.size() == waiting.size()) throw std::runtime_error("the atlas packer placed nothing on a new page");
        std::sort(left.begin(), left.end());
        waiting = std::move(left);
    }
    std::sort(atlas.placements.begin(), atlas.placements.end(),
              [](const Placement& a, const Placement& b) { return a.name < b.name; });
    return atlas;
}

std::string AtlasManifest(const Atlas& atlas, const SpriteMetaTable& meta, const std::vector<std::string>& pageFiles) {
    // One sprite a line: small, and a change to one sprite reads as a change to one line.
    std::string text = "{\"pages\": " + nlohmann::json(pageFiles).dump() + ",\n \"sprites\": {";
    const char* separator = "\n  ";
    for (const Placement& p : atlas.placements) {
        SpriteMeta m;
        if (auto it = meta.find(p.name); it != meta.end()) m = it->second;
        if (m.border[0] + m.border[2] > p.w || m.border[1] + m.border[3] > p.h)
            throw std::runtime_error(p.name + ": its nine-slice border is larger than the sprite (" +
                                     std::to_string(p.w) + "x" + std::to_string(p.h) + ")");
        nlohmann::ordered_json entry = {{"page", p.page}, {"x", p.x},           {"y", p.y},         {"w", p.w},
                                        {"h", p.h},       {"border", m.border}, {"pivot", m.pivot}, {"scale", m.scale}};
        text += separator + nlohmann::json(p.name).dump() + ": " + entry.dump();
        separator = ",\n  ";
    }
    return text + "\n }\n}\n";
}

}  // namespace cv::bake
