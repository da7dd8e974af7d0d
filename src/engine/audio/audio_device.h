#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/world.h"

namespace cv {

// A loaded effect or music clip. Owned by the AudioDevice; a clip that failed to load (or any clip while
// the game runs silent) still exists, so callers keep their table of clips and simply hear nothing.
struct SoundClip {
    std::string name;
    void* chunk = nullptr;  // the mixer's sample data; null when silent
};
struct MusicClip {
    std::string name;
    void* music = nullptr;  // the mixer's stream; null when silent
};

struct AudioOptions {
    int effectChannels = 12;
    int frequency = 44100;
    int chunkSize = 1024;
};

// The one owner of the sound device: effect channels and one music source. Every mixer call of the game
// goes through here. Without a device (none present, or SDL_AUDIODRIVER=dummy on a machine where that
// fails) it logs one line at opening and every call afterwards does nothing, so the game runs silent.
class AudioDevice {
public:
    explicit AudioDevice(AudioOptions options = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when a device was opened; false means silent.
    bool Opened() const { return opened_; }

    // Clips are looked up by name in this folder's sounds/ ("click" finds sounds/click.ogg, or .wav).
    void SetAssetFolder(std::filesystem::path folder);
    const std::filesystem::path& AssetFolder() const { return folder_; }

    // Loaded once per name and kept until the device closes. A missing or damaged file is one warning;
    // the returned clip then plays as silence.
    const SoundClip& Effect(std::string_view name);
    const MusicClip& Music(std::string_view name);
    // Loads a file by path, for tools and tests that keep sounds elsewhere.
    const SoundClip& EffectFromFile(const std::filesystem::path& file);
    const MusicClip& MusicFromFile(const std::filesystem::path& file);
    // Lets go of every effect not playing and every music clip not held by the music source.
    void ReleaseUnused();

    // Effects.
    void SetEffectChannels(int count);
    int EffectChannels() const { return static_cast<int>(channels_.size()); }
    // Plays on that channel, replacing what it played; volume 0..1 is multiplied by the master volume.
    void PlayEffect(int channel, const SoundClip& clip, float volume = 1);
    // Plays on the first free channel after the one used last; returns it, or -1 when all are busy
    // (the effect is dropped, as a busy set of channels should).
    int PlayEffect(const SoundClip& clip, float volume = 1);
    bool ChannelPlaying(int channel) const;
    bool AnyEffectPlaying() const;
    void StopEffect(int channel);
    void StopEffects();
    void SetEffectVolume(float volume);
    float EffectVolume() const { return effectVolume_; }

    // Music: one source that holds one clip at a time. Fades are run by Update.
    void PlayMusic(const MusicClip& clip, bool loop = true, float fadeInSeconds = 0);
    // Fades the source out and stops it; the clip stays on the source.
    void StopMusic(float fadeOutSeconds = 0);
    // Fades the current clip out, then plays this one with a fade in. Nothing happens when the source
    // already holds it, playing or not.
    void SwitchMusic(const MusicClip& clip, bool loop = true, float fadeSeconds = 0.5f);
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    // The clip the source held last (it stays after a stop).
    const MusicClip* CurrentMusic() const { return music_.clip; }
    bool MusicPlaying() const { return music_.playing; }
    // The fade's share of the music volume now, 0..1.
    float MusicFade() const { return music_.gain; }

    // Advances fades; the app calls it once a frame with real seconds.
    void Update(float realSeconds);

private:
    struct Channel {
        float volume = 1;
        const SoundClip* clip = nullptr;
    };
    struct MusicState {
        const MusicClip* clip = nullptr;
        const MusicClip* next = nullptr;  // waiting for the fade out to end
        bool loop = true;
        bool nextLoop = true;
        bool playing = false;
        float gain = 1;
        float gainTarget = 1;
        float gainRate = 0;  // per second
        float nextFadeIn = 0;
        bool stopAtSilence = false;
    };

    void ApplyChannelVolume(int channel);
    void ApplyMusicVolume();
    void StartMusicNow(const MusicClip& clip, bool loop, float fadeInSeconds);
    SoundClip& LoadEffect(const std::string& key, const std::filesystem::path& file);
    MusicClip& LoadMusic(const std::string& key, const std::filesystem::path& file);
    std::filesystem::path Find(std::string_view name) const;

    AudioOptions options_;
    bool opened_ = false;
    bool ownsSubsystem_ = false;
    std::filesystem::path folder_;
    std::unordered_map<std::string, std::unique_ptr<SoundClip>> effects_;
    std::unordered_map<std::string, std::unique_ptr<MusicClip>> musics_;
    std::vector<Channel> channels_;
    int lastChannel_ = 0;
    float effectVolume_ = 1;
    float musicVolume_ = 1;
    MusicState music_;
};

// The device of the running game, kept in the world's per-run state: the App sets it for its run, tests
// set their own. Null when nobody has set one.
struct RunningAudio {
    AudioDevice* device = nullptr;
};
inline AudioDevice* RunningAudioDevice() {
    World* world = World::TryCurrent();
    return world ? world->Statics<RunningAudio>().device : nullptr;
}
inline void SetRunningAudioDevice(AudioDevice* device) {
    World::Current().Statics<RunningAudio>().device = device;
}

}  // namespace cv
