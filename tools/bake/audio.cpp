/*
 * Renders sound recipes and ABC tunes through outside programs and levels the result in memory
 * before encoding it as Ogg. Samples travel between those programs and this code as raw 32-bit
 * floats in scratch files, with the channels interleaved. Both bakes render to ".raw", read it
 * back, scale it with NormaliseLoudness and hand it to EncodeOgg; a tune is also folded to its
 * loop length before it is scaled. Each bake holds one Scratch for its whole run, so its temporary
 * files go when it returns or throws.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "midi_length.h"
#include "process.h"

namespace cv::bake {
namespace {

// Reads floats in the machine's own byte order until the file ends; a last piece shorter than four
// bytes is dropped. An empty file gives an empty vector, which BakeSound turns into an error.
std::vector<float> ReadFloats(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot read");
    std::vector<float> samples;
    float value = 0;
    while (in.read(reinterpret_cast<char*>(&value), sizeof value)) samples.push_back(value);
    return samples;
}

void WriteFloats(const std::vector<float>& samples, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 4));
    if (!out) throw std::runtime_error(path + ": cannot write");
}

// Temporary files beside the output, so that parallel bakes never share one.
struct Scratch {
    std::string base;
    explicit Scratch(const std::string& out) : base(out + ".tmp") {}
    ~Scratch() {
        // Not every bake makes all four files: remove just returns false for a missing one.
        for (const char* suffix : {".raw", ".log", ".mid", ".wav"}) std::filesystem::remove(base + suffix);
    }
    std::string operator()(const char* suffix) const { return base + suffix; }
};

double Peak(const std::vector<float>& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

// Vorbis rings a little around sharp attacks, so a file made right at the peak limit can decode above it. The
// encoded file is read back, and made again a little quieter while it passes the limit.
void EncodeOgg(const Scratch& scratch, std::vector<float> samples, int channels, const std::string& out) {
    // -1 dB is about 0.891 of full scale.
    const double limit = std::pow(10.0, kPeakLimitDb / 20);
    const std::string rate = std::to_string(kSampleRate), layout = std::to_string(channels);
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The samples in memory stay the master. ".raw" carries them to sox and is then
        // overwritten by the decoded result, so a second attempt does not encode sound that has
        // already been through Vorbis.
        WriteFloats(samples, scratch(".raw"));
        // sox picks the output format from the extension of `out`.
        RunProgram({"sox", "-t", "f32", "-r", rate, "-c", layout, scratch(".raw"), "-C", "5", out}, scratch(".log"));
        RunProgram({"sox", out, "-t", "f32", "-r", rate, "-c", layout, scratch(".raw")}, scratch(".log"));
        double decoded = Peak(ReadFloats(scratch(".raw")));
        if (decoded <= limit) return;
        // The extra 1% gives the next encode some room. A decoded peak of 0.95 gives 0.891 / 0.95
        // * 0.99, or about 0.929, and further attempts multiply on top of that.
        float gain = static_cast<float>(limit / decoded * 0.99);
        for (float& s : samples) s *= gain;
    }
}

}  // namespace

std::vector<std::string> ReadRecipe(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot read");
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // Words split at white space alone. Quotes have no meaning here, so one argument cannot
        // hold a space.
        std::istringstream split(line);
        for (std::string word; split >> word;) words.push_back(word);
    }
    if (words.empty()) throw std::runtime_error(path + ": the recipe is empty");
    return words;
}

void NormaliseLoudness(std::vector<float>& samples, double targetDb, double peakDb, std::size_t windowSamples) {
    double peak = Peak(samples);
    // Silence would lead to a division by zero below.
    if (samples.empty() || peak < 1e-6) return;
    std::size_t window = windowSamples == 0 ? samples.size() : std::min(windowSamples, samples.size());
    // A running sum over the window; the loudest position wins.
    double sum = 0, loudest = 0;
    // With a window of 2, the samples 1, 2, 3 give sums of 1, 5 and 13 (the first square has left
    // by then). The sum of 1 covers half a window and is not counted; 13 wins.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    double rms = std::sqrt(loudest / static_cast<double>(window));
    // The smaller gain wins. For an effect with an RMS of 0.1 and a peak of 0.8, the level asks
    // for 0.1995 / 0.1 = 1.995 but the peak allows 0.891 / 0.8 = 1.114, so it ends quieter than
    // its target.
    double gain = std::min(std::pow(10.0, targetDb / 20) / rms, std::pow(10.0, peakDb / 20) / peak);
    for (float& s : samples) s = static_cast<float>(s * gain);
}

std::vector<float> FoldTail(const std::vector<float>& samples, int channels, std::size_t loopFrames) {
    // A whole number of frames, so wrapping keeps each sample on its own channel: with 2 stereo
    // frames the loop is 4, and sample 5 (right) lands on 1 (right). A tail longer than the loop
    // wraps repeatedly; a short input leaves zeros at the end.
    std::size_t loop = loopFrames * static_cast<std::size_t>(channels);
    std::vector<float> out(loop, 0.0f);
    if (loop == 0) return out;
    for (std::size_t i = 0; i < samples.size(); ++i) out[i % loop] += samples[i];
    return out;
}

void BakeSound(const std::string& recipePath, const std::string& outPath) {
    Scratch scratch(outPath);
    std::vector<std::string> argv{"sox", "-n", "-t",           "f32", "-r", std::to_string(kSampleRate),
                                  "-c",  "1",  scratch(".raw")};
    // sox takes effects after the output file, so the recipe's words go last. ReadRecipe names the
    // file in its own errors and can stay outside the try.
    for (auto& word : ReadRecipe(recipePath)) argv.push_back(word);
    try {
        RunProgram(argv, scratch(".log"));
    } catch (const std::exception& e) {
        throw std::runtime_error(recipePath + ": " + e.what());
    }
    std::vector<float> samples = ReadFloats(scratch(".raw"));
    if (samples.empty()) throw std::runtime_error(recipePath + ": the recipe makes no sound");
    NormaliseLoudness(samples, kEffectLoudnessDb, kPeakLimitDb,
                      static_cast<std::size_t>(kEffectWindowSeconds * kSampleRate));
    EncodeOgg(scratch, samples, 1, outPath);
}

void BakeTune(const std::string& abcPath, const std::string& outPath, const std::string& soundfont) {
    Scratch scratch(outPath);
    try {
        RunProgram({"abc2midi", abcPath, "-o", scratch(".mid")}, scratch(".log"));
        if (!std::filesystem::exists(scratch(".mid"))) throw std::runtime_error("abc2midi wrote no tune");
        RunProgram({"fluidsynth", "-n", "-i", "-q", "-r", std::to_string(kSampleRate), "-F", scratch(".wav"), soundfont,
                    scratch(".mid")},
                   scratch(".log"));
        RunProgram({"sox", scratch(".wav"), "-t", "f32", "-r", std::to_string(kSampleRate), "-c", "2", scratch(".raw")},
                   scratch(".log"));
    } catch (const std::exception& e) {
        throw std::runtime_error(abcPath + ": " + e.what());
    }
    // The length comes from the MIDI file because the render also holds the ring after the last
    // note. A tune of 8.5 s loops at 374850 frames.
    double seconds = MidiFileLengthSeconds(scratch(".mid"));
    auto frames = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
    if (frames == 0) throw std::runtime_error(abcPath + ": the tune has no length");
    std::vector<float> samples = FoldTail(ReadFloats(scratch(".raw")), 2, frames);
    // Levelling has to follow the fold, since adding the tail onto the start can raise both the
    // peak and the RMS.
    NormaliseLoudness(samples, kMusicLoudnessDb, kPeakLimitDb);
    EncodeOgg(scratch, samples, 2, outPath);
}

}  // namespace cv::bake
