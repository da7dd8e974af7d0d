#pragma once
#include <array>
#include <string>

#include "core/sound/sound_sfx.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace cv {

// The game's music and sound effects over the running AudioDevice, obeying the player's switches.
// One lives in the main scene; it publishes itself when created. Effects are played by SoundSfx on the
// first free one of `channels` channels, starting the search at the channel used last; music is one
// looping source that switches between the home and the gameplay clip with a short volume fade.
class AudioManager : public Component {
public:
    static AudioManager* Instance();

    // Editor data.
    std::string bgmClip = "home";  // home music; a theme's song replaces it
    float bgmVolume = 0.7f;
    std::string bgmClipPlay = "gameplay";
    float bgmVolumePlay = 0.6f;
    float sfxVolume = 1;  // the channels' volume until their first effect, which sets its own
    int channels = 12;

    // Plays on a free channel; dropped when every channel is busy or the sound switch is off.
    void PlaySfx(SoundSfx sfx, float volume = 1);
    // Plays at volume 1 unless the gate is closed, then keeps it closed for timeDelay seconds of game
    // time (the gate closes even when the sound switch is off). Stopping the hosted routine (a scene
    // unload) opens it again.
    void PlaySfxHaveDelay(SoundSfx sfx, float timeDelay);
    // true: the home clip; false: the gameplay clip. Nothing when the music switch is off or the source
    // already holds that clip.
    void SwitchMusicTo(bool isBG);
    // Starts or stops the music source with whichever clip it holds.
    void PlayBgm(bool isPlay);
    // A theme's song: it becomes the home clip and the source's clip at once.
    void SetRemoteBgTheme(const MusicClip& clip);
    // Stores the sound switch; true also stops every effect that is playing.
    void SetSound(bool isOn);
    // Builds the channels and the music source.
    void Init();

    // What the manager holds, for tests and tools.
    int ChannelIndex() const { return channelIndex_; }
    bool GateOpen() const { return gateOpen_; }
    const SoundClip* ClipOf(SoundSfx sfx) const;
    const MusicClip* SourceClip() const { return sourceClip_; }
    const MusicClip* HomeClip() const { return homeClip_; }
    const MusicClip* PlayClip() const { return playClip_; }

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    friend struct SfxGate;
    const MusicClip& LoadMusic(const std::string& name);

    AudioDevice* device_ = nullptr;
    std::array<const SoundClip*, kSoundSfxClips> sfxClips_{};
    const MusicClip* homeClip_ = nullptr;
    const MusicClip* playClip_ = nullptr;
    const MusicClip* sourceClip_ = nullptr;
    Tween volumeTween_;
    int channelIndex_ = 0;
    bool gateOpen_ = true;
};

// Plays an effect on the running game's AudioManager; nothing when there is none (a test without sound).
void PlaySfx(SoundSfx sfx, float volume = 1);

}  // namespace cv
