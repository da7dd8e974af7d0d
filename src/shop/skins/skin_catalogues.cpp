/*
 * Keeps one set of skin catalogues per World and finds an entry by its position, so a skin's id is
 * its index in the list.
 */
#include "shop/skins/skin_catalogues.h"

#include "core/save/player_skins_data.h"
#include "engine/scene/world.h"

namespace cv {

const SkinDisplayData* SkinCatalogues::Find(SkinType type, int id) const {
    const auto& list = Get(type).skinDisplayDatas;
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(id)];
}

SkinCatalogues& SkinCatalogues::Of(World& world) {
    return world.Statics<SkinCatalogues>();
}

SkinCatalogues& SkinCatalogues::Current() {
    return Of(World::Current());
}

void SkinCatalogues::Install(World& world) {
    SkinCatalogues& catalogues = Of(world);
    for (SkinType type : {SkinType::Background, SkinType::Screw, SkinType::Board}) {
        SkinsDataSO& catalogue = catalogues.byType[static_cast<size_t>(type)];
        // A list that already has entries is kept, so a second Install loads nothing again.
        if (catalogue.skinDisplayDatas.empty()) catalogue = SkinsDataSO::Load(type);
    }
    // The size is read at each call, not stored, so it follows a replaced catalogue. The callback
    // holds the world by reference and must not outlive it.
    PlayerSkinsData::SetCatalogues(
        world, [&world](SkinType type) { return static_cast<int32_t>(Of(world).Get(type).skinDisplayDatas.size()); });
}

}  // namespace cv
