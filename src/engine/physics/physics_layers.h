#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cv {

class World;

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xffffffffu;

// The game's physics layers for one run: a name for each number it uses, and which layers meet. Every
// pair collides until the game says otherwise. Kept in the World's statics, so a new physics world at
// each stage load starts with the same rules.
struct PhysicsLayers {
    static PhysicsLayers& Of(World& world);

    void SetName(int layer, std::string name);
    const std::string& Name(int layer) const { return names_[Clamp(layer)]; }
    // The layer of that name, or -1.
    int Find(std::string_view name) const;
    // The mask of the named layers; unknown names add nothing.
    uint32_t Mask(std::initializer_list<std::string_view> layerNames) const;

    void SetCollision(int a, int b, bool collide);
    bool Collide(int a, int b) const { return (masks_[Clamp(a)] >> Clamp(b)) & 1u; }
    uint32_t MaskOf(int layer) const { return masks_[Clamp(layer)]; }

    // Counts changes, so that worlds can refilter what already exists.
    uint64_t Version() const { return version_; }

    static int Clamp(int layer) { return layer < 0 ? 0 : (layer >= kLayerCount ? kLayerCount - 1 : layer); }

private:
    std::array<std::string, kLayerCount> names_;
    std::array<uint32_t, kLayerCount> masks_ = MakeAll();
    uint64_t version_ = 0;

    static constexpr std::array<uint32_t, kLayerCount> MakeAll() {
        std::array<uint32_t, kLayerCount> all{};
        all.fill(kAllLayers);
        return all;
    }
};

}  // namespace cv
