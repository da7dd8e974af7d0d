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
#include "tool_scene.h"

#ifndef CV_SOURCE_DIR
#define CV_SOURCE_DIR "."
#endif

namespace cv::levels {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int SeasonPass(const std::vector<std::string>& args) {
    std::filesystem::path text;
    std::filesystem::path table = std::filesystem::path(CV_SOURCE_DIR) / "data/rewards/tables/season_pass.json";
    size_t version = 0;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            bool more = i + 1 < args.size();
            if (args[i] == "--table" && more) {
                table = args[++i];
            } else if (args[i] == "--version" && more) {
                size_t used = 0;
                const std::string& word = args[++i];
                version = std::stoul(word, &used);
                if (used != word.size()) throw std::invalid_argument("");
            } else if (text.empty()) {
                text = args[i];
            } else {
                throw std::runtime_error(fmt::format("\"{}\" is not understood", args[i]));
            }
        }
        if (text.empty()) throw std::runtime_error("which text file?");

        std::vector<std::string> faults;
        MasterPassData tiers = ParseMasterPassSheet(ReadAll(text), faults);
        for (const std::string& fault : faults) std::fprintf(stderr, "season-pass: skipped %s\n", fault.c_str());
        if (tiers.Count() == 0) throw std::runtime_error("no tier reads");
        nlohmann::ordered_json written = MasterPassVersionJson(tiers);
        // The game reads it back the same way.
        ParseMasterPassData(written);

        nlohmann::ordered_json document = nlohmann::ordered_json::parse(ReadAll(table));
        auto& versions = document.at("versions");
        if (version > versions.size())
            throw std::runtime_error(fmt::format("{} has {} versions: version {} would leave a gap", table.string(),
                                                 versions.size(), version));
        if (version == versions.size())
            versions.push_back(written);
        else
            versions[version] = written;
        std::ofstream(table) << document.dump(1) << "\n";
        std::printf("%d tiers into version %zu of %s\n", tiers.Count(), version, table.string().c_str());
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
