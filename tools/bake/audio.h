#pragma once
#include <string>
#include <vector>

namespace cv::bake {

constexpr int kSampleRate = 44100;

// Effects sit at one loudness and tunes at a quieter one, so no sound needs its own volume in the game.
constexpr double kEffectLoudnessDb = -18.0;
constexpr double kMusicLoudnessDb = -22.0;
constexpr double kPeakLimitDb = -1.0;

// The words of a sound recipe: sox synth and effect arguments, '#' starting a comment.
std::vector<std::string> ReadRecipe(const std::string& path);

// Scales the samples so that their RMS level is `targetDb` (dBFS), or less when the loudest sample would pass
// `peakDb`. Silence is left alone.
void NormaliseLoudness(std::vector<float>& samples, double targetDb, double peakDb);

// Folds everything past `loopFrames` back onto the start, so the ring of the last notes plays over the first ones
// and the tune loops with no click or gap. Returns exactly `loopFrames` frames.
std::vector<float> FoldTail(const std::vector<float>& samples, int channels, std::size_t loopFrames);

// A recipe to a mono Ogg effect.
void BakeSound(const std::string& recipePath, const std::string& outPath);
// An ABC tune to a stereo Ogg loop, through MIDI and the soundfont.
void BakeTune(const std::string& abcPath, const std::string& outPath, const std::string& soundfont);

}  // namespace cv::bake
