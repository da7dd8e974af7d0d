/*
 * Plays sound effects and background music through the running audio device, following the
 * player's sound and music switches. OnStarted calls Init, which fetches the device, fills the
 * effect table and loads the two music clips; with no device the play methods return without a
 * sound. Effects share a fixed set of channels, while music has one source whose current clip is
 * kept in sourceClip_. The manager publishes itself per world, and the free PlaySfx does nothing
 * when there is no manager.
 */
#include "core/sound/audio_manager.h"

#include <cctype>
#include <filesystem>

#include "core/sound/sound_switches.h"
#include "core/util/utility_manager.h"
#include "platform/log.h"

namespace cv {
namespace {

constexpr LogTag kLog{"audio"};

struct AudioStatics {
    Ref<AudioManager> instance;
};

// Clip N is the sounds/ file whose name starts with the two digits of N and an underscore.
std::array<std::string, kSoundSfxClips> EffectNames(const std::filesystem::path& folder) {
    // Directory order is unspecified, so when several names share a number the alphabetically
    // first one is kept, and the choice does not depend on that order.
    std::array<std::string, kSoundSfxClips> names;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty walk instead of
    // an exception, and every clip stays unnamed.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "sounds", error)) {
        std::string stem = entry.path().stem().string();
        if (stem.size() < 3 || !std::isdigit(static_cast<unsigned char>(stem[0])) ||
            !std::isdigit(static_cast<unsigned char>(stem[1])) || stem[2] != '_')
            continue;
        // "07_Name" gives 0 * 10 + 7 = 7. Both characters were checked as digits, so the index
        // cannot be negative and only the upper end needs a test.
        int index = (stem[0] - '0') * 10 + (stem[1] - '0');
        if (index >= kSoundSfxClips) continue;
        // One name per clip; .ogg and .wav of the same name are the same clip.
        if (names[static_cast<size_t>(index)].empty() || stem < names[static_cast<size_t>(index)])
            names[static_cast<size_t>(index)] = stem;
    }
    return names;
}

}  // namespace

std::string_view SoundSfxName(SoundSfx sfx) {
    // Indexed by the value of SoundSfx, so the order here must match the enum, and a new effect
    // needs its name at the same position.
    static constexpr std::string_view kNames[kSoundSfxClips] = {
        "Click",
        "WoodCollision",
        "FireWork",
        "Win",
        "ClickGetCoin",
        "CoinUpdate",
        "WoodHard",
        "CollectTarget",
        "ScrewOut",
        "Protome",
        "Woosh",
        "OpenGift",
        "ScrewIn",
        "Lose",
        "Warning",
        "Rewind",
        "Unscrew",
        "MoreTime",
        "ShapeCollect",
        "OpenPopup",
        "GiftFullProgress",
        "SpinWheel",
        "SpinShow",
        "PurchaseSuccessed",
        "WinStage",
        "Reward1",
        "Reward2",
        "DailyChallengeTut",
        "DailyChallengeCompleteProgress",
        "Bomb",
        "shapeCollideKey",
        "keyColllideLock",
        "actionFail",
        "eventWellDone",
        "jumpFail",
        "Prop_appear",
        "Jump",
        "Prop_ting",
        "waterSplash",
        "potionClink",
        "potionBreak",
        "potionPour",
        "bubbleBoil",
        "goalComplete",
        "paperFlip",
        "brewFail",
        "pumpkinBreak",
        "rewardAppear2",
        "rewardCollect2",
        "balloonPop",
        "riseUp",
    };
    int index = static_cast<int>(sfx);
    return index >= 0 && index < kSoundSfxClips ? kNames[index] : "None";
}

// Opens the gate when the routine ends, and also when it is stopped (a scene unload).
struct SfxGate {
    // A Ref, because the manager can be destroyed while the routine still waits; the destructor
    // then has nothing to open.
    Ref<AudioManager> owner;
    explicit SfxGate(Ref<AudioManager> manager) : owner(std::move(manager)) {
        if (AudioManager* m = owner.TryGet()) m->gateOpen_ = false;
    }
    ~SfxGate() {
        if (AudioManager* m = owner.TryGet()) m->gateOpen_ = true;
    }
    // Not copyable, since the first copy to be destroyed would open the gate while the routine
    // still waits.
    SfxGate(const SfxGate&) = delete;
    SfxGate& operator=(const SfxGate&) = delete;
};

namespace {

// The effect plays at once; the delay is how long the gate stays closed after it. The gate object
// lives in the routine's frame, so it is destroyed when the wait ends or the routine is dropped.
// With a delay of 0.3 s, a second request 0.2 s after the first is ignored and one after 0.4 s
// plays.
Routine DelayedSfx(Ref<AudioManager> manager, SoundSfx sfx, float delay) {
    SfxGate gate(manager);
    if (AudioManager* m = manager.TryGet()) m->PlaySfx(sfx, 1);
    co_await Seconds(delay);
}

}  // namespace

AudioManager* AudioManager::Instance() {
    // Uses TryCurrent so that a call made while no world is running gets null.
    World* world = World::TryCurrent();
    return world ? world->Statics<AudioStatics>().instance.TryGet() : nullptr;
}

void PlaySfx(SoundSfx sfx, float volume) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(sfx, volume);
}

void AudioManager::OnCreated() {
    GetWorld().Statics<AudioStatics>().instance = Ref<AudioManager>(this);
}

void AudioManager::OnStarted() {
    Init();
    SetSound(CurrentSoundSwitches().IsSoundOn());
}

void AudioManager::OnDestroyed() {
    volumeTween_.Kill();
    auto& statics = GetWorld().Statics<AudioStatics>();
    // Clears the entry only while it still points here, so a newer manager that has published
    // itself stays reachable.
    if (statics.instance == this) statics.instance.Reset();
}

void AudioManager::Init() {
    device_ = RunningAudioDevice();
    if (!device_) {
        kLog.Warn("no sound device in this run: the game stays silent");
        return;
    }
    device_->SetEffectChannels(channels);
    // sfxVolume is only the channels' volume before their first effect: every effect sets its channel's
    // volume to the one it is played with, so nothing scales it further.
    device_->SetEffectVolume(1);
    auto names = EffectNames(device_->AssetFolder());
    int missing = 0;
    for (int i = 0; i < kSoundSfxClips; ++i) {
        const std::string& name = names[static_cast<size_t>(i)];
        if (name.empty()) {
            ++missing;
            // A null entry keeps the table's numbering intact; PlaySfx finds it and plays nothing
            // for that effect.
            sfxClips_[static_cast<size_t>(i)] = nullptr;
            continue;
        }
        // The table keeps only the address of the device's clip, so the device's clips must stay
        // in place for as long as the manager uses them.
        sfxClips_[static_cast<size_t>(i)] = &device_->Effect(name);
    }
    if (missing > 0) kLog.Warn("{} of {} effects have no clip; they stay silent", missing, kSoundSfxClips);
    homeClip_ = &LoadMusic(bgmClip);
    playClip_ = &LoadMusic(bgmClipPlay);
    // The source holds the home clip, not playing, until someone starts it.
    sourceClip_ = homeClip_;
    device_->SetMusicVolume(bgmVolume);
}

const MusicClip& AudioManager::LoadMusic(const std::string& name) {
    const std::filesystem::path folder = device_->AssetFolder() / "music";
    // The .ogg file is tried first, so it wins when both kinds exist.
    for (const char* extension : {".ogg", ".wav"}) {
        std::error_code error;
        std::filesystem::path file = folder / (name + extension);
        if (std::filesystem::exists(file, error)) return device_->MusicFromFile(file);
    }
    kLog.Warn("music {} has no file in {}; it stays silent", name, folder.string());
    // Callers need a reference, so a missing file still yields a clip, made from the .ogg path.
    return device_->MusicFromFile(folder / (name + ".ogg"));
}

const SoundClip* AudioManager::ClipOf(SoundSfx sfx) const {
    int index = static_cast<int>(sfx);
    return index >= 0 && index < kSoundSfxClips ? sfxClips_[static_cast<size_t>(index)] : nullptr;
}

void AudioManager::PlaySfx(SoundSfx sfx, float volume) {
    if (!CurrentSoundSwitches().IsSoundOn() || !device_) return;
    const SoundClip* clip = ClipOf(sfx);
    const int count = device_->EffectChannels();
    for (int i = 0; i < count; ++i) {
        // The search starts at the channel used last and wraps around: with 4 channels and
        // channelIndex_ at 2 it tries 2, 3, 0, 1. With no channels the loop body never runs, so
        // there is no division by zero.
        int k = (channelIndex_ + i) % count;
        if (device_->ChannelPlaying(k)) continue;
        channelIndex_ = k;
        if (clip) device_->PlayEffect(k, *clip, volume);
        return;
    }
    // Every channel busy: the effect is dropped.
}

void AudioManager::PlaySfxHaveDelay(SoundSfx sfx, float timeDelay) {
    // One gate serves all effects: while it is closed, a delayed request for a different effect is
    // dropped too. Plain PlaySfx calls ignore it.
    if (!gateOpen_) return;
    UtilityManager* host = UtilityManager::Instance();
    if (!host) return;
    host->Host(DelayedSfx(Ref<AudioManager>(this), sfx, timeDelay));
}

void AudioManager::SwitchMusicTo(bool isBG) {
    if (!CurrentSoundSwitches().IsMusicOn() || !device_) return;
    const MusicClip* target = isBG ? homeClip_ : playClip_;
    const float targetVolume = isBG ? bgmVolume : bgmVolumePlay;
    // Asking for the clip that the source already holds changes nothing, so the music does not
    // start over.
    if (!target || target == sourceClip_) return;
    // An earlier volume fade must end first, or it would work against the new one.
    volumeTween_.Kill();
    AudioDevice* device = device_;
    volumeTween_ = TweenTo(
        this, [device] { return device->MusicVolume(); }, [device](float v) { device->SetMusicVolume(v); }, 0.2f, 0.5f);
    // The clip is swapped only when the volume has come down to 0.2, which softens the cut. The
    // new clip then rises to its own volume over another 0.5 s, so a whole switch takes about one
    // second.
    volumeTween_.OnComplete([this, target, targetVolume, device] {
        sourceClip_ = target;
        device->PlayMusic(*target, true);
        volumeTween_.Kill();
        volumeTween_ = TweenTo(
            this, [device] { return device->MusicVolume(); }, [device](float v) { device->SetMusicVolume(v); },
            targetVolume, 0.5f);
    });
}

void AudioManager::PlayBgm(bool isPlay) {
    // The music switch is not read here; the caller passes the player's setting as isPlay. False
    // stops the music but keeps sourceClip_, so a later true plays the same clip.
    if (!device_ || !sourceClip_) return;
    if (isPlay) {
        device_->PlayMusic(*sourceClip_, true);
    } else {
        device_->StopMusic();
    }
}

void AudioManager::SetRemoteBgTheme(const MusicClip& clip) {
    if (!device_) return;  // no music source
    // Only the address is kept, so the clip must outlive its use here. As the new home clip it is
    // also what SwitchMusicTo(true) returns to. It becomes the source's clip at once, whichever
    // clip was there, with no volume fade.
    homeClip_ = &clip;
    sourceClip_ = &clip;
    PlayBgm(CurrentSoundSwitches().IsMusicOn());
}

void AudioManager::SetSound(bool isOn) {
    CurrentSoundSwitches().SetSound(isOn);
    if (isOn && device_) device_->StopEffects();
}

}  // namespace cv
