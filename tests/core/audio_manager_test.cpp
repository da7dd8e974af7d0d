/*
 * Runs the audio manager against a real sound device opened on SDL's dummy driver, with short
 * tones written to a temporary folder as its assets. SetUp prepares the files, the device and the
 * switches, and a test then calls Make, because the channel count and volume differ from test to
 * test. Time moves through world steps, which drive the delay gate and the music fades, while the
 * effects themselves play on the device. Results are read back from the manager, the device and
 * the number of live tweens. The tests at the end need no device: they cover vibration requests
 * and the switches' defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "core/sound/audio_manager.h"
#include "core/sound/sound_switches.h"
#include "core/sound/vibrator.h"
#include "core/util/utility_manager.h"

namespace cv {
namespace {

// Writes a mono 16-bit PCM WAV by hand: a 44-byte header, then the samples. One second gives 22050
// samples and 44100 data bytes. The integers go out in the host's byte order, so this relies on a
// little-endian machine, as WAV fields are little-endian.
void WriteTone(const std::filesystem::path& file, float seconds) {
    const uint32_t rate = 22050;
    auto samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and
    // 8 for the data header make 36, plus two bytes per sample.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: 22050 samples of two bytes are 44100. It must agree with the block size of
    // 2 and the 16 bits written next.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The angle is computed in floating point from the left, so dividing by the integer rate loses
    // nothing. Negative samples pass through int16_t first, because converting a negative double
    // straight to an unsigned type is undefined.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
}

// Switches a test can flip directly. SetSound writes the same flag, so a test can see that a call
// on the manager reached the connected switches.
struct Switches : SoundSwitches {
    bool music = true, sound = true, vibration = true;
    bool IsMusicOn() const override { return music; }
    bool IsSoundOn() const override { return sound; }
    bool IsVibrationOn() const override { return vibration; }
    void SetSound(bool on) override { sound = on; }
};

struct AudioManagerTest : ::testing::Test {
    // The test name and process id keep tests that run side by side in separate processes from
    // deleting each other's files.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        fmt::format("cindervale-sfx-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    Switches switches;
    std::unique_ptr<AudioDevice> device;
    World world;  // goes first, before the device and the switches it uses
    AudioManager* audio = nullptr;

    void SetUp() override {
        std::filesystem::create_directories(folder / "sounds");
        std::filesystem::create_directories(folder / "music");
        // Long enough to be still playing while a test looks.
        WriteTone(folder / "sounds" / "00_click.wav", 5);
        WriteTone(folder / "sounds" / "01_wood_collision.wav", 5);
        WriteTone(folder / "sounds" / "click.wav", 1);  // no number: not an effect clip
        WriteTone(folder / "music" / "home.wav", 3);
        WriteTone(folder / "music" / "gameplay.wav", 3);
        // Must be set before the device is built, since SDL picks its driver when audio is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = std::make_unique<AudioDevice>();
        // The skip leaves SetUp here and the test body does not run, but TearDown still does and
        // removes the folder.
        if (!device->Opened()) GTEST_SKIP() << "this machine's SDL has no dummy sound driver";
        device->SetAssetFolder(folder);
        SetRunningAudioDevice(device.get());
        ConnectSoundSwitches(&switches);
    }
    // The node is inactive while the fields are filled in, so the manager goes live with the
    // test's values and not its defaults. The step then gives it its first frame.
    void Make(int channels, float sfxVolume = 1) {
        Node& node = world.Root().AddChild("AudioManager");
        node.SetActive(false);
        audio = &node.Add<AudioManager>();
        audio->channels = channels;
        audio->sfxVolume = sfxVolume;
        node.SetActive(true);
        world.Step(0.016);
    }
    // Asks the device and not the manager, so a dropped effect cannot be counted as played.
    int Playing() const {
        int count = 0;
        for (int i = 0; i < device->EffectChannels(); ++i) count += device->ChannelPlaying(i) ? 1 : 0;
        return count;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        unsetenv("SDL_AUDIODRIVER");
    }
};

// The number in a file name picks the enumerator, so click.wav has no place although its name
// fits. An effect without a file gives null, which callers of ClipOf must expect.
TEST_F(AudioManagerTest, ClipsFollowTheTwoDigitNumbersAndTheInstanceIsPublished) {
    Make(12);
    EXPECT_EQ(AudioManager::Instance(), audio);
    ASSERT_NE(audio->ClipOf(SoundSfx::Click), nullptr);
    EXPECT_EQ(audio->ClipOf(SoundSfx::Click)->name, "00_click");
    EXPECT_EQ(audio->ClipOf(SoundSfx::WoodCollision)->name, "01_wood_collision");
    EXPECT_EQ(audio->ClipOf(SoundSfx::riseUp), nullptr);  // no file: silent
    EXPECT_EQ(audio->ClipOf(SoundSfx::None), nullptr);
    EXPECT_EQ(device->EffectChannels(), 12);
    EXPECT_EQ(SoundSfxName(SoundSfx::keyColllideLock), "keyColllideLock");
}

// With two channels, the first effect takes 0 and the second finds 0 busy and takes 1. A dropped
// effect leaves the index alone, so it still names the channel that last started something.
TEST_F(AudioManagerTest, BusyChannelsDropTheEffectAndTheSearchStartsAtTheChannelUsedLast) {
    Make(2);
    audio->PlaySfx(SoundSfx::Click);
    EXPECT_EQ(audio->ChannelIndex(), 0);
    audio->PlaySfx(SoundSfx::WoodCollision, 0.5f);
    EXPECT_EQ(audio->ChannelIndex(), 1);
    EXPECT_EQ(Playing(), 2);
    audio->PlaySfx(SoundSfx::Click);  // dropped
    EXPECT_EQ(audio->ChannelIndex(), 1);
    device->StopEffect(0);
    audio->PlaySfx(SoundSfx::Click);  // 1 is busy, wraps to 0
    EXPECT_EQ(audio->ChannelIndex(), 0);
    EXPECT_EQ(Playing(), 2);
}

TEST_F(AudioManagerTest, AnEffectPlaysAtTheVolumeItIsGivenWhateverTheInitialChannelVolume) {
    Make(4, 0.5f);
    audio->PlaySfx(SoundSfx::Click, 1);
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(device->EffectVolume(), 1.f);  // the channel plays at 1, not 1 x 0.5
}

// The delayed call closes the gate before or regardless of the sound switch, so a silent call
// still counts as the one that took the delay.
TEST_F(AudioManagerTest, SoundOffPlaysNothingButTheGateStillCloses) {
    Make(4);
    switches.sound = false;
    audio->PlaySfx(SoundSfx::Click);
    audio->PlaySfxHaveDelay(SoundSfx::Click, 0.2f);
    EXPECT_EQ(Playing(), 0);
    EXPECT_FALSE(audio->GateOpen());
}

TEST_F(AudioManagerTest, TwoDelayedCallsInsideTheDelayPlayOneSound) {
    Make(4);
    audio->PlaySfxHaveDelay(SoundSfx::WoodCollision, 0.2f);
    EXPECT_FALSE(audio->GateOpen());  // closed before the call returns
    EXPECT_EQ(Playing(), 1);
    for (int i = 0; i < 6; ++i) world.Step(1.0 / 60);  // 0.1 s
    audio->PlaySfxHaveDelay(SoundSfx::WoodCollision, 0.2f);
    EXPECT_EQ(Playing(), 1);
    // With the six steps before, 14 steps make about 0.233 s, just past the 0.2 s delay, so the
    // gate is open again. The next call brings the count to 2 because the first five-second tone
    // is still sounding.
    for (int i = 0; i < 8; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(audio->GateOpen());
    audio->PlaySfxHaveDelay(SoundSfx::WoodCollision, 0.2f);
    EXPECT_EQ(Playing(), 2);
}

// The wait that reopens the gate is a routine hosted by UtilityManager. Stopping it must open the
// gate after a step, long before the 5 s are over, or delayed effects would stay blocked.
TEST_F(AudioManagerTest, StoppingTheHostedRoutinesOpensTheGate) {
    Make(4);
    audio->PlaySfxHaveDelay(SoundSfx::Click, 5);
    EXPECT_EQ(UtilityManager::Instance()->HostedCount(), 1u);
    UtilityManager::Instance()->StopAllHosted();
    world.Step(0.016);
    EXPECT_TRUE(audio->GateOpen());
}

// Switching off lets the running tone go on, so one channel is still busy. It is switching on
// again that silences it.
TEST_F(AudioManagerTest, SetSoundTrueStopsEffectsAndFalseLetsThemEnd) {
    Make(4);
    audio->PlaySfx(SoundSfx::Click);
    audio->SetSound(false);
    EXPECT_FALSE(switches.sound);
    EXPECT_EQ(Playing(), 1);
    audio->SetSound(true);
    EXPECT_TRUE(switches.sound);
    EXPECT_EQ(Playing(), 0);
}

// True asks for the home clip and false for the play clip. The tween count stands for fades: a
// request for the clip already held, or one made with music off, must add none.
TEST_F(AudioManagerTest, MusicSwitchFadesOnceAndObeysTheSwitch) {
    Make(4);
    ASSERT_NE(audio->SourceClip(), nullptr);
    EXPECT_EQ(audio->SourceClip(), audio->HomeClip());
    audio->PlayBgm(true);
    EXPECT_TRUE(device->MusicPlaying());
    size_t before = world.Tweens().Count();
    audio->SwitchMusicTo(true);  // already holds it
    EXPECT_EQ(world.Tweens().Count(), before);

    switches.music = false;
    audio->SwitchMusicTo(false);
    EXPECT_EQ(world.Tweens().Count(), before);
    switches.music = true;

    audio->SwitchMusicTo(false);
    EXPECT_EQ(world.Tweens().Count(), before + 1);
    // 32 steps are about 0.53 s: the clip has been swapped by then and the volume is on its way
    // up, somewhere between 0.1 and 0.3.
    for (int i = 0; i < 32; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(audio->SourceClip(), audio->PlayClip());
    EXPECT_NEAR(device->MusicVolume(), 0.2f, 0.1f);  // fading back in
    // At 72 steps, 1.2 s in all, the fade is over and its tween is gone. That is why the count is
    // back at the starting value after a request for the clip already playing.
    for (int i = 0; i < 40; ++i) world.Step(1.0 / 60);
    EXPECT_NEAR(device->MusicVolume(), audio->bgmVolumePlay, 1e-4);
    audio->SwitchMusicTo(false);
    EXPECT_EQ(world.Tweens().Count(), before);
}

// The 70 steps let the fade to the play clip finish first. The theme song then replaces both the
// source and the home clip without a fade, so a later switch to home finds nothing to do. Clips
// are compared by address: the manager points at the device's own clip, which must outlive it.
TEST_F(AudioManagerTest, AThemeSongBecomesTheHomeClipAtOnce) {
    Make(4);
    audio->SwitchMusicTo(false);
    for (int i = 0; i < 70; ++i) world.Step(1.0 / 60);
    const MusicClip& song = device->MusicFromFile(folder / "sounds" / "click.wav");
    audio->SetRemoteBgTheme(song);
    EXPECT_EQ(audio->SourceClip(), &song);
    EXPECT_EQ(audio->HomeClip(), &song);
    EXPECT_TRUE(device->MusicPlaying());
    size_t before = world.Tweens().Count();
    audio->SwitchMusicTo(true);
    EXPECT_EQ(world.Tweens().Count(), before);
}

TEST(Vibrator, StrengthsSwitchAndCancel) {
    World world;
    Switches switches;
    ConnectSoundSwitches(&switches);
    Vibrator::Vibrate(VibrationStrength::Light);
    EXPECT_EQ(Vibrator::LastRequests().lastMilliseconds, 25);
    Vibrator::Vibrate(VibrationStrength::Strong);
    EXPECT_EQ(Vibrator::LastRequests().lastMilliseconds, 400);
    // A strength outside the enumeration falls back to 250 ms and still counts as a request.
    Vibrator::Vibrate(static_cast<VibrationStrength>(7));
    EXPECT_EQ(Vibrator::LastRequests().lastMilliseconds, 250);
    // Both overloads, by milliseconds and by strength, obey the switch, so the count stays at 3.
    // Cancel goes through even with vibration off and resets the last duration to 0.
    switches.vibration = false;
    Vibrator::Vibrate(int64_t{50});
    Vibrator::Vibrate(VibrationStrength::Normal);
    EXPECT_EQ(Vibrator::LastRequests().requests, 3);
    Vibrator::Cancel();
    EXPECT_EQ(Vibrator::LastRequests().cancels, 1);
    EXPECT_EQ(Vibrator::LastRequests().lastMilliseconds, 0);
}

// With no switches connected, the fallback answers yes to all three questions, so a world without
// settings is not silenced.
TEST(SoundSwitches, EverythingIsOnWithNothingConnected) {
    World world;
    EXPECT_TRUE(CurrentSoundSwitches().IsMusicOn());
    EXPECT_TRUE(CurrentSoundSwitches().IsSoundOn());
    EXPECT_TRUE(CurrentSoundSwitches().IsVibrationOn());
}

}  // namespace
}  // namespace cv
