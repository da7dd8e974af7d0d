/*
 * Supplies the number for each new nut by rolling against cumulative thresholds. Setup fills the
 * ascending number list, GetScrewNutValue picks the rate table whose length matches the drawable
 * part of that list, and AddNewNumberToList changes the list, and so the table used by later
 * draws.
 */
#include "modes/nut_merge/nut_spawner.h"

#include <nlohmann/json.hpp>

#include "platform/random.h"

namespace cv {

const LevelRateData* LevelRateDataSO::GetLevelRateData(size_t count) const {
    for (const LevelRateData& table : levelRateDatas) {
        if (table.range.size() == count) return &table;
    }
    return nullptr;
}

void LevelRateDataSO::Load() {
    for (LevelRateData& table : levelRateDatas) {
        // Percentages 50, 30, 20 become 50, 80, 100.
        for (size_t i = 1; i < table.range.size(); ++i) table.range[i] += table.range[i - 1];
    }
}

LevelRateDataSO LevelRateDataSO::Parse(std::string_view text, std::string* error) {
    LevelRateDataSO result;
    try {
        auto json = nlohmann::json::parse(text);
        for (const auto& entry : json.at("tables")) {
            LevelRateData table;
            table.name = entry.value("name", "");
            table.range = entry.at("range").get<std::vector<int>>();
            result.levelRateDatas.push_back(std::move(table));
        }
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        // One bad entry discards the tables already read as well.
        return {};
    }
    return result;
}

void ScrewNutController::Setup(const std::vector<double>& arrayNumber) {
    listNumber = arrayNumber;
    if (!listNumber.empty()) highestNumberMerge = listNumber.back();
}

double ScrewNutController::GetScrewNutValue(Random& random, bool tutorialDone) {
    if (listNumber.empty()) return 2;
    // From 512 on the highest listed number is held back, so the board cannot feed itself its best nut.
    size_t drawable = highestNumberMerge >= 512 ? listNumber.size() - 1 : listNumber.size();
    const LevelRateData* table = levelDataSO.GetLevelRateData(drawable);
    if (!tutorialDone && !isCompletedSpawnTutorial && numberScrewSpawn >= 2) {
        isCompletedSpawnTutorial = true;
        // This draw is not counted, so numberScrewSpawn stays at 2 and the next draw is the first
        // to roll.
        return 4;
    }
    ++numberScrewSpawn;
    if (table && numberScrewSpawn > 2) {
        // The roll includes 100, as the tables were tuned: a table that ends below 100 can give a blank nut.
        int roll = random.Range(0, 101);
        for (size_t i = 0; i < table->range.size() && i < listNumber.size(); ++i) {
            // With thresholds 50, 80, 100, a roll of 50 gives the first number and 51 the second.
            if (table->range[i] >= roll) return listNumber[i];
        }
        return 0;
    }
    return listNumber.front();
}

void ScrewNutController::AddNewNumberToList(double value) {
    // Skipping equal and lower values keeps the list ascending and free of repeats, which the
    // index match with the thresholds relies on.
    if (value <= highestNumberMerge) return;
    highestNumberMerge = value;
    if (listNumber.size() > 8) listNumber.erase(listNumber.begin());
    listNumber.push_back(value);
}

}  // namespace cv
