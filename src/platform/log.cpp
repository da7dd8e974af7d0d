#include "platform/log.h"

#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <system_error>

namespace cv {

namespace {

void Quiet() {
    // spdlog's own default prints to the console; the game's console stays quiet.
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("cindervale", std::make_shared<spdlog::sinks::null_sink_mt>()));
}

// From the very start of the program, not only once a Log is open: the driver's standard output carries
// its answers, and a stray line from spdlog's console logger would break them.
const bool kQuietFromStart = (Quiet(), true);

}  // namespace

Log::Log(const std::filesystem::path& folder) : file_(folder / kFileName) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file_.string(), kFileBytes, kFiles - 1);
        auto logger = std::make_shared<spdlog::logger>("cindervale", std::move(sink));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        logger->set_level(spdlog::level::debug);
        // Warnings and errors reach the disk at once: they are what a crash report needs.
        logger->flush_on(spdlog::level::warn);
        // A log that cannot write (a full disk) stays quiet rather than talk on the console.
        logger->set_error_handler([](const std::string&) {});
        spdlog::set_default_logger(std::move(logger));
        writing_ = true;
    } catch (const spdlog::spdlog_ex& failure) {
        Quiet();
        std::fprintf(stderr, "cindervale: no log file (%s)\n", failure.what());
    }
}

Log::~Log() {
    spdlog::default_logger()->flush();
    Quiet();
}

void Log::Console(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
    spdlog::default_logger_raw()->log(spdlog::level::err, "{}", line);
}

void LogTag::Write(spdlog::level::level_enum level, std::string_view text) const {
    spdlog::default_logger_raw()->log(level, "[{}] {}", name, text);
}

}  // namespace cv
