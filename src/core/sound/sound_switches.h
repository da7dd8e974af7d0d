#pragma once

namespace cv {

// The player's three switches as sound and vibration read them. The settings save module provides them;
// until something is connected every switch is on (and SetSound is kept here for the run).
class SoundSwitches {
public:
    virtual ~SoundSwitches() = default;
    virtual bool IsMusicOn() const = 0;
    virtual bool IsSoundOn() const = 0;
    virtual bool IsVibrationOn() const = 0;
    // Stores the sound switch (the settings module saves it).
    virtual void SetSound(bool on) = 0;
};

// The switches of the running game; never null. Connect(nullptr) goes back to the all-on default.
SoundSwitches& CurrentSoundSwitches();
void ConnectSoundSwitches(SoundSwitches* switches);

}  // namespace cv
