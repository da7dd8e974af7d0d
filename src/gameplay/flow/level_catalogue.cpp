/*
 * Loads the numbered level catalogues once per world and answers lookups from the chosen one. The
 * first call to Of reads the files, applies the remote choice and connects a hook that repeats the
 * choice on each remote reload. Lookups go through Find, which relies on GetMaxLevel for its
 * bounds.
 */
#include "gameplay/flow/level_catalogue.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "services/fire_base_manager.h"
#include "services/remote/remote_reload.h"

namespace cv {

namespace {
constexpr LogTag kLog{"LevelCatalogue"};
}  // namespace

LevelCatalogue& LevelCatalogue::Of(World& world) {
    LevelCatalogue& catalogue = world.Statics<LevelCatalogue>();
    if (!catalogue.loaded_) {
        catalogue.Load(Layouts::DataRoot() / "levels");
        catalogue.SetLevelDataFromRemote();
        // The reload after a fetch chooses again, in its fixed place among the remote-driven settings.
        ReloadHooks().Connect(RemoteReloadStep::LevelCatalogue, [&world] { Of(world).SetLevelDataFromRemote(); });
    }
    return catalogue;
}

LevelCatalogue& LevelCatalogue::Current() {
    return Of(World::Current());
}

void LevelCatalogue::Load(const std::filesystem::path& folder) {
    // Set before reading, so a folder without catalogues is not searched again on every call to
    // Of.
    loaded_ = true;
    levelDatas.clear();
    for (int index = 0;; ++index) {
        auto file = folder / fmt::format("catalogue_{}.json", index);
        auto data = LevelControllerData::Load(file);
        if (!data) break;
        levelDatas.push_back(std::move(*data));
    }
    if (levelDatas.empty()) kLog.Error("no level catalogue in {}", folder.string());
    levelControllerSO = 0;
}

void LevelCatalogue::Choose(int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. With two
    // catalogues, 1 selects the second and 2 falls back to 0.
    levelControllerSO = index >= 0 && static_cast<size_t>(index) < levelDatas.size() ? static_cast<size_t>(index) : 0;
}

void LevelCatalogue::SetLevelDataFromRemote() {
    FireBaseManager* remote = FireBaseManager::Instance();
    Choose(remote ? remote->GetConfigValue(ConfigName::Normal_Level_Data).IntegerValue : 0);
}

int LevelCatalogue::GetMaxLevel() const {
    // True when nothing was loaded; the resulting 0 makes Find refuse every level before it
    // indexes the empty list.
    if (levelControllerSO >= levelDatas.size()) return 0;
    return static_cast<int>(levelDatas[levelControllerSO].levelStats.size());
}

const LevelStat* LevelCatalogue::Find(int level) const {
    if (level < 1 || level > GetMaxLevel()) return nullptr;
    // Levels count from 1 and entries from 0, so level 1 is entry 0.
    return &levelDatas[levelControllerSO].levelStats[static_cast<size_t>(level - 1)];
}

LevelType LevelCatalogue::GetLevelType(int levelID) {
    const LevelStat* stat = Find(levelID);
    if (!stat) return LevelType::Normal;
    levelStat = *stat;
    return stat->GetLastStageType();
}

}  // namespace cv
