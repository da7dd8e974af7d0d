/*
 * Turns bus messages about play into (value, kind) steps on onUpdate, and keeps the day's record
 * of replayed levels that decides whether a win counts as a first try. OnUseReplay adds to that
 * record and HandleWin reads it, both through GetLevelWinInDay, which loads the record at need and
 * renews it when the day has changed. The instance is held in the world's statics, so a lookup
 * depends on the current world. Listening starts in OnCreated, and OnDestroyed has to undo the
 * same list of messages.
 */
#include "quests/daily/mission_task_manager.h"

#include <nlohmann/json.hpp>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/world.h"
#include "gameplay/board/board_enums.h"
#include "gameplay/flow/level_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"MissionTaskManager"};

struct MissionStatics {
    Ref<MissionTaskManager> instance;
};

// Local time cut to midnight, so that subtracting a stored day compares calendar days and not
// hours.
LocalTime Today() {
    return LocalTime{date::floor<date::days>(Device::Time().LocalNow())};
}

// The level being played, else the player's current one (a result heard with no level scene).
int CurrentLevel() {
    if (LevelManager* levels = LevelManager::Instance()) return levels->LevelIndex();
    return DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
}

}  // namespace

// Null when there is no current world, or when no live manager has been registered in it.
MissionTaskManager* MissionTaskManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<MissionStatics>().instance.TryGet() : nullptr;
}

void MissionTaskManager::OnCreated() {
    MissionStatics& statics = GetWorld().Statics<MissionStatics>();
    // The first live manager keeps the slot and a later one does not replace it, which is why
    // OnDestroyed clears the slot only if it holds this very object.
    if (!statics.instance.TryGet()) statics.instance = Ref<MissionTaskManager>(this);
    MessageSystem::StartListening(MessageKey::Panel::ShowResult, this, &MissionTaskManager::HandleWin);
    MessageSystem::StartListening(MessageKey::Booster::UseBooster, this, &MissionTaskManager::OnUseBooster);
    MessageSystem::StartListening(MessageKey::Booster::UseReplay, this, &MissionTaskManager::OnUseReplay);
    MessageSystem::StartListening(MessageKey::Spin::UseSpin, this, &MissionTaskManager::OnUseSpin);
    MessageSystem::StartListening(MessageKey::SkyRace::EndRace, this, &MissionTaskManager::OnEndRace);
}

void MissionTaskManager::OnDestroyed() {
    MessageSystem::StopListening(MessageKey::Panel::ShowResult, this, &MissionTaskManager::HandleWin);
    MessageSystem::StopListening(MessageKey::Booster::UseBooster, this, &MissionTaskManager::OnUseBooster);
    MessageSystem::StopListening(MessageKey::Booster::UseReplay, this, &MissionTaskManager::OnUseReplay);
    MessageSystem::StopListening(MessageKey::Spin::UseSpin, this, &MissionTaskManager::OnUseSpin);
    MessageSystem::StopListening(MessageKey::SkyRace::EndRace, this, &MissionTaskManager::OnEndRace);
    MissionStatics& statics = GetWorld().Statics<MissionStatics>();
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void MissionTaskManager::UpdateTask(int value, TaskName name) {
    onUpdate.Emit(value, name);
}

// One win can send two steps: a Hard level won in normal mode and not replayed today gives
// FirstTryWinXLevel, then PassLevelHard. A daily challenge win gives PassDailyChallenge alone, and
// a win in another mode gives nothing.
void MissionTaskManager::HandleWin(bool isWin) {
    if (!isWin) return;
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (game->IsModeDailyChallenge()) {
        UpdateTask(1, TaskName::PassDailyChallenge);
        return;
    }
    if (!game->IsModeNormal()) return;
    if (!GetLevelWinInDay().levelReplay.contains(CurrentLevel())) UpdateTask(1, TaskName::FirstTryWinXLevel);
    LevelManager* levels = LevelManager::Instance();
    // The first-try step above can do without a level manager, since CurrentLevel falls back to
    // the saved level; the level's type can't, so the win then sends no PassLevel step.
    if (!levels) return;
    switch (levels->GetCurLevelTypeInModeNormal()) {
        case LevelType::Normal:
            UpdateTask(1, TaskName::PassLevelNormal);
            break;
        case LevelType::Hard:
            UpdateTask(1, TaskName::PassLevelHard);
            break;
        case LevelType::SuperHard:
            UpdateTask(1, TaskName::PassLevelSuperHard);
            break;
    }
}

void MissionTaskManager::OnUseBooster() {
    UpdateTask(1, TaskName::UseBooster);
}

void MissionTaskManager::OnUseReplay() {
    GameManager* game = GameManager::Instance();
    // Noted in normal mode only, the one mode in which HandleWin consults the record. Replaying
    // the same level again changes nothing, as the levels form a set.
    if (game && game->IsModeNormal()) GetLevelWinInDay().AddLevelReplay(CurrentLevel());
}

void MissionTaskManager::OnUseSpin() {
    UpdateTask(1, TaskName::Spin);
}

// Places count from zero: 0 sends both RaceTop3 and RaceTop1, 2 sends RaceTop3 alone, and 3 sends
// nothing.
void MissionTaskManager::OnEndRace(int place) {
    if (place > 2) return;
    UpdateTask(1, TaskName::RaceTop3);
    if (place == 0) UpdateTask(1, TaskName::RaceTop1);
}

// Use the returned reference at once: the first call after midnight puts a fresh record in its
// place, and levels read earlier no longer apply.
LevelStatInDay& MissionTaskManager::GetLevelWinInDay() {
    Preferences& prefs = Device::Prefs();
    if (!levelStatInDay) {
        std::string text = prefs.GetString(LevelStatInDay::kKey, "");
        if (!text.empty()) {
            try {
                auto json = nlohmann::json::parse(text);
                LevelStatInDay stored;
                stored.day = json.at("day").get<std::string>();
                levelStatInDay = std::move(stored);
            } catch (const std::exception& e) {
                // levelStatInDay is still empty here, so the check below makes a new record and
                // overwrites the unreadable text.
                kLog.Warn("{} holds no day ({}): today starts afresh", LevelStatInDay::kKey, e.what());
            }
        }
    }
    const LocalTime today = Today();
    std::optional<LocalTime> day = levelStatInDay ? PrefInfo::ParseDate(levelStatInDay->day) : std::nullopt;
    // A record of the 4th read on the 5th differs by one day and is replaced; one of the same day
    // differs by zero and is kept. So is one dated later than today, as after the clock is set
    // back, because the difference is negative.
    if (!day || today - *day >= date::days{1}) {
        LevelStatInDay fresh;
        fresh.day = PrefInfo::FormatDate(today);
        levelStatInDay = std::move(fresh);
        prefs.SetString(LevelStatInDay::kKey, nlohmann::json{{"day", levelStatInDay->day}}.dump());
    }
    return *levelStatInDay;
}

}  // namespace cv
