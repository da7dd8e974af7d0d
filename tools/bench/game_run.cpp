/*
 * Gives benches a throwaway home folder, a way to feed script lines to the driver, and readings of
 * memory, time and CPU use. The memory and CPU figures are parsed from the text files under /proc,
 * so they depend on Linux.
 */
#include "game_run.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/drive/driver.h"
#include "app/drive/script.h"

namespace cv::bench {

TempHome::TempHome() {
    std::string path = (std::filesystem::temp_directory_path() / "cindervale-bench-XXXXXX").string();
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a home folder");
    path_ = path;
}

TempHome::~TempHome() {
    // With an error_code, a failed removal is reported there instead of thrown out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void Drive(drive::Driver& driver, std::string_view line) {
    // A line that parses to no command is passed over without running anything.
    if (auto command = drive::ParseLine(std::string(line), 0)) driver.Run(*command);
}

void Drive(drive::Driver& driver, std::span<const char* const> lines) {
    for (const char* line : lines) Drive(driver, line);
}

namespace {
// A "VmRSS:   123456 kB" line of /proc/self/status, in megabytes.
double StatusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The field must open the line and include its colon, as what follows it is read as the
        // number: 204800 kB gives 200.
        if (line.rfind(field, 0) != 0) continue;
        std::istringstream in(line.substr(std::string(field).size()));
        double kb = 0;
        in >> kb;
        return kb / 1024;
    }
    return 0;
}
}  // namespace

double ResidentMb() {
    return StatusMb("VmRSS:");
}

double PeakResidentMb() {
    return StatusMb("VmHWM:");
}

int64_t MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

double CpuSeconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name, in parentheses, may hold spaces: the fields are counted from after it.
    size_t close = text.rfind(')');
    // Searching from the right copes with a name that itself holds a parenthesis.
    if (close == std::string::npos) return -1;
    // Skipping the parenthesis and the space lands on field 3, where the loop starts counting.
    // Fields 14 and 15 are in clock ticks: 250 and 50 at 100 ticks a second make 3 seconds.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double utime = -1, stime = -1;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::atof(field.c_str());
        if (i == 15) {
            stime = std::atof(field.c_str());
            break;
        }
    }
    if (utime < 0 || stime < 0) return -1;
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace cv::bench
