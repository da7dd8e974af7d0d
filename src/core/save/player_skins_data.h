#pragma once
#include <cstdint>
#include <functional>

#include "core/save/save_module.h"

namespace cv {

class World;

enum class SkinType { Background = 0, Screw = 1, Board = 2 };
BOOST_DESCRIBE_ENUM(SkinType, Background, Screw, Board)

struct SkinData {
    InsertionMap<int32_t, bool> skins;  // skin id -> owned
};
BOOST_DESCRIBE_STRUCT(SkinData, (), (skins))

struct SkinsData {
    int32_t idBackgroundSkinUsing = 0;
    int32_t idScrewSkinUsing = 0;
    int32_t idBoardSkinUsing = 0;
    InsertionMap<SkinType, SkinData> skinsData;
};
BOOST_DESCRIBE_STRUCT(SkinsData, (), (idBackgroundSkinUsing, idScrewSkinUsing, idBoardSkinUsing, skinsData))

// The skins the player owns and uses. At every load the record takes in each catalogue's ids (id 0
// owned from the start, the rest not), keeps ids a catalogue no longer has, and is saved.
class PlayerSkinsData : public SaveModule<SkinsData> {
public:
    // The number of skins in each catalogue; the game sets it from its skin tables. Unset, every
    // catalogue is empty.
    using CatalogueSize = std::function<int32_t(SkinType)>;
    static void SetCatalogues(World& world, CatalogueSize size);

    PlayerSkinsData();

    // The id in use; 0 for a value outside the three types.
    int32_t GetIDSkinIsUsing(SkinType type) const;
    bool IsUsingSkin(SkinType type, int32_t id) const;
    bool IsOwned(SkinType type, int32_t id) const;
    // Owns (when the id has an entry) and uses it.
    void GetSkin(SkinType type, int32_t id);
    // Owns (when the id has an entry) without using it.
    void AddSkin(SkinType type, int32_t id);
    // Uses it, owned or not. Stored even for an id without an entry: the code that indexes with it
    // checks it.
    void UpdateIDSkinUsing(SkinType type, int32_t id);
    const SkinsData& Record() const { return data; }

private:
    void SyncCatalogues();
    void Own(SkinType type, int32_t id);
    void Use(SkinType type, int32_t id);
    int32_t* Using(SkinType type);
};

}  // namespace cv
