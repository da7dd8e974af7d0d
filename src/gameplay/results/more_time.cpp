/*
 * Turns the stored text into three numbers or falls back to the defaults as a whole, so a caller
 * never gets a mix of the two.
 */
#include "gameplay/results/more_time.h"

#include <charconv>
#include <exception>
#include <string>
#include <string_view>

#include "core/prefs/device.h"
#include "platform/preferences.h"

namespace cv {

namespace {

// Accepts one whole number with blanks around it. Parsing must stop exactly at the end, so "60s"
// fails, as do an empty piece and a number too large for int.
bool ReadNumber(std::string_view piece, int& out) {
    size_t first = piece.find_first_not_of(" \t");
    size_t last = piece.find_last_not_of(" \t");
    if (first == std::string_view::npos) return false;
    piece = piece.substr(first, last - first + 1);
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    return error == std::errc() && end == piece.data() + piece.size();
}

}  // namespace

// "300,60,120" gives 300, 60 and 120, while "300,60" has no comma after its second number and
// gives the defaults. Text after a third comma is ignored.
MoreTime MoreTime::Parse(const char* text) {
    std::string_view rest(text ? text : "");
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        size_t comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        if (!ReadNumber(piece, numbers[i])) return {};
        if (i < 2) {
            if (comma == std::string_view::npos) return {};
            rest.remove_prefix(comma + 1);
        }
    }
    return {numbers[0], numbers[1], numbers[2]};
}

MoreTime MoreTime::Load() {
    try {
        std::string text = Device::Prefs().GetString("More_Time", "300,60,120");
        return Parse(text.c_str());
    } catch (const std::exception&) {
        // No store in this run (a test of the windows alone): the shipped values.
        return {};
    }
}

}  // namespace cv
