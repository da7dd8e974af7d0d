#pragma once
// What the benches that run the real game share: a home folder of their own, script lines for the
// driver, and the process's own readings.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace cv::drive {
class Driver;
}

namespace cv::bench {

// A fresh folder for every file the game writes, removed with the object.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs play-script lines in the driver; a line that fails throws with its reason.
void Drive(drive::Driver& driver, std::string_view line);
void Drive(drive::Driver& driver, std::span<const char* const> lines);

// This process's resident memory now, and at its highest so far, in megabytes (from /proc).
double ResidentMb();
double PeakResidentMb();
// The system's monotonic clock in nanoseconds: one clock for every process, so a parent and its child
// can subtract each other's readings.
int64_t MonotonicNs();
// The variable that hands a launched child its launch time on that clock.
inline constexpr const char* kLaunchVariable = "CV_BENCH_LAUNCH_NS";

// CPU time used by a process so far (user and system), in seconds; -1 when it cannot be read.
double CpuSeconds(int pid);

}  // namespace cv::bench
