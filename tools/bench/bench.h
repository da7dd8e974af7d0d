#pragma once
#include <optional>
#include <string>
#include <vector>

namespace cv::bench {

// One measured number. With a limit it passes or fails; with a baseline (the same work done with no
// engine, measured in the same run) it prints the ratio too.
struct Figure {
    std::string name;  // "game time p99"
    double value = 0;
    std::string unit;  // "ms", "s", "" for counts
    std::optional<double> limit;
    bool higherIsBetter = false;
    std::optional<double> baseline;

    bool Passed() const { return !limit || (higherIsBetter ? value >= *limit : value <= *limit); }
};

// What one bench hands back: its figures and lines that say what was measured.
class Report {
public:
    explicit Report(std::string bench) : bench_(std::move(bench)) {}
    void Add(Figure figure);
    void Add(std::string name, double value, std::string unit, std::optional<double> limit = {},
             std::optional<double> baseline = {}) {
        Add(Figure{std::move(name), value, std::move(unit), limit, false, baseline});
    }
    void Note(std::string line);
    // A bench that could not measure (no display, no build tree) fails with the reason.
    void Fail(std::string reason);
    bool Passed() const { return passed_; }

private:
    std::string bench_;
    bool passed_ = true;
};

struct Options {
    int frames = 300;           // measured frames of the frame bench
    int runs = 5;               // launches of the first-frame bench
    std::string program;        // this program, for benches that start it again
    std::string rebuildTarget;  // empty: the game
};

// A bench registers itself from its own file:
//     CV_BENCH("frame", "2,000 sprites, 100 labels, 500 tweens", RunFrame);
struct Bench {
    const char* name;
    const char* what;
    void (*run)(const Options&, Report&);
};
std::vector<Bench>& Benches();

struct Registrar {
    explicit Registrar(Bench bench) { Benches().push_back(bench); }
};
#define CV_BENCH(name, what, fn) static const ::cv::bench::Registrar cvBenchRegistrar_##fn({name, what, fn})

// Percentile of a sample (0..100), by nearest rank.
double Percentile(std::vector<double> sample, double percent);

}  // namespace cv::bench
