#pragma once
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <string_view>

namespace cv {

// The game's log: one rotating, size-capped file, never the console. Open it once per run; closing
// it (or never opening it, as in tests) leaves a logger that drops everything, so nothing prints.
class Log {
public:
    static constexpr size_t kFileBytes = size_t{2} * 1024 * 1024;
    static constexpr size_t kFiles = 3;
    static constexpr std::string_view kFileName = "cindervale.log";

    // Logs into folder/cindervale.log, creating the folder. A folder that cannot be written leaves the
    // game running with no log: a log is never a reason to stop.
    explicit Log(const std::filesystem::path& folder);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    const std::filesystem::path& File() const { return file_; }
    bool Writing() const { return writing_; }

    // The only lines the console may show (a second copy refused, no display): stderr and the log.
    static void Console(std::string_view line);

private:
    std::filesystem::path file_;
    bool writing_ = false;
};

// A logger for one part of the game: every line carries the tag, as in "[prefs] committed 3 keys".
// Declare one per file: `constexpr LogTag kLog{"prefs"};`.
struct LogTag {
    std::string_view name;

    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        Write(spdlog::level::debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(spdlog::level::info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warn(fmt::format_string<Args...> format, Args&&... args) const {
        Write(spdlog::level::warn, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(spdlog::level::err, fmt::format(format, std::forward<Args>(args)...));
    }

    void Write(spdlog::level::level_enum level, std::string_view text) const;
};

}  // namespace cv
