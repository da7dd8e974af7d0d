/*
 * Gives tests a folder of their own, a readable log and whole-file reads and writes. TempFolder
 * and LogCapture clean up when their scope ends, so declare them before the objects that use them.
 */
#pragma once
#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cv::test {

// A fresh folder for one test, removed with everything in it afterwards.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cindervale-test-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so the pattern must be a writable string.
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code error;
        // Entries cannot be removed from a folder without write permission. The error codes keep
        // this destructor from throwing.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
};

// Takes over the log for one test, so that it can read what was logged.
struct LogCapture {
    // Holds the last 256 messages; older ones drop out.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
    LogCapture() {
        auto logger = std::make_shared<spdlog::logger>("cindervale", sink);
        logger->set_pattern("%v");
        logger->set_level(spdlog::level::debug);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() {
        // Installs a silent logger, not the one from before the test.
        spdlog::set_default_logger(
            std::make_shared<spdlog::logger>("cindervale", std::make_shared<spdlog::sinks::null_sink_mt>()));
    }
    std::string Text() const {
        std::string all;
        for (const std::string& line : sink->last_formatted()) all += line;
        return all;
    }
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace cv::test
