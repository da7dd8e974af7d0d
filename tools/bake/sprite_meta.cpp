/*
 * Turns the text of the sprite table into a map, one entry a line: a name, then key=value words.
 * LoadSpriteMeta reads the whole file and passes it to ParseSpriteMeta, which checks values
 * through ParseList and ParseNumber. The first bad entry throws, so a caller gets a whole table or
 * none.
 */
#include "sprite_meta.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace cv::bake {
namespace {

// An empty piece between separators is kept, but a separator at the very end adds none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// The whole text must be used up, so "12px" is refused although it starts with a number.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Needs exactly N numbers. On failure `out` may be half filled; the caller throws then and drops
// it.
template <typename T, std::size_t N>
bool ParseList(const std::string& text, std::array<T, N>& out) {
    auto parts = Split(text, ',');
    if (parts.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!ParseNumber(parts[i], out[i])) return false;
    return true;
}

}  // namespace

SpriteMetaTable ParseSpriteMeta(const std::string& text, const std::string& fileName) {
    SpriteMetaTable table;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string name;
        if (!(words >> name)) continue;
        auto fail = [&](const std::string& why) {
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): made once, to throw
            throw std::runtime_error(fileName + ":" + std::to_string(number) + ": " + why);
        };
        if (table.contains(name)) fail("\"" + name + "\" is listed twice");
        SpriteMeta meta;
        for (std::string word; words >> word;) {
            // A word without '=' becomes a key with an empty value, which the number parsing then
            // refuses.
            auto eq = word.find('=');
            std::string key = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
            bool ok = false;
            if (key == "border") {
                ok = ParseList(value, meta.border);
                for (int b : meta.border) ok = ok && b >= 0;
            } else if (key == "pivot") {
                ok = ParseList(value, meta.pivot);
            } else if (key == "scale") {
                // The comparison also refuses a NaN, which from_chars can parse.
                ok = ParseNumber(value, meta.scale) && meta.scale > 0;
            } else {
                fail("unknown key \"" + key + "\" (border, pivot or scale)");
            }
            if (!ok) fail("bad value \"" + word + "\"");
        }
        // Keys the line leaves out keep the defaults of SpriteMeta; of a repeated key the last
        // value stays.
        table.emplace(name, meta);
    }
    return table;
}

SpriteMetaTable LoadSpriteMeta(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot read");
    std::stringstream text;
    text << in.rdbuf();
    return ParseSpriteMeta(text.str(), path);
}

}  // namespace cv::bake
