#include "atlas.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "stb_rect_pack.h"

namespace cv::bake {

namespace {

// A folder ("kit/"), a pattern ("events/*/button": '*' stands for any run of characters but '/') or a name.
bool MatchesWord(const std::string& name, const std::string& word) {
    if (word.ends_with('/')) return name.starts_with(word);
    if (word.find('*') == std::string::npos) return name == word;
    return fnmatch(word.c_str(), name.c_str(), FNM_PATHNAME) == 0;
}

}  // namespace

std::vector<PageGroup> ParsePageGroups(const std::string& text, const std::string& fileName) {
    std::vector<PageGroup> groups;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        auto fail = [&](const std::string& why) {
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): made once, to throw
            throw std::runtime_error(fileName + ":" + std::to_string(number) + ": " + why);
        };
        // An indented line goes on with the page above.
        if (line.front() == ' ' || line.front() == '\t') {
            if (groups.empty()) fail("an indented line goes on with a page, and there is none above");
            groups.back().words.push_back(first);
            for (std::string word; words >> word;) groups.back().words.push_back(word);
            continue;
        }
        if (first.size() < 2 || !first.ends_with(':')) fail("a line starts with a page's name and a colon");
        PageGroup group{first.substr(0, first.size() - 1), {}};
        for (const PageGroup& other : groups)
            if (other.name == group.name) fail("the page " + group.name + " is listed twice");
        for (std::string word; words >> word;) group.words.push_back(word);
        if (group.words.empty()) fail("the page " + group.name + " names no sprite");
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<PageGroup> LoadPageGroups(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot read");
    std::stringstream text;
    text << in.rdbuf();
    return ParsePageGroups(text.str(), path);
}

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

    // What is drawn together is packed together. The groups of art/pages.txt come first, each onto pages of
    // its own: what one screen draws every frame, so that the screen keeps few pages on the GPU. Then each
    // other folder ("board", "screws", "kit") goes whole onto the first page with room for it, so a board's
    // plates, holes and screws share one texture and batch. A folder too big for one page is spread over
    // pages, sprite by sprite.
    std::vector<int> groupOf(sprites.size(), -1);
    for (std::size_t g = 0; g < options.groups.size(); ++g) {
        for (const std::string& word : options.groups[g].words) {
            bool matched = false;
            for (std::size_t i = 0; i < sprites.size(); ++i) {
                if (!MatchesWord(sprites[i].name, word)) continue;
                matched = true;
                if (groupOf[i] < 0) groupOf[i] = static_cast<int>(g);
            }
            if (!matched)
                throw std::runtime_error("the page group " + options.groups[g].name + " names \"" + word +
                                         "\", which matches no sprite");
        }
    }
    std::vector<std::vector<std::size_t>> groups(options.groups.size());
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (groupOf[i] >= 0) groups[static_cast<std::size_t>(groupOf[i])].push_back(i);
    std::vector<std::vector<std::size_t>> folders;
    std::string lastFolder;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (groupOf[i] >= 0) continue;
        std::string folder = sprites[i].name.substr(0, sprites[i].name.find('/'));
        if (folders.empty() || folder != lastFolder) folders.emplace_back();
        lastFolder = folder;
        folders.back().push_back(i);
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
    std::vector<std::string> pageGroups;
    std::vector<stbrp_rect> rects;
    // Onto the first of the pages from `first` on with room for it, else onto a new page of `group`.
    auto place = [&](const std::vector<std::size_t>& what, std::size_t first, const std::string& group) {
        for (std::size_t p = first; p < pages.size(); ++p) {
            std::vector<std::size_t> trial = pages[p];
            trial.insert(trial.end(), what.begin(), what.end());
            if (pack(trial, rects)) {
                pages[p] = std::move(trial);
                return true;
            }
        }
        if (!pack(what, rects)) return false;
        pages.push_back(what);
        pageGroups.push_back(group);
        return true;
    };
    auto placeAll = [&](const std::vector<std::size_t>& what, std::size_t first, const std::string& group) {
        if (place(what, first, group)) return;
        for (std::size_t index : what)
            if (!place({index}, first, group))
                throw std::runtime_error("the atlas packer could not place " + sprites[index].name);
    };
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (!groups[g].empty()) placeAll(groups[g], pages.size(), options.groups[g].name);
    for (const auto& folder : folders) placeAll(folder, 0, "");

    // Each page as packed, cut down to what is on it, in steps of 64 pixels, so that a page loaded at half its
    // size halves exactly.
    Atlas atlas;
    atlas.pageGroups = pageGroups;
    for (const auto& indices : pages) {
        pack(indices, rects);
        int width = 1, height = 1;
        for (const stbrp_rect& rect : rects) {
            width = std::max(width, rect.x + rect.w);
            height = std::max(height, rect.y + rect.h);
        }
        auto roundUp = [&](int v) { return std::min((v + 63) / 64 * 64, options.pageSize); };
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
    nlohmann::ordered_json groups = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < atlas.pageGroups.size(); ++i)
        if (!atlas.pageGroups[i].empty()) groups[atlas.pageGroups[i]].push_back(i);
    std::string text =
        "{\"pages\": " + nlohmann::json(pageFiles).dump() + ",\n \"groups\": " + groups.dump() + ",\n \"sprites\": {";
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
