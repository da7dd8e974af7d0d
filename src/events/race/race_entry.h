#pragma once
#include <string>

#include "core/sound/sound_sfx.h"
#include "engine/anim/tween.h"

namespace cv {

class Image;

// What every way into the race shares: the race is played online only, and its screens speak through the
// message window.

// True when the device is online; otherwise the message window says a connection is needed.
bool RaceOnline();
// Opens the message window and shows the text in it.
void ShowRaceMessage(std::string text);
void RaceSound(SoundSfx sound);
void RaceVibrate();
// A name as the race shows it: without the spaces around it.
std::string RaceTrimmed(const std::string& name);
// The player's name as the race shows it: the profile's, trimmed.
std::string RacePlayerName();
// Fades an image's own alpha; the image is the tween's target and owner.
Tween FadeImage(Image& image, float to, float seconds);

}  // namespace cv
