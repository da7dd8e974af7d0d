/*
 * Small helpers that pass sounds, routines and analytics events on to their services, with a
 * fallback or a quiet return where a manager is missing.
 */
#include "gameplay/hud/level_support.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/util/utility_manager.h"
#include "engine/scene/component.h"
#include "services/fire_base_manager.h"

namespace cv {

void PlayLevelSfx(SoundSfx sfx, float volume) {
    PlaySfx(sfx, volume);
}

RoutineHandle HostRoutine(Component& fallback, Routine routine) {
    // On the fallback path the routine is started on the asking component itself.
    if (UtilityManager* host = UtilityManager::Instance()) return host->Host(std::move(routine));
    return fallback.Start(std::move(routine));
}

void LogLevelEvent(const std::string& name) {
    Device::LogEvent(name);
}

void LogLevelEnd(int level, bool won, std::string_view reason) {
    FireBaseManager* analytics = FireBaseManager::Find();
    GameManager* game = GameManager::Instance();
    if (!analytics) return;
    GameMode mode = game ? game->gameMode : GameMode::Normal;
    analytics->LogLevelEnd(boost::describe::enum_to_string(mode, "Normal"), level, won, reason);
}

bool IsLoggedLevel(int level) {
    // Levels 30, 50 and 100 are logged, 31 and 49 are not.
    return level <= 30 || level % 50 == 0;
}

// Three digits are a minimum width: level 7 becomes 007, while level 1200 keeps its four digits.
std::string LevelEventName(std::string_view prefix, int level, int stage) {
    return fmt::format("{}{:03}_{}", prefix, level, stage);
}

}  // namespace cv
