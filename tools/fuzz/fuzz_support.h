#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace cv::fuzz {

// A folder of its own under the system's temporary one, removed at exit.
struct TempFolder {
    std::filesystem::path path;
    explicit TempFolder(const std::string& stem) {
        std::random_device random;
        path = std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(random()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

// A broken promise of a reader: printed with what shows it, then the fuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what, const std::string& first = {}, const std::string& second = {}) {
    std::fprintf(stderr, "%s\n  %s\n  %s\n", what, first.c_str(), second.c_str());
    std::abort();
}

}  // namespace cv::fuzz
