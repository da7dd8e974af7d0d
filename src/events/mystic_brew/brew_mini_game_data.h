#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace cv {

// The player's progress in Zerevu Devi: the elixirs held and the stage being played (the number of
// stages once all are done). One record or none, as JSON under its key; every change is saved at once
// by whoever makes it, so the manager, the home button and the window each read their own copy.
struct BrewMiniGameData {
    static constexpr std::string_view key = "BrewMiniGameData";

    int32_t brewLeft = 0;
    int32_t currentStage = 0;

    BrewMiniGameData() = default;
    BrewMiniGameData(int32_t brewLeft, int32_t currentStage) : brewLeft(brewLeft), currentStage(currentStage) {}

    void Save() const;
    // The stored record; none when the key is absent, or (logged) when its text is not a record.
    static std::optional<BrewMiniGameData> Load();
    static void Clear();
    static bool HasData();
    static int CurrentStage();
};

}  // namespace cv
