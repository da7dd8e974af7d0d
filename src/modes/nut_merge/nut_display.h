#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

struct NutColor {
    float r = 0.5f, g = 0.5f, b = 0.5f, a = 1;
    bool operator==(const NutColor&) const = default;
};

// The look of one nut number: its body colour and its number face (the label on it).
struct ScrewNutDisplayData {
    int value = 0;
    NutColor color;
    std::string texture;
};

// Every nut number's look. The entry of 0 is a blank nut and a locked queue slot.
struct ScrewNutDisplaySO {
    std::vector<ScrewNutDisplayData> screwNutDisplayDatas;

    // Grey for a number the table does not hold.
    NutColor GetColor(int value) const;
    // The number face, as the nut shows it ("1K" for 1024); empty for a number the table does not hold.
    std::string GetTexture(int value) const;
    const ScrewNutDisplayData* GetScrewNutDataWithValue(int value) const;

    // Reads {"nuts": [{"value": 2, "color": "#rrggbb", "face": "2"}, ...]}.
    static std::optional<ScrewNutDisplaySO> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace cv
