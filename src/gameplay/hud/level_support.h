#pragma once
#include <string>

#include "core/sound/sound_sfx.h"
#include "engine/anim/routine.h"

namespace cv {

class Component;

// The small steps every level screen takes: a sound when the sound manager is there, a timed routine on
// the host that outlives windows (or on the asking component when there is no host), an analytics event
// when the service is there.
void PlayLevelSfx(SoundSfx sfx, float volume = 1);
RoutineHandle HostRoutine(Component& fallback, Routine routine);
void LogLevelEvent(const std::string& name);
void LogLevelEnd(int level, bool won, std::string_view reason);
// Whether the level's events are logged: the first thirty levels and every fiftieth.
bool IsLoggedLevel(int level);
// "{prefix}{level:03}_{stage}", as Normal_Level_007_1.
std::string LevelEventName(std::string_view prefix, int level, int stage);

}  // namespace cv
