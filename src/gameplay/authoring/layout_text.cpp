/*
 * Turns a layout into JSON text a person can edit and writes text to disk by way of a second file.
 * A LevelData becomes JSON, has its floats tidied, and then takes the same path as a layout that
 * is JSON already, whose numbers are left alone.
 */
#include "gameplay/authoring/layout_text.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <system_error>

namespace cv {

namespace {

using Json = board_json::Json;

// A number as a person wrote it: a float field holds 0.1, not 0.10000000149011612.
void TidyNumbers(Json& json) {
    if (json.is_number_float()) {
        // Formatting as a float gives the fewest digits that read back as that float; parsing them
        // as a double makes dump print the same digits.
        std::string shortest = fmt::format("{}", static_cast<float>(json.get<double>()));
        double value = 0;
        std::from_chars(shortest.data(), shortest.data() + shortest.size(), value);
        json = value;
    } else if (json.is_structured()) {
        for (Json& item : json) TidyNumbers(item);
    }
}

// One value on one line, with a space after every colon and comma.
void Inline(const Json& json, std::string& out) {
    if (json.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (!first) out += ", ";
            first = false;
            // Wrapping the key in Json makes dump quote and escape it.
            out += Json(it.key()).dump();
            out += ": ";
            Inline(it.value(), out);
        }
        out += '}';
    } else if (json.is_array()) {
        out += '[';
        for (size_t i = 0; i < json.size(); ++i) {
            if (i) out += ", ";
            Inline(json[i], out);
        }
        out += ']';
    } else {
        out += json.dump();
    }
}

}  // namespace

std::string LayoutText(const Json& layout) {
    if (!layout.is_object()) {
        std::string out;
        Inline(layout, out);
        return out + "\n";
    }
    std::string out = "{\n";
    bool first = true;
    for (auto it = layout.begin(); it != layout.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += " " + Json(it.key()).dump() + ": ";
        const Json& value = it.value();
        // The piece lists, a record to a line; the short lists of numbers stay on one.
        bool records = value.is_array() && !value.empty() && value[0].is_object();
        // The first element decides for the whole list, and an empty list is written inline as [].
        if (!records) {
            Inline(value, out);
            continue;
        }
        out += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            out += "  ";
            Inline(value[i], out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += " ]";
    }
    return out + "\n}\n";
}

std::string LayoutText(const LevelData& level) {
    Json json = board_json::Write(level);
    TidyNumbers(json);
    return LayoutText(json);
}

std::optional<std::string> WriteTextFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temporary = file;
    // "Level_3.json" becomes "Level_3.json.saving" in the same folder, so the rename stays within
    // one file system.
    temporary += ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return fmt::format("cannot write {}", temporary.string());
        out << text;
        // Buffered text may fail only when it reaches the file, so it is flushed before the check;
        // the block then closes the stream ahead of the rename.
        out.flush();
        if (!out) return fmt::format("cannot write {}", temporary.string());
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Copied first, because the remove below reuses the error variable.
        std::string why = error.message();
        std::filesystem::remove(temporary, error);
        return fmt::format("cannot replace {}: {}", file.string(), why);
    }
    return std::nullopt;
}

}  // namespace cv
