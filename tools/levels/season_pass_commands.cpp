// season-pass: the designers' sheet of season pass tiers, written into one version of the shipped table.
// season-pass-export: the screws of the levels, for the designers' sheet of woods per tier.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "command.h"
#include "gameplay/board/level_data.h"
#include "gameplay/flow/level_stat.h"
#include "quests/master_pass/master_pass_data.h"
#include "sheets.h"
#include "tool_scene.h"

#ifndef CV_SOURCE_DIR
#define CV_SOURCE_DIR "."
#endif

namespace cv::levels {
namespace {

int SeasonPass(const std::vector<std::string>& args) {
    try {
        SheetArgs sheet = ReadSheetArgs(
            args, std::filesystem::path(CV_SOURCE_DIR) / "data/rewards/tables/season_pass.json", {"--version"});
        const size_t version = sheet.Count("--version", 0);
        std::vector<std::string> faults;
        MasterPassData tiers = ReadSeasonPassSheet(ReadText(sheet.text), faults);
        ReportSkipped("season-pass", faults);
        if (tiers.Count() == 0) throw std::runtime_error("no tier reads");

        nlohmann::ordered_json document = nlohmann::ordered_json::parse(ReadText(sheet.table));
        SetVersion(document, version, MasterPassVersionJson(tiers), sheet.table);
        // The game reads it back the same way.
        WriteChecked(sheet.table, document.dump(1) + "\n", [version](const std::string& text) {
            ParseMasterPassData(nlohmann::ordered_json::parse(text).at("versions").at(version));
        });
        std::printf("%d tiers into version %zu of %s\n", tiers.Count(), version, sheet.table.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "season-pass: %s\n", e.what());
        return 1;
    }
}

const Register seasonPass{"season-pass", "TEXT [--version N] [--table FILE]",
                          "a sheet of season pass tiers into the reward table", &SeasonPass};

// The screws of a layout, or nothing when it does not exist or read.
std::optional<int> ScrewsOf(int layout) {
    std::optional<LevelData> data = LoadLevelData(LevelsFolder(), "Level_" + std::to_string(layout));
    if (!data) return std::nullopt;
    return static_cast<int>(data->screwDatas.size());
}

// "catalogue": a line for each level of the catalogue, "Level N" and the screws of each of its stages;
// "layouts": "Level N,screws" for each layout from 1 to 6000 that exists. Into dataExport.csv beside
// the season pass table, or --out.
int SeasonPassExport(const std::vector<std::string>& args) {
    std::vector<std::string> rest = args;
    std::filesystem::path out = std::filesystem::path(CV_SOURCE_DIR) / "data/rewards/tables/dataExport.csv";
    try {
        if (std::optional<std::string> file = TakeOption(rest, "--out")) out = *file;
        if (rest.size() != 1 || (rest[0] != "catalogue" && rest[0] != "layouts"))
            throw std::runtime_error("export catalogue or layouts?");
        UseConsoleLog();
        std::ostringstream csv;
        if (rest[0] == "catalogue") {
            std::filesystem::path file = LevelsFolder() / "catalogue_0.json";
            std::optional<LevelControllerData> catalogue = LevelControllerData::Load(file);
            if (!catalogue) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
            for (size_t level = 0; level < catalogue->levelStats.size(); ++level) {
                csv << "Level " << level + 1;
                int sum = 0;
                for (int layout : catalogue->levelStats[level].idStage) {
                    if (layout == 0) continue;
                    std::optional<int> screws = ScrewsOf(layout);
                    if (!screws)
                        std::fprintf(stderr, "season-pass-export: level %zu has no layout %d\n", level + 1, layout);
                    csv << "," << screws.value_or(0);
                    sum += screws.value_or(0);
                }
                csv << "\n";
                std::printf("Level %zu: %d screws\n", level + 1, sum);
            }
        } else {
            for (int layout = 1; layout <= 6000; ++layout)
                if (std::optional<int> screws = ScrewsOf(layout)) csv << "Level " << layout << "," << *screws << "\n";
        }
        std::ofstream file(out, std::ios::binary);
        file << csv.str();
        if (!file) throw std::runtime_error(fmt::format("{} cannot be written", out.string()));
        std::printf("File Excel đã được lưu tại: %s\n", out.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "season-pass-export: %s\n", e.what());
        return 1;
    }
}

const Register seasonPassExport{"season-pass-export", "catalogue|layouts [--out FILE]",
                                "the screws of the levels or of every layout, as dataExport.csv", &SeasonPassExport};

}  // namespace
}  // namespace cv::levels
