#pragma once
#include <string>
#include <vector>

namespace cv::bake {

constexpr int kSampleRate = 44100;

// Effects sit at one loudness and tunes at a quieter one, so no sound needs its own volume in the game. An effect
// is heard at its loudest moment, so it is levelled by its loudest tenth of a second: over the whole length, a short
// knock would come out far softer than a chime with a long ring. A tune is levelled over its whole length.
constexpr double kEffectLoudnessDb = -14.0;
constexpr double kEffectWindowSeconds = 0.1;
constexpr double kMusicLoudnessDb = -22.0;
constexpr double kPeakLimitDb = -1.0;

// The words of a sound recipe: sox synth and effect arguments, '#' starting a comment.
std::vector<std::string> ReadRecipe(const std::string& path);

// Scales the samples so that their RMS level is `targetDb` (dBFS), or less when the loudest sample would pass
// `peakDb`. With a window, the level is that of the loudest `windowSamples` in a row (the whole sound when it is
// shorter); without one, of all the samples. Silence is left alone.
void NormaliseLoudness(std::vector<float>& samples, double targetDb, double peakDb, std::size_t windowSamples = 0);

// Folds everything past `loopFrames` back onto the start, so the ring of the last notes plays over the first ones
// and the tune loops with no click or gap. Returns exactly `loopFrames` frames.
std::vector<float> FoldTail(const std::vector<float>& samples, int channels, std::size_t loopFrames);

// A recipe to a mono Ogg effect.
void BakeSound(const std::string& recipePath, const std::string& outPath);
// An ABC tune to a stereo Ogg loop, through MIDI and the soundfont.
void BakeTune(const std::string& abcPath, const std::string& outPath, const std::string& soundfont);

}  // namespace cv::bake
