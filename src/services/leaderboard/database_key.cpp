/*
 * Turns arbitrary bytes into database key text and back, working byte by byte. Both directions
 * rest on "~" itself being escaped: "a/b" becomes "a~2Fb", while a literal "a~2Fb" becomes
 * "a~7E2Fb", so the two never collide.
 */
#include "services/leaderboard/database_key.h"

#include <string_view>

namespace cv {

namespace {

// Bytes from 0x80 up pass, so UTF-8 names keep their form.
bool PassesAsIs(unsigned char c) {
    if (c < 0x20 || c == 0x7f) return false;
    constexpr std::string_view special = ".$#[]/~%?&+=\"\\'<>{}|^`:;@,!*()";
    return special.find(static_cast<char>(c)) == std::string_view::npos;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string EscapeDatabaseKey(std::string_view key) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        // Without the cast, a negative char would give a negative index into the digit table
        // below.
        auto byte = static_cast<unsigned char>(c);
        if (PassesAsIs(byte)) {
            out.push_back(c);
        } else {
            out.push_back('~');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xf]);
        }
    }
    return out;
}

std::string UnescapeDatabaseKey(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        // A "~" without two hex digits after it is kept as it stands. For "~2F" the sum is 2 * 16
        // + 15 = 47, the slash.
        if (escaped[i] == '~' && i + 2 < escaped.size() && HexValue(escaped[i + 1]) >= 0 &&
            HexValue(escaped[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(escaped[i + 1]) * 16 + HexValue(escaped[i + 2])));
            i += 2;
        } else {
            out.push_back(escaped[i]);
        }
    }
    return out;
}

}  // namespace cv
