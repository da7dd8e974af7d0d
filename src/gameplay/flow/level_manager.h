#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_data.h"
#include "gameplay/flow/level_stat.h"

namespace cv {

class PlayerLevelData;

// Turns a level number (or a daily-challenge date) into a playable stage: looks the level up in the
// catalogue, loads the layout of the right stage, hands it to the board and starts the stage. It knows
// a level's stages and their time limits, a normal level's coins and the plates of the level so far,
// and runs the flow from the fall of the last plate to the next stage or to the result screen.
class LevelManager : public Component, public StageFlow {
public:
    // The board of the stage.
    Ref<Level> levelHolder;
    LevelStat levelStat;
    // The authoring scene, where the tool loads its own level.
    bool isTestScene = false;
    // The level being played; -1 in the daily challenge (1 after a missing layout).
    int levelIndex = 0;
    LevelType levelType = LevelType::Normal;
    std::optional<LevelData> levelData;
    // The second stage is loaded.
    bool isSubLevel = false;
    PlayerLevelData* playerLevelData = nullptr;
    // Plates of the level's stages loaded in this attempt.
    int sumShapeInLevel = 0;
    // The daily level: its day of the month ("07"), its layout and its time limit.
    std::string challengeLevelIndex;
    int challengeLevel = 0;
    int timePlay = 0;
    // Where the layouts and daily assets are; the game's levels folder unless a test gives another.
    std::filesystem::path levelsFolder;

    static LevelManager* Instance();

    void LoadLevel(int levelIndex, bool isLoadSubLevel);
    void LoadNextStage();
    // Reloads the stage being played (the Replay booster).
    void ReplayStage();
    void LoadLevelModeDailyChallenge(const std::string& dateTime);
    // The authoring tool's test run of "{folder}/Level_{n}".
    void LoadBuilderLevel(const std::filesystem::path& pathFolder, int levelIndex);
    // Ends what the previous stage left running, empties the undo history and the board, and releases
    // what nothing draws any more.
    void ClearLevel();

    bool IsSingleState() const;
    float GetDurationLevel(bool isStage2) const;
    LevelType GetCurLevelTypeInModeNormal() const { return levelStat.GetLastStageType(); }
    int GetSumShapeInLevel() const;
    Level* GetLeveDataCur() const { return levelHolder.TryGet(); }
    // The stage is cleared: the next stage, or the congrats banner and the result screen.
    void LevelCompleted() override;
    // LevelCompleted has run since the last load; the clock stands and further calls do nothing.
    bool IsStageCleared() const { return stageCleared_; }

    int LevelIndex() const { return levelIndex; }
    bool IsSubLevel() const { return isSubLevel; }
    LevelType GetLevelType() const { return levelType; }

    // The coins of a level of this type: "Normal_Reward" ("15,45,75") by type.
    static int GetCoinNormalModeReward(LevelType type);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // A layout by id, or nothing when it is absent or cannot be built.
    std::optional<LevelData> LoadLayout(const std::filesystem::path& folder, int id) const;
    // Layout 1, which every missing layout falls back to; an empty board when even it is absent.
    LevelData FallbackLayout(int asked) const;
    void BeginStage(const std::string& title, bool hasSeveralStages, bool isLastStage);
    void BuildBoard(bool isLoadSubLevel);

    bool stageCleared_ = false;
};

}  // namespace cv
