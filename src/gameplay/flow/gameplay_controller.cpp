/*
 * Runs the start and the end of a stage. LevelManager calls PlayLevel at the end of every load; it
 * sets the state, picks a banner by mode and stage type, and on the level path gives that banner
 * an action that opens a booster tutorial when one is due. Unlock levels are parsed once in
 * OnCreated, while the unlocks themselves live in the preferences. The win and lose methods set
 * the final game state before they log and send messages.
 */
#include "gameplay/flow/gameplay_controller.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sound_sfx.h"
#include "core/windows/placement.h"
#include "engine/scene/world.h"
#include "gameplay/board/board_links.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/flow/level_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/fire_base_manager.h"
#include "services/remote/remote_config_value.h"

namespace cv {

namespace {
constexpr LogTag kLog{"GameplayController"};
constexpr std::string_view kNewBoosterUnlock = "New_Booster_Unlock";
constexpr std::string_view kDefaultUnlocks = "9,3,7,5";
// The boosters with an unlock level, in the order of the list.
constexpr BoosterType kUnlockOrder[] = {BoosterType::MoreTime, BoosterType::Unscrew, BoosterType::Undo,
                                        BoosterType::Replay};

struct ControllerSlot {
    Ref<GameplayController> controller;
};

// Without a GameManager the mode counts as "Normal".
std::string_view ModeName() {
    GameManager* game = GameManager::Instance();
    return game && game->IsModeDailyChallenge() ? "DailyChallenge" : "Normal";
}

void SetState(GameState state) {
    if (GameManager* game = GameManager::Instance()) game->gameState = state;
}

int CurrentLevel() {
    return DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
}
}  // namespace

GameplayController* GameplayController::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<ControllerSlot>().controller.TryGet() : nullptr;
}

bool& GameplayController::IsCanClick() {
    // The reference is to the flag in the world's BoardLinks, so assigning through it opens or
    // closes the gate for the board itself.
    return BoardLinks::Of(World::Current()).isCanClick;
}

std::vector<int> GameplayController::ParseUnlockLevels(std::string_view text) {
    try {
        std::vector<int> levels = FirebaseRemoteConfigValue::GetListIntValue(text);
        // A shorter list such as "9,3,7" falls through to the defaults without a warning, since
        // only unreadable text throws. A longer list is returned whole, but GetLevelUnlock reads
        // just its first four entries.
        if (levels.size() >= 4) return levels;
    } catch (const RemoteValueError& e) {
        kLog.Warn("the booster unlock levels \"{}\" are not a list of numbers ({}); using {}", text, e.what(),
                  kDefaultUnlocks);
    }
    return FirebaseRemoteConfigValue::GetListIntValue(kDefaultUnlocks);
}

std::string_view GameplayController::UnlockPreference(BoosterType boosterType) {
    switch (boosterType) {
        case BoosterType::MoreTime:
            return KeyUtils::UnlockMoreTime;
        case BoosterType::Unscrew:
            return KeyUtils::UnlockUnscrew;
        case BoosterType::Undo:
            return KeyUtils::UnlockUndo;
        case BoosterType::Replay:
            return KeyUtils::UnlockReplay;
        default:
            // An empty key marks a booster without an unlock preference; CheckUnlockBooster
            // reports it as locked.
            return {};
    }
}

void GameplayController::OnCreated() {
    GetWorld().Statics<ControllerSlot>().controller = Ref<GameplayController>(this);
    // The gate outlives a scene left while a screw travelled; a new level screen starts open.
    BoardLinks::Of(GetWorld()).isCanClick = true;
    playerLevelData = &DataPlayer::GetModule<PlayerLevelData>();
    playerInventoryData = &DataPlayer::GetModule<PlayerInventoryData>();
    Preferences& prefs = Device::Prefs();
    LevelUnlockBoosters = ParseUnlockLevels(prefs.GetString(kNewBoosterUnlock, std::string(kDefaultUnlocks)));
    // A booster whose tutorial level was passed is unlocked anyway, so a player who skipped ahead (or
    // whose unlock levels moved) never finds one locked behind them.
    int current = playerLevelData->GetLevelCurrent();
    for (BoosterType booster : kUnlockOrder)
        if (GetLevelUnlock(booster) < current) prefs.SetInt(UnlockPreference(booster), 1);
}

void GameplayController::OnStarted() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SwitchMusicTo(false);
}

void GameplayController::OnDestroyed() {
    auto& slot = GetWorld().Statics<ControllerSlot>();
    if (slot.controller.TryGet() == this) slot.controller.Reset();
}

int GameplayController::GetLevelUnlock(BoosterType boosterType) const {
    // Position links the two lists: Undo is third in kUnlockOrder, so it takes the third level, 7
    // by default. A booster outside the list gets 0.
    for (size_t i = 0; i < std::size(kUnlockOrder); ++i)
        if (kUnlockOrder[i] == boosterType && i < LevelUnlockBoosters.size()) return LevelUnlockBoosters[i];
    return 0;
}

bool GameplayController::CheckUnlockBooster(BoosterType boosterType) const {
    std::string_view key = UnlockPreference(boosterType);
    return !key.empty() && Device::Prefs().GetInt(key, 0) == 1;
}

void GameplayController::PlayLevel(bool isLoadSubLevel) {
    SetState(GameState::Prepare);
    // Fixed at the start of the stage: the tutorials compare it with the unlock levels, and
    // LogLevelEnd reports it.
    levelID = CurrentLevel();
    // A second stage belongs to a level whose start is already logged, so it is not logged again.
    if (!isLoadSubLevel)
        if (FireBaseManager* analytics = FireBaseManager::Instance()) analytics->LogLevelStart(levelID, ModeName());

    GameManager* game = GameManager::Instance();
    if (game && game->IsModeDailyChallenge()) {
        // The empty action means no booster tutorial follows the banner in the daily challenge.
        MessageSystem::TriggerEvent(MessageKey::Panel::ShowWarningPanel, Action{});
        return;
    }
    // The banner's action may run after this controller is gone, so it captures a Ref and checks
    // it.
    Ref<GameplayController> self(this);
    LevelManager* levels = LevelManager::Instance();
    // LoadNextStage sets levelType before it loads, so this sees the type of the stage now
    // starting. The first stage of a path level is loaded as Normal and takes the start banner
    // below.
    if (levels && levels->levelType != LevelType::Normal) {
        // A hard stage starts without undo; the first move's snapshot makes it usable again.
        CallLink(FlowLinks::Current().setUsableBooster, BoosterType::Undo, false);
        MessageSystem::TriggerEvent(MessageKey::Panel::ShowWarningPanel, Action{[self] {
                                        if (GameplayController* c = self.TryGet()) c->ShowReplayTut();
                                    }});
        return;
    }
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowStartPanel, Action{[self] {
                                    if (GameplayController* c = self.TryGet()) c->ShowBoosterTutorial();
                                }});
}

void GameplayController::OpenBoosterTutorial(BoosterType boosterType) {
    MessageSystem::TriggerEvent(
        MessageKey::Windows::ShowWindows, Placement::TutorialBoosterPopup,
        Action{[boosterType] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowTutorialBooster, boosterType); }});
    IsTutBooster = true;
}

void GameplayController::ShowBoosterTutorial() {
    // Unscrew comes first, then MoreTime, then Undo: the first whose level this is.
    for (BoosterType booster : {BoosterType::Unscrew, BoosterType::MoreTime, BoosterType::Undo}) {
        // The first booster whose unlock level matches ends the search, even when it is already
        // unlocked, so two boosters sharing a level never open two tutorials.
        if (levelID != GetLevelUnlock(booster)) continue;
        if (CheckUnlockBooster(booster)) return;
        OpenBoosterTutorial(booster);
        return;
    }
    IsTutBooster = false;
}

void GameplayController::ShowReplayTut() {
    // PlayLevel reaches this only through the warning banner, so the Replay tutorial belongs to
    // stages that are not Normal.
    if (levelID == GetLevelUnlock(BoosterType::Replay) && !CheckUnlockBooster(BoosterType::Replay))
        OpenBoosterTutorial(BoosterType::Replay);
}

void GameplayController::LogLevelEnd(bool isWin, std::string_view reason) const {
    if (FireBaseManager* analytics = FireBaseManager::Instance())
        analytics->LogLevelEnd(ModeName(), levelID, isWin, reason);
}

void GameplayController::GameWin() {
    SetState(GameState::GameWin);
    if (GameManager* game = GameManager::Instance()) {
        game->IsHaveNewLevel = true;
        game->AddPlayCount();
    }
    FlowLinks& links = FlowLinks::Current();
    CallLink(links.clearUndo);
    CallLink(links.updateFinishLevel);
    LogLevelEnd(true, "");
    MessageSystem::TriggerEvent(MessageKey::GameConsole::EnableCanvasRaycast, false);
    Preferences& prefs = Device::Prefs();
    PlayerLevelData& levels = DataPlayer::GetModule<PlayerLevelData>();
    // Progress grows by 20 per win until the first gift is taken, and by 10 after that.
    levels.AddLevelPassProgress(prefs.GetInt(KeyUtils::PlayerTakeFirstGift, 0) == 1 ? 10 : 20);
    // A random level is a replay of the road, never a step along it.
    if (prefs.GetInt(KeyUtils::PlayerPlayRandomLevel, 0) != 1) levels.AddLevelCompleted();
}

void GameplayController::GameWinDailyChallenge() {
    SetState(GameState::GameWin);
    if (GameManager* game = GameManager::Instance()) {
        game->IsHaveNewLevel = true;
        game->AddPlayCount();
    }
    FlowLinks& links = FlowLinks::Current();
    CallLink(links.clearUndo);
    // Both links are checked here instead of using CallLink, whose argument would be evaluated
    // first: calling an empty dailyDatePlay throws. Unlike GameWin, this win leaves the level path
    // untouched.
    if (links.setWinDaily && links.dailyDatePlay) links.setWinDaily(links.dailyDatePlay());
    LogLevelEnd(true, "");
    MessageSystem::TriggerEvent(MessageKey::GameConsole::EnableCanvasRaycast, false);
}

void GameplayController::GameLose() {
    PlaySfx(SoundSfx::Lose);
    // LevelManager::LevelCompleted returns early in this state, so a plate falling after the
    // time-out cannot win. The undo history is not cleared here, unlike on a win.
    SetState(GameState::GameLose);
    if (GameManager* game = GameManager::Instance()) game->AddPlayCount();
    LogLevelEnd(false, "time_out");
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::LosePopup,
                                Action{[] { MessageSystem::TriggerEvent(MessageKey::Panel::ShowLose); }});
}

}  // namespace cv
