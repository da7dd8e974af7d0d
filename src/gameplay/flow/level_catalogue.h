#pragma once
#include <filesystem>
#include <vector>

#include "gameplay/flow/level_stat.h"

namespace cv {

class World;

// The level catalogues the game ships (catalogue_0.json, catalogue_1.json ... in the levels folder)
// and the one in use, chosen by the remote value "Normal_Level_Data" when the catalogue is first
// asked for and again at every remote reload. A level already loaded keeps its entry.
class LevelCatalogue {
public:
    std::vector<LevelControllerData> levelDatas;
    // The catalogue in use, as an index into levelDatas.
    size_t levelControllerSO = 0;
    // The entry last looked up by GetLevelType.
    LevelStat levelStat;

    // This run's catalogues, read from the game's levels folder on first use.
    static LevelCatalogue& Of(World& world);
    static LevelCatalogue& Current();

    // Reads the numbered catalogues of a folder, in order, up to the first one absent or damaged.
    void Load(const std::filesystem::path& folder);
    // Catalogue `index`; one at or beyond the count, or negative, gives catalogue 0.
    void Choose(int index);
    // The same choice, from this run's remote value.
    void SetLevelDataFromRemote();

    // The number of levels of the catalogue in use.
    int GetMaxLevel() const;
    // Level n's entry, or null outside the catalogue.
    const LevelStat* Find(int level) const;
    // Normal beyond the last level; otherwise the level's difficulty, keeping its entry in levelStat.
    LevelType GetLevelType(int levelID);

private:
    bool loaded_ = false;
};

}  // namespace cv
