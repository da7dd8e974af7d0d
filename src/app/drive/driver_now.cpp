#include <fmt/format.h>

#include "app/drive/driver.h"
#include "platform/clock.h"

#include <string>

namespace cv::drive {

namespace {
std::string Where(const Command& command) {
    return fmt::format("line {}: {}", command.line, command.name);
}
}  // namespace

// A later start on another day: the clock of each start begins at --now, so a day's change that must
// outlive a restart (a calendar that rolls over as the game starts) is set here between runs.
void Driver::SetNow(const Command& command) {
    if (app_) throw DriveFailure(Where(command) + ": now works only while the game is stopped");
    if (command.args.empty() || !ParseLocalTime(command.args[0]))
        throw DriveFailure(Where(command) + ": now takes a local time such as 2026-03-03T10:00:00");
    options_.now = command.args[0];
}

}  // namespace cv::drive
