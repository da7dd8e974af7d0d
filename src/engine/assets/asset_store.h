#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/font.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/texture_store.h"

namespace cv {

class World;

// A sprite, font or file the game asked for is not there. The message names it, and the layout line
// that asked when there was one.
class MissingAsset : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Everything loaded from the asset folder: atlas pages and their sprites, fonts and the glyph cache.
// One belongs to each run of the game; graphics reach the running one through Find().
class AssetStore {
public:
    // `folder` may be empty: nothing loads from it then, and fonts come from the system.
    explicit AssetStore(std::string folder);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // The asset folder: the setting when given, else CINDERVALE_ASSETS, else <program dir>/../assets,
    // else the release build's assets below the working folder. Empty when none exists.
    static std::string Locate(const std::string& setting = {});
    // The store of the running world, or nothing (a test without assets).
    static AssetStore* Find();
    // Makes this the store that Find() gives while `world` runs (the constructor does it for the current one).
    void Attach(World& world);

    const std::string& Folder() const { return folder_; }

    // Reads a manifest, relative to the folder; pages load when first drawn. Throws, naming the file and
    // what is wrong with it, when it is missing or damaged.
    void LoadAtlas(const std::string& manifest = "atlas.json");
    const SpriteFrame* TrySprite(std::string_view name) const;
    // Throws MissingAsset naming the sprite and, when given, the layout line ("layouts/home.xml:12").
    const SpriteFrame& Sprite(std::string_view name, std::string_view source = {}) const;
    // Sprites made by the game itself rather than baked.
    const SpriteFrame& AddSprite(SpriteFrame frame);
    size_t SpriteCount() const { return sprites_.size(); }

    // "lilita" (titles and buttons), "dejavu" (players' names) or a file in fonts/; every family falls
    // back to DejaVu Sans for a glyph its face lacks. Throws when no font can be opened at all.
    FontFamily Fonts(std::string_view name);

    // Releases atlas pages and grey copies that nothing has drawn for `idleFrames` frames; what is drawn
    // again loads again. Returns how many were released.
    size_t CollectUnused(uint64_t idleFrames = 600);

    TextureStore textures;
    GlyphCache glyphs{textures};
    // Pixels per canvas unit of the window, so text is rasterised at the size it is shown.
    float pixelScale = 1;

private:
    Font* OpenFont(const std::string& name);

    std::string folder_;
    World* world_ = nullptr;
    std::map<std::string, SpriteFrame, std::less<>> sprites_;
    std::vector<TextureId> pages_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fontFiles_;  // by path, each opened once
    std::map<std::string, Font*, std::less<>> fontNames_;
    std::map<std::string, FontFamily, std::less<>> families_;
};

}  // namespace cv
