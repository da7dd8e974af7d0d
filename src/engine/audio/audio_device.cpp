/*
 * Plays effects and music through SDL_mixer and keeps its own record of clips, channels and fades,
 * so callers can make the same calls when no device opened. Clips are loaded on first request and
 * cached under a key, and the play methods take references to them. Effects go straight to a mixer
 * channel, while music runs through one state record whose fades advance only when Update is
 * called. The level sent to the mixer is a master volume times a channel's own volume or the fade
 * gain.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace cv {
namespace {

void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Scales 0..1 to the mixer's whole steps, where MIX_MAX_VOLUME is 128: 0.3 gives 38.4 and so 38.
// Input outside the range is clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

Mix_Chunk* ChunkOf(const SoundClip& clip) {
    return static_cast<Mix_Chunk*>(clip.chunk);
}
Mix_Music* StreamOf(const MusicClip& clip) {
    return static_cast<Mix_Music*>(clip.music);
}

}  // namespace

AudioDevice::AudioDevice(AudioOptions options) : options_(options) {
    // Opening may fail for many reasons (no card, a busy device, a server that is not running); all of
    // them mean the same thing to the player: no sound.
    // ALSA speaks on the console when it finds no card; the one line in the log says it all.
    snd_lib_error_set_handler(&QuietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("No sound: {}. The game runs silent.", SDL_GetError());
    } else {
        ownsSubsystem_ = true;
        if (Mix_OpenAudio(options_.frequency, MIX_DEFAULT_FORMAT, 2, options_.chunkSize) != 0) {
            spdlog::warn("No sound device: {}. The game runs silent.", Mix_GetError());
        } else {
            opened_ = true;
            Mix_Init(MIX_INIT_OGG);
        }
    }
    // Runs without a device too, so channels_ has entries and PlayEffect can still record and
    // return a channel.
    SetEffectChannels(options_.effectChannels);
}

AudioDevice::~AudioDevice() {
    // Clips are freed while the mixer is still open, and the subsystem goes last. In a silent run
    // they hold no mixer data, so nothing needs freeing. The subsystem has its own flag because it
    // can start even when the device then fails to open.
    if (opened_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, clip] : effects_)
            if (clip->chunk) Mix_FreeChunk(ChunkOf(*clip));
        for (auto& [name, clip] : musics_)
            if (clip->music) Mix_FreeMusic(StreamOf(*clip));
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetAssetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
}

std::filesystem::path AudioDevice::Find(std::string_view name) const {
    std::filesystem::path base = folder_ / "sounds" / std::string(name);
    // A name that already has an extension is taken as it is. Otherwise "click" tries click.ogg,
    // then click.wav; if neither exists the .ogg path is returned, so the loader has a file name
    // for its warning.
    if (base.has_extension()) return base;
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path candidate = base;
        candidate += extension;
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) return candidate;
    }
    return base.concat(".ogg");
}

SoundClip& AudioDevice::LoadEffect(const std::string& key, const std::filesystem::path& file) {
    auto& slot = effects_[key];
    if (slot) return *slot;
    // The clip is stored before anything can fail, so a bad file is warned about once and its
    // silent clip is reused. Holding it by unique_ptr keeps its address fixed when the map grows,
    // which callers and channels_ rely on.
    slot = std::make_unique<SoundClip>();
    slot->name = key;
    if (!opened_) return *slot;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        spdlog::warn("Sound {}: no file {}; it stays silent", key, file.string());
        return *slot;
    }
    slot->chunk = Mix_LoadWAV(file.string().c_str());
    if (!slot->chunk) spdlog::warn("Sound {}: cannot load {}: {}", key, file.string(), Mix_GetError());
    return *slot;
}

MusicClip& AudioDevice::LoadMusic(const std::string& key, const std::filesystem::path& file) {
    auto& slot = musics_[key];
    if (slot) return *slot;
    slot = std::make_unique<MusicClip>();
    slot->name = key;
    if (!opened_) return *slot;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        spdlog::warn("Music {}: no file {}; it stays silent", key, file.string());
        return *slot;
    }
    slot->music = Mix_LoadMUS(file.string().c_str());
    if (!slot->music) spdlog::warn("Music {}: cannot load {}: {}", key, file.string(), Mix_GetError());
    return *slot;
}

const SoundClip& AudioDevice::Effect(std::string_view name) {
    std::string key(name);
    if (auto found = effects_.find(key); found != effects_.end()) return *found->second;
    return LoadEffect(key, Find(name));
}

const MusicClip& AudioDevice::Music(std::string_view name) {
    std::string key(name);
    if (auto found = musics_.find(key); found != musics_.end()) return *found->second;
    return LoadMusic(key, Find(name));
}

const SoundClip& AudioDevice::EffectFromFile(const std::filesystem::path& file) {
    return LoadEffect(file.string(), file);
}

const MusicClip& AudioDevice::MusicFromFile(const std::filesystem::path& file) {
    return LoadMusic(file.string(), file);
}

void AudioDevice::ReleaseUnused() {
    for (auto it = effects_.begin(); it != effects_.end();) {
        const SoundClip* clip = it->second.get();
        bool inUse = false;
        for (int i = 0; i < EffectChannels(); ++i)
            if (channels_[static_cast<size_t>(i)].clip == clip && ChannelPlaying(i)) inUse = true;
        if (inUse) {
            ++it;
            continue;
        }
        // A finished channel still points at its last clip, so the pointer is cleared before the
        // clip is erased, or it would be left pointing at freed memory.
        for (Channel& channel : channels_)
            if (channel.clip == clip) channel.clip = nullptr;
        if (clip->chunk) Mix_FreeChunk(ChunkOf(*clip));
        it = effects_.erase(it);
    }
    for (auto it = musics_.begin(); it != musics_.end();) {
        const MusicClip* clip = it->second.get();
        if (clip == music_.clip || clip == music_.next) {
            ++it;
            continue;
        }
        if (clip->music) Mix_FreeMusic(StreamOf(*clip));
        it = musics_.erase(it);
    }
}

void AudioDevice::SetEffectChannels(int count) {
    count = std::max(count, 1);
    if (opened_) {
        // Shrinking halts the channels that go; the mixer does that itself.
        Mix_AllocateChannels(count);
    }
    channels_.resize(static_cast<size_t>(count));
    // Shrinking from 12 to 4 channels with channel 9 used last gives 3, which keeps the index
    // within channels_.
    lastChannel_ = std::min(lastChannel_, count - 1);
    for (int i = 0; i < count; ++i) ApplyChannelVolume(i);
}

void AudioDevice::ApplyChannelVolume(int channel) {
    if (!opened_) return;
    Mix_Volume(channel, MixerVolume(channels_[static_cast<size_t>(channel)].volume * effectVolume_));
}

void AudioDevice::PlayEffect(int channel, const SoundClip& clip, float volume) {
    if (channel < 0 || channel >= EffectChannels()) return;
    Channel& slot = channels_[static_cast<size_t>(channel)];
    slot.volume = volume;
    slot.clip = &clip;
    lastChannel_ = channel;
    if (!opened_ || !clip.chunk) return;
    ApplyChannelVolume(channel);
    if (Mix_PlayChannel(channel, ChunkOf(clip), 0) < 0)
        spdlog::debug("Sound {} not played: {}", clip.name, Mix_GetError());
}

int AudioDevice::PlayEffect(const SoundClip& clip, float volume) {
    int count = EffectChannels();
    for (int i = 0; i < count; ++i) {
        // The search starts at the channel used last and wraps: with 4 channels and 2 used last it
        // tries 2, 3, 0, 1. In a silent run no channel counts as playing, so the first one tried
        // is returned.
        int channel = (lastChannel_ + i) % count;
        if (!ChannelPlaying(channel)) {
            PlayEffect(channel, clip, volume);
            return channel;
        }
    }
    return -1;
}

bool AudioDevice::ChannelPlaying(int channel) const {
    if (!opened_ || channel < 0 || channel >= EffectChannels()) return false;
    return Mix_Playing(channel) != 0;
}

bool AudioDevice::AnyEffectPlaying() const {
    return opened_ && Mix_Playing(-1) > 0;
}

void AudioDevice::StopEffect(int channel) {
    // The range test matters because the mixer takes -1 to mean all channels.
    if (opened_ && channel >= 0 && channel < EffectChannels()) Mix_HaltChannel(channel);
}

void AudioDevice::StopEffects() {
    if (opened_) Mix_HaltChannel(-1);
}

void AudioDevice::SetEffectVolume(float volume) {
    effectVolume_ = std::clamp(volume, 0.f, 1.f);
    for (int i = 0; i < EffectChannels(); ++i) ApplyChannelVolume(i);
}

void AudioDevice::ApplyMusicVolume() {
    // A new setting in mid-fade keeps the fade's share: 0.8 at half gain is 0.4, or 51 of 128.
    if (opened_) Mix_VolumeMusic(MixerVolume(musicVolume_ * music_.gain));
}

void AudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    ApplyMusicVolume();
}

void AudioDevice::StartMusicNow(const MusicClip& clip, bool loop, float fadeInSeconds) {
    music_.clip = &clip;
    music_.loop = loop;
    music_.playing = true;
    music_.stopAtSilence = false;
    music_.gain = fadeInSeconds > 0 ? 0.f : 1.f;
    music_.gainTarget = 1;
    // A fade of 0.5 seconds gives a rate of 2 per second. A rate of 0 tells Update there is no
    // fade to run.
    music_.gainRate = fadeInSeconds > 0 ? 1 / fadeInSeconds : 0;
    ApplyMusicVolume();
    if (opened_ && clip.music && Mix_PlayMusic(StreamOf(clip), loop ? -1 : 1) != 0)
        spdlog::debug("Music {} not played: {}", clip.name, Mix_GetError());
}

void AudioDevice::PlayMusic(const MusicClip& clip, bool loop, float fadeInSeconds) {
    music_.next = nullptr;
    StartMusicNow(clip, loop, fadeInSeconds);
}

void AudioDevice::StopMusic(float fadeOutSeconds) {
    music_.next = nullptr;
    if (!music_.playing) return;
    if (fadeOutSeconds <= 0) {
        music_.playing = false;
        music_.gain = 1;
        music_.gainRate = 0;
        // The mixer halts before the gain of 1 is applied, or the clip could be heard at full
        // volume for a moment.
        if (opened_) Mix_HaltMusic();
        ApplyMusicVolume();
        return;
    }
    music_.gainTarget = 0;
    // The rate covers the full range, so a stop over 2 seconds that begins at gain 0.4 is silent
    // after 0.8 seconds.
    music_.gainRate = 1 / fadeOutSeconds;
    music_.stopAtSilence = true;
}

void AudioDevice::SwitchMusic(const MusicClip& clip, bool loop, float fadeSeconds) {
    // When another clip is already waiting, a request for the current one goes on: it takes the
    // waiting place, fades out and starts again.
    if (music_.clip == &clip && !music_.next) return;
    if (!music_.playing || fadeSeconds <= 0) {
        // Music is still playing here only when no fade was asked for, so the change is immediate;
        // from silence the new clip fades in.
        PlayMusic(clip, loop, music_.playing ? 0 : fadeSeconds);
        return;
    }
    // Fade the old one out first; Update starts the new one when the old is silent.
    music_.next = &clip;
    music_.nextLoop = loop;
    music_.nextFadeIn = fadeSeconds;
    music_.gainTarget = 0;
    music_.gainRate = 1 / fadeSeconds;
    music_.stopAtSilence = false;
}

// The closing check asks the mixer only about clips with a loaded stream; for a silent clip it
// would report nothing playing and clear the flag at once.
void AudioDevice::Update(float realSeconds) {
    if (music_.gainRate > 0 && music_.gain != music_.gainTarget) {
        float step = music_.gainRate * std::max(realSeconds, 0.f);
        // Clamping lands the gain exactly on the target, which the equality test below relies on.
        // At rate 2, a frame of 0.1 seconds moves it by 0.2.
        music_.gain = music_.gain < music_.gainTarget ? std::min(music_.gain + step, music_.gainTarget)
                                                      : std::max(music_.gain - step, music_.gainTarget);
        ApplyMusicVolume();
    }
    if (music_.gain == music_.gainTarget) {
        music_.gainRate = 0;
        if (music_.gain == 0 && music_.next) {
            const MusicClip* next = std::exchange(music_.next, nullptr);
            if (opened_) Mix_HaltMusic();
            StartMusicNow(*next, music_.nextLoop, music_.nextFadeIn);
        } else if (music_.gain == 0 && music_.stopAtSilence) {
            music_.playing = false;
            music_.stopAtSilence = false;
            music_.gain = 1;
            if (opened_) Mix_HaltMusic();
            ApplyMusicVolume();
        }
    }
    // A clip played once ends by itself.
    if (opened_ && music_.playing && !music_.next && music_.clip && music_.clip->music && !Mix_PlayingMusic())
        music_.playing = false;
}

}  // namespace cv
