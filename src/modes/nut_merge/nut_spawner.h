#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

class Random;

// One rate table: cumulative thresholds on a roll of 0 to 100, one per drawable number, lowest number
// first. Entry i is the highest roll that still gives the number at index i or a lower one.
struct LevelRateData {
    std::string name;
    std::vector<int> range;
};

// The rate tables of the nut-merge board, chosen by how many numbers can be drawn.
struct LevelRateDataSO {
    std::vector<LevelRateData> levelRateDatas;

    // The first table with exactly count thresholds; none when there is no such table.
    const LevelRateData* GetLevelRateData(size_t count) const;
    // Turns per-number percentages into cumulative thresholds in place. A designers' tool: running it
    // twice sums twice, and the game never runs it.
    void Load();

    // Reads {"tables": [{"name": ..., "range": [..]}, ...]}. A text that does not read gives no tables and
    // the reason in error.
    static LevelRateDataSO Parse(std::string_view text, std::string* error = nullptr);
};

// Where every new nut's number comes from: a short ascending list of drawable numbers that grows with each
// new highest number the player merges, drawn by the rate table of its length.
class ScrewNutController {
public:
    LevelRateDataSO levelDataSO;
    std::vector<double> listNumber;
    double highestNumberMerge = 4;
    int numberScrewSpawn = 0;
    bool isCompletedSpawnTutorial = false;

    // The level's spawn list, lowest first. An empty list is refused by the level check before this.
    void Setup(const std::vector<double>& arrayNumber);
    // The next number. tutorialDone is "KeyUtils.PlayerCompletedTutorial" == 1: until then the third
    // draw is the tutorial's fixed 4.
    double GetScrewNutValue(Random& random, bool tutorialDone);
    // Every merged number passes here; a new highest one joins the list, which keeps at most nine.
    void AddNewNumberToList(double value);
};

}  // namespace cv
