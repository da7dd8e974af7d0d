/*
 * Appends JSON objects to a file one line at a time, reopening it for each call so that no handle
 * stays open between them.
 */
#include "services/json_lines_file.h"

#include <fstream>
#include <system_error>

#include "platform/log.h"

namespace cv {
namespace {
constexpr LogTag kLog{"services"};
}

JsonLinesFile::JsonLinesFile(std::filesystem::path file, int64_t capBytes) : cap(capBytes), file_(std::move(file)) {}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    // Invalid UTF-8 is replaced here; the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::error_code error;
    if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), error);
    auto size = std::filesystem::file_size(file_, error);
    // A missing file sets the error and skips the move. With a cap of 100 and 90 bytes stored, 10
    // more fit and 11 move the file.
    if (!error && static_cast<int64_t>(size + text.size()) > cap) {
        auto older = file_;
        older += ".1";
        std::filesystem::rename(file_, older, error);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text;
    out.flush();
    if (!out) {
        if (!warned_) kLog.Warn("cannot write {}; its lines are dropped", file_.string());
        warned_ = true;
        return;
    }
    warned_ = false;
}

}  // namespace cv
