/*
 * Reads the theme table from JSON and answers lookups in it. LoadThemes fills one ThemeData per
 * entry through ReadMap, which turns names into enum keys; the getters then share one Lookup.
 * Errors anywhere in the parsing end in a single handler, which logs them and returns an empty
 * list.
 */
#include "shop/themes/theme_data.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/layout.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"theme"};

template <class K>
const std::string* Lookup(const std::map<K, std::string>& map, K key) {
    auto found = map.find(key);
    // An empty name counts as no entry, so callers need only test for null. The pointer leads into
    // the map and is good only as long as the ThemeData it came from.
    return found == map.end() || found->second.empty() ? nullptr : &found->second;
}

template <class K>
void ReadMap(const nlohmann::ordered_json& json, const char* field, std::map<K, std::string>& out) {
    // A field that is left out simply gives an empty map.
    if (!json.contains(field)) return;
    for (const auto& [name, value] : json.at(field).items()) {
        K key{};
        // The name must match the enumerator letter for letter: "GameTittle" is found, while
        // "GameTitle" throws and ends the whole load.
        if (!boost::describe::enum_from_string(name.c_str(), key))
            throw std::runtime_error(std::string(field) + " has no key " + name);
        out[key] = value.get<std::string>();
    }
}
}  // namespace

const std::string* ThemeData::GetElement(ElementTheme key) const {
    return Lookup(parts, key);
}

const std::string* ThemeData::GetAnimation(AnimationTheme key) const {
    return Lookup(animParts, key);
}

const std::string* ThemeData::GetTxtFont(TextTheme key) const {
    return Lookup(textParts, key);
}

std::vector<ThemeData> LoadThemes() {
    std::vector<ThemeData> themes;
    const auto file = Layouts::DataRoot() / "skins" / "themes.json";
    std::ifstream in(file);
    if (!in) {
        kLog.Error("no theme table skins/themes.json");
        return themes;
    }
    try {
        auto json = nlohmann::ordered_json::parse(in);
        for (const auto& entry : json.at("themes")) {
            ThemeData theme;
            Theme type = Theme::Normal;
            // A missing or unknown themeType leaves the Normal set above.
            boost::describe::enum_from_string(entry.value("themeType", "Normal").c_str(), type);
            theme.themeType = type;
            ReadMap(entry, "textParts", theme.textParts);
            ReadMap(entry, "parts", theme.parts);
            ReadMap(entry, "animParts", theme.animParts);
            theme.bg = entry.value("bg", "");
            // The place in the file becomes the index in the list; themeType is not compared with
            // it, so the order of entries matters.
            themes.push_back(std::move(theme));
        }
    } catch (const std::exception& e) {
        kLog.Error("skins/themes.json cannot be read: {}", e.what());
        // Themes read before the error are dropped too: a fault in the third entry returns none,
        // not two.
        themes.clear();
    }
    return themes;
}

}  // namespace cv
