#pragma once
#include <array>

#include "core/data/data_assets.h"

namespace cv {

class World;

// This run's three skin catalogues, by SkinType number, loaded once from data/SkinsData/. Installing them
// also tells the skins record how many skins each kind has, so ids of new skins are taken in.
struct SkinCatalogues {
    std::array<SkinsDataSO, 3> byType;

    const SkinsDataSO& Get(SkinType type) const { return byType[static_cast<size_t>(type)]; }
    // The entry, or nothing for an id outside the catalogue.
    const SkinDisplayData* Find(SkinType type, int id) const;

    static SkinCatalogues& Of(World& world);
    static SkinCatalogues& Current();
    // Loads the catalogues (unless a test has set them) and hands their sizes to the skins record.
    static void Install(World& world);
};

}  // namespace cv
