#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

enum class LevelTargetType { Score = 0, ScrewNut = 1, Star = 2 };
enum class DifficultyType { Easy = 0, Hard = 1, SuperHard = 2 };
// Stored on every nut; no rule and no look depends on it yet, and every dropped nut is Normal.
enum class ScrewNutType {
    Normal = 0,
    HardScrews = 1,
    Key = 2,
    Lock = 3,
    GrassLayer = 4,
    Chain = 5,
    IceLayer = 6,
    YellowStar = 7,
    Boom = 8,
    FoamBlock = 9
};

struct LevelTargetScrewNutData {
    int numberTarget = 0;
    int valueTarget = 0;
};

struct LevelTargetData {
    std::string title;
    int levelID = 0;
    DifficultyType difficultyType = DifficultyType::Easy;
    int boltNumber = 1;
    LevelTargetType levelTargetType = LevelTargetType::Score;
    int64_t target = 0;
    std::vector<LevelTargetScrewNutData> screwNutTargets;
};

// Level designs as a list, entry n - 1 describing level n.
struct LevelDesignSO {
    std::vector<LevelTargetData> levelDesignDatas;

    const LevelTargetData* GetLevelTargetData(int level) const;
    DifficultyType GetDifficultyType(int level) const;
    // A designers' tool: titles every entry "LEVEL n".
    void UpdateTitle();
};

// One level in the remote form: the target and the spawn list as comma-separated numbers.
struct LevelDesignData {
    int Level = 0;
    std::string Target;
    int Bolt = 0;
    int Tag = 0;
    int Spawn = 0;
    std::string ScrewSpawn = "2,4";

    // Each is nullopt when its text does not read as the numbers it should hold.
    std::optional<LevelTargetType> GetLevelTargetType() const;
    std::optional<double> GetTargetValue() const;
    std::optional<std::vector<double>> GetArrayScrewSpawn() const;
    std::optional<DifficultyType> GetDifficultyType() const;
};

struct LevelDesignRemote {
    std::vector<LevelDesignData> levels;

    const LevelDesignData* GetLevelTargetData(int level) const;
};

struct ScrewNutLevelData {
    ScrewNutType screwNutType = ScrewNutType::Normal;
    int value = 0;
};

struct BoltLevelData {
    int ID = 0;
    std::vector<ScrewNutLevelData> screwNutLevelDatas;  // bottom slot first
};

// A level with a preset board.
struct LevelScriptable {
    LevelTargetData levelTarget;
    std::vector<BoltLevelData> boltLevelDatas;
};

// What the board's level file holds: the remote designs, the list form and the preset boards.
struct NutMergeLevels {
    LevelDesignRemote remote;
    LevelDesignSO designs;
    std::vector<LevelScriptable> presets;

    const LevelScriptable* Preset(int levelID) const;
    static std::optional<NutMergeLevels> Parse(std::string_view text, std::string* error);
};

// Reads comma-separated numbers the same way in every locale; nullopt on an empty or non-numeric part.
std::optional<std::vector<double>> ReadNumberList(std::string_view text);

// Why a level cannot be played, or empty when it can: an unreadable target or spawn list, an empty spawn
// list, a type or tag outside 1 to 3, a bolt count outside 1 to 6, a number that is not a power of two up
// to the highest nut, or a preset bolt or slot the board does not have.
std::string CheckLevel(const LevelDesignData& level, const LevelScriptable* preset);

}  // namespace cv
