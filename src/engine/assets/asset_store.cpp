/*
 * Finds the asset folder, turns atlas manifests into named sprite frames, and opens fonts.
 * LoadAtlas registers each page with the texture store and converts pixel rectangles to UVs, which
 * TrySprite and Sprite then look up by name. Fonts pairs a primary face with a fallback through
 * OpenFont and caches the pair. The store is published in a slot of the world's statics that Find
 * reads, so a world must be current at construction, or Attach called later, before Find can give
 * it.
 */
#include "engine/assets/asset_store.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/scene/world.h"

namespace cv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct AssetStoreSlot {
    AssetStore* store = nullptr;
};

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// A missing key gives the fallback, while a key of the wrong type throws. LoadAtlas passes -1 for
// x, y, w and h, so a missing one fails the range check there.
float Number(const nlohmann::json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw std::runtime_error(fmt::format("'{}' is not a number", key));
    return it->get<float>();
}

}  // namespace

AssetStore::AssetStore(std::string folder) : folder_(std::move(folder)) {
    // A store made before any world runs stays unattached, and Find() cannot give it until Attach
    // is called.
    if (World* world = World::TryCurrent()) Attach(*world);
}

AssetStore::~AssetStore() {
    // Only clear the slot when the world we attached to is still the one running.
    if (world_ && World::TryCurrent() == world_) {
        auto& slot = world_->Statics<AssetStoreSlot>();
        // Another store may have attached to the same world since, and its entry must survive the
        // end of this one.
        if (slot.store == this) slot.store = nullptr;
    }
}

void AssetStore::Attach(World& world) {
    world_ = &world;
    world.Statics<AssetStoreSlot>().store = this;
}

AssetStore* AssetStore::Find() {
    World* world = World::TryCurrent();
    return world ? world->Statics<AssetStoreSlot>().store : nullptr;
}

// The first match wins. The setting and the environment variable are returned as given, without a
// check that the folder exists; only the later candidates are tested on disk.
std::string AssetStore::Locate(const std::string& setting) {
    if (!setting.empty()) return setting;
    if (const char* env = std::getenv("CINDERVALE_ASSETS"); env && *env) return env;
    // Beside the program: share/cindervale/assets when installed (found from wherever the prefix was
    // moved), assets/ in a build folder.
    if (char* base = SDL_GetBasePath()) {
        fs::path bin(base);
        SDL_free(base);
        for (const fs::path& candidate : {bin / ".." / "share" / "cindervale" / "assets", bin / ".." / "assets"})
            if (IsFolder(candidate)) return fs::weakly_canonical(candidate).string();
    }
    std::error_code error;
    // Walks up from the working folder: from /a/b it tries /a/b, /a and then /. The root is its
    // own parent, so the loop needs the break to end. If the working folder cannot be read, the
    // path is empty and nothing is tried.
    for (fs::path dir = fs::current_path(error); !dir.empty(); dir = dir.parent_path()) {
        if (IsFolder(dir / "build" / "release" / "assets")) return (dir / "build" / "release" / "assets").string();
        if (dir == dir.parent_path()) break;
    }
    return {};
}

void AssetStore::LoadAtlas(const std::string& manifest) {
    fs::path path = fs::path(folder_) / manifest;
    std::ifstream file(path);
    if (!file) throw MissingAsset(fmt::format("no atlas manifest at {}", path.string()));
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("{}: damaged atlas manifest: {}", path.string(), e.what()));
    }
    // The object test comes first because operator[] with a key throws on an array or a number. On
    // an object it adds a null for a missing key, which then fails the test beside it.
    if (!json.is_object() || !json["pages"].is_array() || !json["sprites"].is_object())
        throw std::runtime_error(fmt::format("{}: an atlas manifest needs \"pages\" and \"sprites\"", path.string()));

    std::vector<TextureId> pages;
    std::vector<Vec2> pageSizes;
    fs::path pageFolder = path.parent_path();
    for (const auto& page : json["pages"]) {
        if (!page.is_string()) throw std::runtime_error(fmt::format("{}: a page is not a file name", path.string()));
        fs::path pagePath = pageFolder / page.get<std::string>();
        // The page size is needed for UVs now; the pixels load when something draws.
        int w = 0, h = 0;
        {
            std::ifstream png(pagePath, std::ios::binary);
            unsigned char header[24] = {};
            if (!png.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N' ||
                header[3] != 'G')
                throw std::runtime_error(
                    fmt::format("{}: page {} is missing or not a PNG", path.string(), pagePath.string()));
            // A PNG keeps its width and height as big-endian 32-bit values at bytes 16 and 20.
            // Bytes 0, 0, 8, 0 give 8 << 8 = 2048.
            w = (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
            h = (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
        }
        pages.push_back(textures.AddFile(pagePath.string()));
        pageSizes.push_back({static_cast<float>(w), static_cast<float>(h)});
    }
    for (const auto& [name, entry] : json["sprites"].items()) {
        try {
            if (!entry.is_object()) throw std::runtime_error("not an object");
            int page = entry.value("page", -1);
            if (page < 0 || page >= static_cast<int>(pages.size())) throw std::runtime_error("no such page");
            float x = Number(entry, "x", -1), y = Number(entry, "y", -1), w = Number(entry, "w", -1),
                  h = Number(entry, "h", -1), scale = Number(entry, "scale", 1);
            Vec2 pageSize = pageSizes[static_cast<size_t>(page)];
            if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > pageSize.x || y + h > pageSize.y || scale <= 0)
                throw std::runtime_error("its rectangle lies outside its page");
            SpriteFrame frame;
            frame.name = name;
            frame.texture = pages[static_cast<size_t>(page)];
            // UVs come from the unscaled rectangle, while size and borders take the scale. With w
            // 200 on a page 1000 wide and scale 0.5, the UV width is 0.2 and the drawn width 100.
            frame.uv = {x / pageSize.x, y / pageSize.y, w / pageSize.x, h / pageSize.y};
            frame.size = {w * scale, h * scale};
            if (auto border = entry.find("border"); border != entry.end()) {
                if (!border->is_array() || border->size() != 4) throw std::runtime_error("border needs four numbers");
                for (int i = 0; i < 4; ++i) frame.border[i] = (*border)[static_cast<size_t>(i)].get<float>() * scale;
            }
            if (auto pivot = entry.find("pivot"); pivot != entry.end()) {
                if (!pivot->is_array() || pivot->size() != 2) throw std::runtime_error("pivot needs two numbers");
                frame.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
            }
            // A name seen again replaces the frame inside the same map node, so pointers handed
            // out earlier stay valid and show the new frame.
            sprites_.insert_or_assign(name, std::move(frame));
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("{}: sprite '{}': {}", path.string(), name, e.what()));
        }
    }
    pages_.insert(pages_.end(), pages.begin(), pages.end());
}

const SpriteFrame* AssetStore::TrySprite(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

const SpriteFrame& AssetStore::Sprite(std::string_view name, std::string_view source) const {
    if (const SpriteFrame* frame = TrySprite(name)) return *frame;
    if (source.empty()) throw MissingAsset(fmt::format("no sprite '{}' in the atlas", name));
    throw MissingAsset(fmt::format("{}: no sprite '{}' in the atlas", source, name));
}

const SpriteFrame& AssetStore::AddSprite(SpriteFrame frame) {
    std::string name = frame.name;
    return sprites_.insert_or_assign(std::move(name), std::move(frame)).first->second;
}

// Tries the name's own file first, then known file names for it, then the system's DejaVu. Only a
// success is remembered per name, so a name that failed is searched again next time. The returned
// pointer is borrowed from fontFiles_, which owns the font.
Font* AssetStore::OpenFont(const std::string& name) {
    if (auto it = fontNames_.find(name); it != fontNames_.end()) return it->second;
    std::vector<std::string> candidates;
    auto inFolder = [&](const std::string& file) {
        if (!folder_.empty()) candidates.push_back((fs::path(folder_) / "fonts" / file).string());
    };
    inFolder(name + ".ttf");
    if (name == "lilita") {
        inFolder("LilitaOne-Regular.ttf");
        inFolder("LilitaOne_400Regular.ttf");
    } else if (name == "dejavu") {
        inFolder("DejaVuSans.ttf");
    }
    candidates.push_back(kSystemDejaVu);
    Font* font = nullptr;
    for (const std::string& file : candidates) {
        std::error_code error;
        if (!fs::exists(file, error)) continue;
        // Two names may come down to one file (both falling back to DejaVu): open it once.
        auto& slot = fontFiles_[file];
        if (!slot) {
            try {
                slot = std::make_unique<Font>(file);
            } catch (const std::exception& e) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", e.what());
                // The slot stays null, so a later request tries this file again, while this one
                // moves on to the next candidate.
                continue;
            }
        }
        font = slot.get();
        break;
    }
    if (!font)
        throw MissingAsset(
            fmt::format("no font for '{}' (looked in {}/fonts and for {})", name, folder_, kSystemDejaVu));
    fontNames_.emplace(name, font);
    return font;
}

FontFamily AssetStore::Fonts(std::string_view name) {
    auto it = families_.find(name);
    if (it != families_.end()) return it->second;
    FontFamily family;
    family.primary = OpenFont(std::string(name));
    family.fallback = name == "dejavu" ? nullptr : OpenFont("dejavu");
    // With no font files in the folder, "lilita" and "dejavu" both end at the system file and
    // share one Font, so a second look there for a missing glyph would find nothing new.
    if (family.fallback == family.primary) family.fallback = nullptr;
    families_.emplace(std::string(name), family);
    return family;
}

size_t AssetStore::CollectUnused(uint64_t idleFrames) {
    size_t released = 0;
    uint64_t now = textures.Frame();
    for (uint32_t i = 1; i < textures.Count(); ++i) {
        TextureId id{i};
        const TextureStore::Entry& entry = textures.Get(id);
        if (entry.removed || !entry.resident || (entry.path.empty() && !entry.grey)) continue;
        // With a last use at frame 100 and 600 idle frames, a texture is kept through frame 700
        // and released from 701. Even with 0 idle frames, one used in the current frame is kept.
        if (entry.lastUsedFrame + idleFrames >= now) continue;
        textures.Release(id);
        ++released;
    }
    return released;
}

}  // namespace cv
