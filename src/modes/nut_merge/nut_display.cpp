/*
 * Holds the table of nut looks and fills it from JSON. Parse gives the whole table or nothing; the
 * lookups then search it by value, and the first entry wins when a value appears twice.
 */
#include "modes/nut_merge/nut_display.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace cv {

const ScrewNutDisplayData* ScrewNutDisplaySO::GetScrewNutDataWithValue(int value) const {
    for (const ScrewNutDisplayData& data : screwNutDisplayDatas) {
        if (data.value == value) return &data;
    }
    return nullptr;
}

NutColor ScrewNutDisplaySO::GetColor(int value) const {
    const ScrewNutDisplayData* data = GetScrewNutDataWithValue(value);
    return data ? data->color : NutColor{};
}

std::string ScrewNutDisplaySO::GetTexture(int value) const {
    const ScrewNutDisplayData* data = GetScrewNutDataWithValue(value);
    return data ? data->texture : std::string();
}

namespace {

std::optional<NutColor> ReadHex(std::string_view text) {
    // The length test leaves exactly six characters, which fit an unsigned, and the end test below
    // refuses a non-hex one among them, where from_chars stops early. "#ff8000" gives red 1, green
    // 128/255 and blue 0.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return NutColor{static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                    static_cast<float>(rgb & 0xff) / 255.0f, 1};
}

}  // namespace

std::optional<ScrewNutDisplaySO> ScrewNutDisplaySO::Parse(std::string_view text, std::string* error) {
    ScrewNutDisplaySO result;
    try {
        auto json = nlohmann::json::parse(text);
        for (const auto& entry : json.at("nuts")) {
            ScrewNutDisplayData data;
            data.value = entry.at("value").get<int>();
            auto color = ReadHex(entry.at("color").get<std::string>());
            if (!color) {
                if (error) *error = "nut " + std::to_string(data.value) + " has a colour that is not #rrggbb";
                return std::nullopt;
            }
            data.color = *color;
            // A missing face is allowed and leaves the label empty, while a missing value or
            // colour throws and fails the table.
            data.texture = entry.value("face", "");
            result.screwNutDisplayDatas.push_back(std::move(data));
        }
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return result;
}

}  // namespace cv
