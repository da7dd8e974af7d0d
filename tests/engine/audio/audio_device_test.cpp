/*
 * Checks the audio device in two settings: with SDL's dummy driver, where playing and fading
 * really run, and with a driver name SDL cannot open. The fixture writes short sine files into a
 * folder of its own, and the tests point the device at that folder. SDL reads SDL_AUDIODRIVER when
 * its audio starts, so a test sets it before it builds the device. Music fades move by the seconds
 * handed to Update, not by the clock, so their values can be checked exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/audio_device.h"

namespace cv {
namespace {

// A mono 16-bit sine, written as a WAV file.
void WriteSine(const std::filesystem::path& file, float seconds, float hertz) {
    const uint32_t rate = 22050;
    auto samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes as they lie in memory, which gives WAV's little-endian fields on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own field: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data header make 36. Two seconds are 44100 samples, so 88236 is written.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame: one channel of two bytes.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(12000 * std::sin(2 * 3.14159265 * hertz * i / rate))));
}

// GoogleTest builds a new fixture for each test when current_test_info() is already set, so the
// folder's initialiser can use the test's name.
struct AudioTest : ::testing::Test {
    // Tests may run in parallel processes: each gets its own folder.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        fmt::format("cindervale-audio-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                    getpid());
    void SetUp() override {
        std::filesystem::create_directories(folder / "sounds");
        WriteSine(folder / "sounds" / "beep.wav", 2, 440);
        WriteSine(folder / "sounds" / "home.wav", 1, 220);
        WriteSine(folder / "sounds" / "level.wav", 1, 330);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        // The variable belongs to the process and would otherwise reach the next test run in it.
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(AudioTest, PlaysEffectsOnChannelsAndSwitchesMusicWithAFade) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOptions options;
    // Two channels are enough to make the third effect below find none free.
    options.effectChannels = 2;
    AudioDevice audio(options);
    if (!audio.Opened()) GTEST_SKIP() << "this machine's SDL has no dummy sound driver";
    audio.SetAssetFolder(folder);

    const SoundClip& beep = audio.Effect("beep");
    ASSERT_NE(beep.chunk, nullptr);
    EXPECT_EQ(&audio.Effect("beep"), &beep);  // loaded once
    EXPECT_EQ(audio.PlayEffect(beep), 0);
    EXPECT_TRUE(audio.ChannelPlaying(0));
    EXPECT_EQ(audio.PlayEffect(beep, 0.5f), 1);
    EXPECT_EQ(audio.PlayEffect(beep), -1);  // every channel busy: dropped
    EXPECT_TRUE(audio.AnyEffectPlaying());
    audio.StopEffects();
    EXPECT_FALSE(audio.AnyEffectPlaying());

    // A missing clip is silence, not an error.
    const SoundClip& missing = audio.Effect("no-such-sound");
    EXPECT_EQ(missing.chunk, nullptr);
    audio.PlayEffect(0, missing);
    EXPECT_FALSE(audio.ChannelPlaying(0));

    const MusicClip& home = audio.Music("home");
    const MusicClip& level = audio.Music("level");
    ASSERT_NE(home.music, nullptr);
    audio.PlayMusic(home, true, 0.5f);
    // 0.25 of a 0.5 second fade gives 0.5.
    audio.Update(0.25f);
    EXPECT_NEAR(audio.MusicFade(), 0.5f, 1e-4);
    // Runs past the end of the fade in, so the switch starts from full volume.
    audio.Update(0.5f);
    audio.SwitchMusic(level, true, 0.5f);
    audio.Update(0.25f);
    EXPECT_EQ(audio.CurrentMusic(), &home);  // still fading out
    // 0.55 seconds in all, just past the fade out, so the clip has changed. The 0.5 seconds
    // further down then cover the whole fade in.
    audio.Update(0.3f);
    EXPECT_EQ(audio.CurrentMusic(), &level);
    EXPECT_TRUE(audio.MusicPlaying());
    audio.Update(0.5f);
    EXPECT_NEAR(audio.MusicFade(), 1, 1e-4);
    // Switching to the clip it holds does nothing, and a stop keeps the clip on the source.
    audio.SwitchMusic(level, true, 0.5f);
    EXPECT_NEAR(audio.MusicFade(), 1, 1e-4);
    audio.StopMusic(0.2f);
    audio.Update(0.25f);
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_EQ(audio.CurrentMusic(), &level);
    audio.ReleaseUnused();
    EXPECT_EQ(audio.CurrentMusic(), &level);
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentAndSafe) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice audio;
    EXPECT_FALSE(audio.Opened());
    audio.SetAssetFolder(folder);
    // The default channel count is reported even though no device opened.
    EXPECT_EQ(audio.EffectChannels(), 12);
    const SoundClip& beep = audio.Effect("beep");
    EXPECT_EQ(beep.chunk, nullptr);
    EXPECT_EQ(audio.PlayEffect(beep), 0);
    // A channel number far beyond the twelve must be tolerated too.
    audio.PlayEffect(99, beep);
    EXPECT_FALSE(audio.AnyEffectPlaying());
    audio.SetEffectVolume(0.3f);
    audio.SetEffectChannels(4);
    audio.StopEffects();
    // The music source still keeps its state, so the game's logic runs the same with or without sound.
    const MusicClip& home = audio.Music("home");
    audio.SwitchMusic(home, true, 0.5f);
    // One update longer than the fade must bring the new clip in at once.
    audio.Update(1);
    EXPECT_EQ(audio.CurrentMusic(), &home);
    audio.SetMusicVolume(0.5f);
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    audio.ReleaseUnused();
}

}  // namespace
}  // namespace cv
