#include "gameplay/flow/level_manager.h"

#include <fmt/format.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/game_constant.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/player_screw_challenge_data.h"
#include "core/scene/custom_scene_manager.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "engine/anim/routine.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/flow/daily_level.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/flow/level_catalogue.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "services/root/master_control.h"

namespace cv {

namespace {
constexpr LogTag kLog{"LevelManager"};
constexpr std::string_view kNormalReward = "Normal_Reward";
constexpr std::string_view kDefaultReward = "15,45,75";
// The daily level played when the day has no asset of its own.
constexpr int kDailyFallbackLayout = 95;
constexpr int kDailyFallbackTime = 180;

struct ManagerSlot {
    Ref<LevelManager> manager;
};

bool IsDailyChallenge() {
    GameManager* game = GameManager::Instance();
    return game && game->IsModeDailyChallenge();
}

// The pause before the congrats banner of a first stage: the last plate is seen to leave first.
Routine NextStageAfterPause(Ref<LevelManager> manager) {
    co_await Seconds(0.5);
    if (!manager) co_return;
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::CongratPopup, Action{[manager] {
                                    MessageSystem::TriggerEvent(MessageKey::Panel::ShowCongratsPanel, Action{[manager] {
                                                                    if (LevelManager* m = manager.TryGet())
                                                                        m->LoadNextStage();
                                                                }});
                                }});
}
}  // namespace

LevelManager* LevelManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<ManagerSlot>().manager.TryGet() : nullptr;
}

void LevelManager::OnCreated() {
    GetWorld().Statics<ManagerSlot>().manager = Ref<LevelManager>(this);
    // The board's holder reports a cleared stage here.
    BoardLinks::Of(GetWorld()).flow = this;
    if (levelsFolder.empty()) levelsFolder = Layouts::DataRoot() / "levels";
    if (!IsDailyChallenge()) playerLevelData = &DataPlayer::GetModule<PlayerLevelData>();
}

void LevelManager::OnDestroyed() {
    nextStage_.Stop();
    auto& slot = GetWorld().Statics<ManagerSlot>();
    if (slot.manager.TryGet() == this) slot.manager.Reset();
    BoardLinks& links = BoardLinks::Of(GetWorld());
    if (links.flow == this) links.flow = nullptr;
}

void LevelManager::OnStarted() {
    if (isTestScene) return;
    PlayerLevelData& levels = DataPlayer::GetModule<PlayerLevelData>();
    if (!IsDailyChallenge()) {
        int level = levels.GetLevelCurrent();
        if (Device::Prefs().GetInt(KeyUtils::PlayerPlayRandomLevel, 0) == 1) {
            // A shorter catalogue than the level cap draws from the levels it has.
            int count = LevelCatalogue::Current().GetMaxLevel();
            int top = count > 0 && count < GameConstant::maxLevel ? count : GameConstant::maxLevel;
            level = Device::Rand().Range(1, top + 1);
        }
        LevelType type = LevelCatalogue::Current().GetLevelType(level);
        DataPlayer::GetModule<PlayerScrewChallengeData>().SetCoinLevelReward(GetCoinNormalModeReward(type));
        LoadLevel(level, false);
    } else {
        const auto& date = FlowLinks::Current().dailyDatePlay;
        LoadLevelModeDailyChallenge(date ? date() : std::string());
    }
    if (levels.GetLevelCurrent() > 3)
        if (MasterControl* services = MasterControl::Instance()) services->TryShowCollapsibleFullContent();
}

int LevelManager::GetCoinNormalModeReward(LevelType type) {
    static constexpr int kDefaults[] = {15, 45, 75};
    size_t index = static_cast<size_t>(type);
    std::string text = Device::Prefs().GetString(kNormalReward, std::string(kDefaultReward));
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
        fields.push_back(text.substr(from, comma - from));
    fields.push_back(text.substr(from));
    if (fields.size() <= 2 || index >= fields.size()) return kDefaults[index];
    try {
        size_t used = 0;
        int value = std::stoi(fields[index], &used);
        // "45x" or "4.5" is no whole number: that type keeps its default.
        if (used == fields[index].size()) return value;
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): no number, like "45x", keeps the default
    }
    return kDefaults[index];
}

std::optional<LevelData> LevelManager::LoadLayout(const std::filesystem::path& folder, int id) const {
    if (id <= 0) return std::nullopt;
    auto layout = LoadLevelData(folder, fmt::format("Level_{}", id));
    if (!layout) return std::nullopt;
    // A layout the board cannot build counts as missing.
    if (auto problem = LayoutProblem(*layout, BoardCatalogues::Of(GetWorld()))) {
        kLog.Error("layout {} cannot be built: {}", id, *problem);
        return std::nullopt;
    }
    return layout;
}

LevelData LevelManager::FallbackLayout(int asked) const {
    kLog.Warn("Level {} is not existing!", asked);
    if (auto first = LoadLayout(levelsFolder, 1)) return *first;
    kLog.Error("layout 1 is missing too: the stage has an empty board");
    return LevelData{};
}

void LevelManager::ClearLevel() {
    FlowLinks& links = FlowLinks::Current();
    // A screw in travel ends first, so its completion can neither block the board's taps nor
    // override what follows.
    CallLink(links.cancelScrewTravel);
    GameplayController::IsCanClick() = true;
    // The clock of the old stage stands until the first tap of the new one.
    CallLink(links.clearCountdown);
    stageCleared_ = false;
    nextStage_.Stop();
    CallLink(links.clearUndo);
    if (Level* board = levelHolder.TryGet()) board->CleanLevel();
    // Between stages the art of the stage that has gone is released. The first stage of a scene loads
    // while the black of the change covers everything, so nothing counts as drawn: the scene manager
    // releases the old scene's pages once the new one shows.
    CustomSceneManager* scenes = CustomSceneManager::Find();
    if (scenes && scenes->Changing()) return;
    if (AssetStore* assets = AssetStore::Find()) assets->CollectUnused(0);
}

void LevelManager::BeginStage(const std::string& title, bool hasSeveralStages, bool isLastStage) {
    FlowLinks& links = FlowLinks::Current();
    CallLink(links.setUpLevelStartText, title, hasSeveralStages, isLastStage);
    CallLink(links.resetLevelProgress);
    CallLink(links.stopBoardRoutines);
}

void LevelManager::BuildBoard(bool isLoadSubLevel) {
    if (Level* board = levelHolder.TryGet()) {
        // Every loader sets the layout before it builds.
        board->SetLevelData(*levelData);  // NOLINT(bugprone-unchecked-optional-access)
        FlowLinks& links = FlowLinks::Current();
        if (links.initializeHolder)
            links.initializeHolder();
        else
            board->Initialize();
    }
    if (GameplayController* controller = GameplayController::instance()) controller->PlayLevel(isLoadSubLevel);
}

void LevelManager::LoadLevel(int index, bool isLoadSubLevel) {
    ClearLevel();
    levelIndex = index;
    // A number outside the catalogue is a one-stage normal level whose layout is missing.
    const LevelStat* stat = LevelCatalogue::Current().Find(index);
    levelStat = stat ? *stat : LevelStat{};

    FlowLinks& links = FlowLinks::Current();
    CallLink(links.setUpLevelStart, index, levelStat.GetLastStageType(), isLoadSubLevel);
    CallLink(links.resetLevelProgress);
    CallLink(links.stopBoardRoutines);

    if (!isLoadSubLevel) {
        levelType = LevelType::Normal;
        isSubLevel = false;
    }
    levelData = LoadLayout(levelsFolder, levelStat.GetIdStage(levelType));
    if (!levelData) {
        levelData = FallbackLayout(index);
        levelIndex = 1;
    }
    if (!isLoadSubLevel) sumShapeInLevel = static_cast<int>(levelData->shapeDatas.size());
    BuildBoard(isLoadSubLevel);
}

void LevelManager::LoadNextStage() {
    levelType = levelStat.GetLastStageType();
    LoadLevel(levelIndex, true);
    isSubLevel = true;
    // LoadLevel always leaves a layout, the fallback if no other.
    sumShapeInLevel += static_cast<int>(levelData->shapeDatas.size());  // NOLINT(bugprone-unchecked-optional-access)
}

void LevelManager::ReplayStage() {
    if (IsDailyChallenge()) {
        const auto& date = FlowLinks::Current().dailyDatePlay;
        LoadLevelModeDailyChallenge(date ? date() : std::string());
        return;
    }
    LoadLevel(levelIndex, isSubLevel);
}

void LevelManager::LoadLevelModeDailyChallenge(const std::string& dateTime) {
    ClearLevel();
    levelIndex = -1;
    challengeLevelIndex = DayOfMonthText(dateTime).value_or("");
    BeginStage(challengeLevelIndex, false, false);

    FlowLinks& links = FlowLinks::Current();
    int layoutId = kDailyFallbackLayout;
    if (auto daily = DataLevelDaiLyChallenge::Load(levelsFolder, dateTime)) {
        CallLink(links.setDailyTimePlay, daily->timePlay);
        layoutId = daily->IdLevel;
        timePlay = daily->timePlay;
    } else {
        timePlay = kDailyFallbackTime;
    }
    challengeLevel = layoutId;

    levelData = LoadLayout(levelsFolder, layoutId);
    if (!levelData) {
        levelData = FallbackLayout(-1);
        levelIndex = 1;
    }
    levelType = levelData->levelType;
    sumShapeInLevel = static_cast<int>(levelData->shapeDatas.size());
    BuildBoard(false);
}

void LevelManager::LoadBuilderLevel(const std::filesystem::path& pathFolder, int index) {
    ClearLevel();
    levelIndex = index;
    BeginStage(std::to_string(index), false, false);
    kLog.Warn("level folder: {}", pathFolder.string());
    levelData = LoadLayout(pathFolder, index);
    if (!levelData) {
        levelData = FallbackLayout(index);
        levelIndex = 1;
    }
    levelType = levelData->levelType;
    BuildBoard(false);
}

bool LevelManager::IsSingleState() const {
    return IsDailyChallenge() || isTestScene || !levelStat.HasSecondStage();
}

float LevelManager::GetDurationLevel(bool isStage2) const {
    if (IsDailyChallenge()) {
        const auto& recorded = FlowLinks::Current().dailyTimePlay;
        std::optional<int> seconds = recorded ? recorded() : std::nullopt;
        return static_cast<float>(seconds.value_or(timePlay));
    }
    if (isStage2) return 180;
    return levelStat.HasSecondStage() ? 90 : 120;
}

int LevelManager::GetSumShapeInLevel() const {
    kLog.Info("Shape : {}", sumShapeInLevel);
    return sumShapeInLevel;
}

void LevelManager::LevelCompleted() {
    // A plate that falls out after the time-out does not win the level, and that call is not spent:
    // a continue plays on and can still clear the stage.
    GameManager* game = GameManager::Instance();
    if (game && game->gameState == GameState::GameLose) return;
    // Once a stage is cleared it stays cleared until the next load: its clock stands, so it cannot
    // time out under the banner, and a second call cannot complete it again.
    if (stageCleared_) return;
    stageCleared_ = true;
    FlowLinks& links = FlowLinks::Current();
    CallLink(links.stopClock);

    // Every screw still on the board is collected, and the stage's screws (those removed included)
    // count for the screw quest.
    if (Level* board = levelHolder.TryGet()) {
        board->ShowAllScrewCollectInLevel();
        if (ScrewQuest* quest = BoardLinks::Of(GetWorld()).screwQuest)
            quest->UpdatePin(static_cast<int>(board->screws.size()));
    }

    if (!IsSingleState() && !isSubLevel) {
        // Held, so that a load during the pause (a replay, a retry) ends it: the old stage must not
        // lead on to the second one.
        if (UtilityManager* host = UtilityManager::Instance())
            nextStage_ = host->Host(NextStageAfterPause(Ref<LevelManager>(this)));
        return;
    }
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::CongratPopup, Action{[] {
                                    MessageSystem::TriggerEvent(
                                        MessageKey::Panel::ShowCongratsPanel, Action{[] {
                                            MessageSystem::TriggerEvent(
                                                MessageKey::Windows::ShowWindows, Placement::ResultPanel, Action{[] {
                                                    MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, true);
                                                }});
                                        }});
                                }});
    isSubLevel = false;
}

}  // namespace cv
