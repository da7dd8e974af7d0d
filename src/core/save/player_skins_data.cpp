/*
 * Keeps which skins are owned and which one of each type is in use. Loading is followed by a merge
 * with the catalogue sizes held in the world's statics, so those must be set before the module is
 * constructed. Owning and using are separate steps that change memory; the public methods combine
 * them and save once at the end.
 */
#include "core/save/player_skins_data.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/key_utils.h"
#include "engine/scene/world.h"

namespace cv {

namespace {
struct Catalogues {
    PlayerSkinsData::CatalogueSize size;
};
}  // namespace

void PlayerSkinsData::SetCatalogues(World& world, CatalogueSize size) {
    world.Statics<Catalogues>().size = std::move(size);
}

PlayerSkinsData::PlayerSkinsData() : SaveModule(KeyUtils::PlayerSkinData, false) {
    Load([] { return SkinsData{}; });
    SyncCatalogues();
    Save();
}

void PlayerSkinsData::SyncCatalogues() {
    const CatalogueSize& size = World::Current().Statics<Catalogues>().size;
    for (SkinType type : {SkinType::Background, SkinType::Screw, SkinType::Board}) {
        // An unset function must not be called, so it counts as an empty catalogue.
        int32_t count = size ? size(type) : 0;
        for (int32_t id = 0; id < count; ++id) {
            SkinData* skins = data.skinsData.Find(type);
            // The type's entry is created on its first missing id, so an empty catalogue adds
            // none.
            if (!skins) skins = &data.skinsData[type];
            // Ids already present keep their flag. With a count of 3 and stored ids 0 and 1, just
            // id 2 is added, as not owned.
            if (!skins->skins.Contains(id)) skins->skins[id] = id == 0;
        }
    }
}

// Maps a type to its field in the record, for reading and writing alike; null for a value outside
// the enumeration, which callers must check.
int32_t* PlayerSkinsData::Using(SkinType type) {
    switch (type) {
        case SkinType::Background:
            return &data.idBackgroundSkinUsing;
        case SkinType::Screw:
            return &data.idScrewSkinUsing;
        case SkinType::Board:
            return &data.idBoardSkinUsing;
    }
    return nullptr;
}

int32_t PlayerSkinsData::GetIDSkinIsUsing(SkinType type) const {
    // The cast lets a const reader share the lookup; nothing is written through the pointer.
    const int32_t* id = const_cast<PlayerSkinsData*>(this)->Using(type);
    return id ? *id : 0;
}

bool PlayerSkinsData::IsUsingSkin(SkinType type, int32_t id) const {
    const int32_t* using_ = const_cast<PlayerSkinsData*>(this)->Using(type);
    return using_ && *using_ == id;
}

bool PlayerSkinsData::IsOwned(SkinType type, int32_t id) const {
    const SkinData* skins = data.skinsData.Find(type);
    const bool* owned = skins ? skins->skins.Find(id) : nullptr;
    return owned && *owned;
}

void PlayerSkinsData::Own(SkinType type, int32_t id) {
    SkinData* skins = data.skinsData.Find(type);
    // An id without an entry is ignored, not added.
    if (bool* owned = skins ? skins->skins.Find(id) : nullptr) *owned = true;
}

void PlayerSkinsData::Use(SkinType type, int32_t id) {
    if (int32_t* using_ = Using(type)) *using_ = id;
    // Sent after the id is set, so a listener that asks for the skin in use gets the new one.
    if (type == SkinType::Background) MessageSystem::TriggerEvent(MessageKey::Skin::LoadSkinBG);
}

void PlayerSkinsData::GetSkin(SkinType type, int32_t id) {
    Own(type, id);
    Use(type, id);
    Save();
}

void PlayerSkinsData::AddSkin(SkinType type, int32_t id) {
    Own(type, id);
    Save();
}

void PlayerSkinsData::UpdateIDSkinUsing(SkinType type, int32_t id) {
    Use(type, id);
    Save();
}

}  // namespace cv
