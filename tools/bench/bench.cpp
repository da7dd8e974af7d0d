/*
 * Keeps the list of benches and prints their results as they come in. A Report starts as passed,
 * and one missed limit or one Fail turns it for good.
 */
#include "bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace cv::bench {

// The list is built on first use, so registrars in other files can add to it during static
// initialisation in whatever order they run.
std::vector<Bench>& Benches() {
    static std::vector<Bench> benches;
    return benches;
}

void Report::Add(Figure figure) {
    std::string value = fmt::format("{:.3g} {}", figure.value, figure.unit);
    std::string limit = figure.limit
                            ? fmt::format("{} {:g} {}", figure.higherIsBetter ? ">=" : "<=", *figure.limit, figure.unit)
                            : std::string();
    std::string verdict = figure.limit ? (figure.Passed() ? "pass" : "FAIL") : "";
    std::string ratio;
    // A baseline of zero is left out, as the ratio would divide by it.
    if (figure.baseline && *figure.baseline > 0)
        ratio = fmt::format("bare {:.3g} {}, x{:.2f}", *figure.baseline, figure.unit, figure.value / *figure.baseline);
    fmt::print("{:<12} {:<28} {:>12}  {:<12} {:<5} {}\n", bench_, figure.name, value, limit, verdict, ratio);
    if (!figure.Passed()) passed_ = false;
}

void Report::Note(std::string line) {
    fmt::print("{:<12} {}\n", bench_, line);
}

void Report::Fail(std::string reason) {
    fmt::print("{:<12} FAIL: {}\n", bench_, reason);
    passed_ = false;
}

// Sorts its own copy of the sample. For ten values, 50 percent gives rank 5, the fifth smallest; 0
// percent is clamped to rank 1.
double Percentile(std::vector<double> sample, double percent) {
    if (sample.empty()) return 0;
    std::sort(sample.begin(), sample.end());
    auto rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(sample.size())));
    return sample[std::clamp<size_t>(rank, 1, sample.size()) - 1];
}

}  // namespace cv::bench
