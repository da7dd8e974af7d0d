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

    // What is drawn together is packed together: each folder ("board", "screws", "kit") goes whole onto
    // the first page with room for it, so a board's plates, holes and screws share one texture and
    // batch. A folder too big for one page is spread over pages of its own, sprite by sprite.
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        std::string folder = sprites[i].name.substr(0, sprites[i].name.find('/'));
        if (groups.empty() ||
            sprites[groups.back().front()].name.substr(0, sprites[groups.back().front()].name.find('/')) != folder)
            groups.emplace_back();
        groups.back().push_back(i);
    }
    auto pack = [&](const std::vector<std::size_t>& indices, std::vector<stbrp_rect>& rects) {
        rects.assign(indices.size(), stbrp_rect{});
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const Image& image = sprites[indices[i]].image;
            rects[i].id = static_cast<int>(i);
            rects[i].w = image.width + 2 * pad;
            rects[i].h = image.height + 2 * pad;
        }
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(options.pageSize));
        stbrp_context context;
        stbrp_init_target(&context, options.pageSize, options.pageSize, nodes.data(), static_cast<int>(nodes.size()));
        return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
    };
    std::vector<std::vector<std::size_t>> pages;
    std::vector<stbrp_rect> rects;
    auto place = [&](const std::vector<std::size_t>& what) {
        for (auto& page : pages) {
            std::vector<std::size_t> trial = page;
            trial.insert(trial.end(), what.begin(), what.end());
            if (pack(trial, rects)) {
                page = std::move(trial);
                return true;
            }
        }
        if (!pack(what, rects)) return false;
        pages.push_back(what);
        return true;
    };
    for (const auto& group : groups) {
        if (place(group)) continue;
        for (std::size_t index : group)
            if (!place({index})) throw std::runtime_error("the atlas packer could not place " + sprites[index].name);
    }

    // Each page as packed, cut down to the power of two that holds what is on it.
    Atlas atlas;
    for (const auto& indices : pages) {
        pack(indices, rects);
        int width = 1, height = 1;
        for (const stbrp_rect& rect : rects) {
            width = std::max(width, rect.x + rect.w);
            height = std::max(height, rect.y + rect.h);
        }
        auto roundUp = [&](int v) {
            int size = std::min(64, options.pageSize);
            while (size < v && size < options.pageSize) size *= 2;
            return size;
        };
        int pageIndex = static_cast<int>(atlas.pages.size());
        Image& page = atlas.pages.emplace_back(roundUp(width), roundUp(height));
        for (const stbrp_rect& rect : rects) {
            std::size_t index = indices[static_cast<std::size_t>(rect.id)];
            Image image = sprites[index].image;
            Premultiply(image);
            BlitExtruded(image, page, rect.x + pad, rect.y + pad, pad);
            atlas.placements.push_back(
                {sprites[index].name, pageIndex, rect.x + pad, rect.y + pad, image.width, image.height});
        }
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
