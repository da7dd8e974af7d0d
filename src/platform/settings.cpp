/*
 * Reads one JSON object and the process's variables, then answers typed lookups by key. Load fills
 * two layers, the file's object and the variables with their prefix stripped; overrides made at
 * run time form a third. A lookup asks Text first, which tries the overrides and then the
 * variables, and turns to FileValue when neither holds the key. Text has to be parsed while a file
 * value must already have the right JSON type, so Typed takes one converter for each. A value of
 * the wrong kind is logged and gives the caller's fallback.
 */
#include "platform/settings.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/log.h"

extern char** environ;

namespace cv {

namespace {

constexpr LogTag kLog{"settings"};

// Blank text gives an empty string, and that case must leave before the subtraction, which has no
// valid start to work with. "  a b " has its first mark at 2 and its last at 4, so 3 characters
// are kept: "a b".
std::string Trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string word = Trim(text);
    // The cast to unsigned char matters: tolower is undefined for a negative char, which a
    // non-ASCII byte can be.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "1" || word == "true" || word == "yes" || word == "on") return true;
    if (word == "0" || word == "false" || word == "no" || word == "off") return false;
    // Empty text ends here too, so a variable set to nothing is not read as false.
    return std::nullopt;
}

// The whole text, and nothing else, as a number.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string trimmed = Trim(text);
    T value{};
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so "12abc"
    // would pass as 12 without the check on end. A number too large for T comes back as an error
    // and is refused as well.
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return value;
}

}  // namespace

Environment ProcessEnvironment() {
    Environment result;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view line(*entry);
        // The first equals sign splits the entry, so "A=b=c" is the name A with the value "b=c".
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        result.emplace_back(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
    return result;
}

std::string Settings::VariableName(std::string_view key) {
    std::string name(kPrefix);
    for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

Settings Settings::Load(const std::filesystem::path& file, const Environment& environment) {
    Settings settings;
    settings.fileName_ = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::stringstream buffer;
        buffer << in.rdbuf();
        // The text is kept beside the parse because the handler below walks it to turn a byte
        // offset into a line and column.
        std::string text = buffer.str();
        try {
            auto parsed = nlohmann::ordered_json::parse(text);
            // Valid JSON of another shape, such as a list, is refused, so file_ stays the empty
            // object it starts as.
            if (parsed.is_object()) {
                settings.file_ = std::move(parsed);
                kLog.Info("read {} ({} settings)", file.string(), settings.file_.size());
            } else {
                kLog.Error("{}:1:1: the settings must be one JSON object; the file is ignored", file.string());
            }
        } catch (const nlohmann::json::parse_error& error) {
            // The byte offset is one past the character that broke the parse.
            size_t offset = error.byte == 0 ? 0 : std::min<size_t>(error.byte - 1, text.size());
            size_t line = 1, column = 1;
            for (size_t i = 0; i < offset; ++i) {
                if (text[i] == '\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
            }
            std::string reason = error.what();
            // The library puts its own id and position before the first ": "; they are cut since
            // the log line already begins with the position.
            if (size_t colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
            kLog.Error("{}:{}:{}: {}; the file is ignored", file.string(), line, column, reason);
        }
    }
    for (const auto& [name, value] : environment) {
        // A name that is the prefix and nothing more is skipped too, as its key would be empty.
        if (name.size() <= kPrefix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0) continue;
        std::string key;
        for (char c : std::string_view(name).substr(kPrefix.size())) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // Keys are stored in small letters to match the names in the file. Two variables that
        // differ only in the case after the prefix share one key, and the later entry wins.
        settings.environment_[key] = value;
    }
    return settings;
}

std::optional<std::string> Settings::Text(std::string_view key) const {
    // A key that is present with an empty text still counts as found, so it hides the layers below
    // it.
    if (auto found = overrides_.find(key); found != overrides_.end()) return found->second;
    if (auto found = environment_.find(key); found != environment_.end()) return found->second;
    return std::nullopt;
}

// A JSON null counts as absent. The pointer leads into file_, so it must not outlive this object
// or a change to file_.
const nlohmann::ordered_json* Settings::FileValue(std::string_view key) const {
    auto found = file_.find(key);
    return found == file_.end() || found->is_null() ? nullptr : &*found;
}

bool Settings::Has(std::string_view key) const {
    return Text(key) || FileValue(key);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    // Text from a variable or an override is returned as it stands, blanks included.
    if (auto text = Text(key)) return *text;
    if (const auto* value = FileValue(key)) {
        if (value->is_string()) return value->get<std::string>();
        kLog.Warn("{}: {} should be a text; using \"{}\"", fileName_, key, fallback);
    }
    return std::string(fallback);
}

// The two converters return nothing for a value they refuse, and kind is the wording for the log.
template <class T, class FromText, class FromFile>
T Settings::Typed(std::string_view key, T fallback, std::string_view kind, FromText fromText, FromFile fromFile) const {
    if (auto text = Text(key)) {
        if (std::optional<T> value = fromText(*text)) return *value;
        kLog.Warn("{}=\"{}\" is not {}; using {}", VariableName(key), *text, kind, fallback);
        // A bad variable does not fall through to the file: with "abc" in the variable and 30 in
        // the file, the result is the fallback, not 30.
        return fallback;
    }
    if (const auto* value = FileValue(key)) {
        if (std::optional<T> typed = fromFile(*value)) return *typed;
        kLog.Warn("{}: {} should be {}; using {}", fileName_, key, kind, fallback);
    }
    return fallback;
}

int64_t Settings::GetInt(std::string_view key, int64_t fallback) const {
    return Typed<int64_t>(key, fallback, "an integer", ParseNumber<int64_t>,
                          [](const nlohmann::ordered_json& value) -> std::optional<int64_t> {
                              // A number written with a decimal point, such as 2.0, is not an
                              // integer here and gives the fallback.
                              if (value.is_number_integer()) return value.get<int64_t>();
                              return std::nullopt;
                          });
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    return Typed<double>(key, fallback, "a number", ParseNumber<double>,
                         [](const nlohmann::ordered_json& value) -> std::optional<double> {
                             // Whole numbers pass as well: 3 in the file reads as 3.0.
                             if (value.is_number()) return value.get<double>();
                             return std::nullopt;
                         });
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    return Typed<bool>(key, fallback, "true or false", ParseBool,
                       [](const nlohmann::ordered_json& value) -> std::optional<bool> {
                           if (value.is_boolean()) return value.get<bool>();
                           return std::nullopt;
                       });
}

std::vector<std::string> Settings::GetList(std::string_view key) const {
    std::vector<std::string> result;
    if (auto text = Text(key)) {
        std::string_view rest(*text);
        while (!rest.empty()) {
            // With no comma left, substr takes the whole rest as the last item and the loop ends.
            // " a, ,b" gives "a" and "b"; the blank item is dropped.
            size_t comma = rest.find(',');
            std::string item = Trim(rest.substr(0, comma));
            if (!item.empty()) result.push_back(std::move(item));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        // Returned even when empty, so a variable set to nothing clears the file's list.
        return result;
    }
    if (const auto* value = FileValue(key)) {
        if (value->is_array()) {
            for (const auto& item : *value) {
                if (item.is_string() && !Trim(item.get<std::string>()).empty()) {
                    result.push_back(Trim(item.get<std::string>()));
                } else {
                    kLog.Warn("{}: {} holds an entry that is not a text; skipped", fileName_, key);
                }
            }
        } else {
            kLog.Warn("{}: {} should be a list of texts; it is ignored", fileName_, key);
        }
    }
    return result;
}

}  // namespace cv
