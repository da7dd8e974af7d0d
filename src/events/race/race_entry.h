#pragma once
#include <string>

#include "core/sound/sound_sfx.h"

namespace cv {

// What every way into the race shares: the race is played online only, and its screens speak through the
// message window.

// True when the device is online; otherwise the message window says a connection is needed.
bool RaceOnline();
// Opens the message window and shows the text in it.
void ShowRaceMessage(std::string text);
void RaceSound(SoundSfx sound);
void RaceVibrate();
// The player's name as the race shows it: the profile's, without the spaces around it.
std::string RacePlayerName();

}  // namespace cv
