/*
 * Answers switch reads from the current World's statics: the connected SoundSwitches when there is
 * one, otherwise a fallback that stays on and remembers only the sound setting.
 */
#include "core/sound/sound_switches.h"

#include "engine/scene/world.h"

namespace cv {
namespace {

class DefaultSwitches final : public SoundSwitches {
public:
    bool IsMusicOn() const override { return true; }
    bool IsSoundOn() const override { return sound_; }
    bool IsVibrationOn() const override { return true; }
    void SetSound(bool on) override { sound_ = on; }

private:
    bool sound_ = true;
};

struct SwitchStatics {
    DefaultSwitches fallback;
    // Not owned: pass nullptr to ConnectSoundSwitches before destroying the object, or later reads
    // follow a dangling pointer.
    SoundSwitches* connected = nullptr;
};

}  // namespace

SoundSwitches& CurrentSoundSwitches() {
    auto& statics = World::Current().Statics<SwitchStatics>();
    return statics.connected ? *statics.connected : statics.fallback;
}

void ConnectSoundSwitches(SoundSwitches* switches) {
    World::Current().Statics<SwitchStatics>().connected = switches;
}

}  // namespace cv
