#pragma once
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace cv {

// A file of one JSON object per line that only grows, up to a cap: the line that would pass the cap
// moves the file aside to "<name>.1" (dropping the older one) and starts it afresh, so at most twice
// the cap is ever kept. A file that cannot be written is logged once and its lines are dropped.
class JsonLinesFile {
public:
    static constexpr int64_t kDefaultCap = int64_t{1024} * 1024;

    explicit JsonLinesFile(std::filesystem::path file, int64_t cap = kDefaultCap);

    void Append(const nlohmann::ordered_json& line);
    const std::filesystem::path& File() const { return file_; }

    int64_t cap;

private:
    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace cv
