// milestones: a designer's text table of level milestones, written into one version of the shipped table.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <boost/describe/enum_from_string.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "command.h"
#include "rewards/milestones/level_progress_import.h"
#include "rewards/reward_tables.h"
#include "sheets.h"

#ifndef CV_SOURCE_DIR
// The fallback makes the default table path relative to the working directory.
#define CV_SOURCE_DIR "."
#endif

namespace cv::levels {
namespace {

// Refuses a table that the game would not load: the same reading, and targets that rise.
void Check(const nlohmann::ordered_json& version) {
    // Starting from 0 makes the first target at least 1. Equal targets are refused too: 5 followed
    // by 5 throws.
    int last = 0;
    for (const auto& row : version.at("rewards")) {
        int level = row.at("levelTarget").get<int>();
        if (level <= last) throw std::runtime_error(fmt::format("level {}: the levels must rise", level));
        last = level;
        // The parsed gift is dropped; only whether parsing throws matters. The error is thrown
        // again with its level, so the row can be found.
        try {
            ParseRewardGift(row.at("reward"));
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("level {}: {}", level, e.what()));
        }
    }
}

int Milestones(const std::vector<std::string>& args) {
    try {
        SheetArgs sheet =
            ReadSheetArgs(args, std::filesystem::path(CV_SOURCE_DIR) / "data/rewards/tables/level_progress.json",
                          {"--version", "--holder"});
        const size_t version = sheet.Count("--version", 0);
        // One holder is put on every milestone of the text. Without --holder it stays None, and a
        // word that names no enumerator throws.
        GiftHolder holder = GiftHolder::None;
        if (auto word = sheet.options.find("--holder"); word != sheet.options.end())
            if (!boost::describe::enum_from_string(word->second.c_str(), holder))
                throw std::runtime_error(fmt::format("\"{}\" is not None, Chest or Box", word->second));

        std::vector<LevelProgressInfor> milestones = ParseLevelProgressText(ReadText(sheet.text));
        for (LevelProgressInfor& milestone : milestones) milestone.reward.giftHolder = holder;
        nlohmann::ordered_json written = LevelProgressVersionJson(milestones);
        // Checked before the shipped table is even read, so a bad text stops here.
        Check(written);

        nlohmann::ordered_json document = nlohmann::ordered_json::parse(ReadText(sheet.table));
        SetVersion(document, version, std::move(written), sheet.table);
        // The second check parses the dumped text again and looks at the version in its final
        // place, so it covers what goes into the file and not just the object in memory.
        WriteChecked(sheet.table, document.dump(1) + "\n", [version](const std::string& text) {
            Check(nlohmann::ordered_json::parse(text).at("versions").at(version));
        });
        std::printf("%zu milestones into version %zu of %s\n", milestones.size(), version,
                    sheet.table.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "milestones: %s\n", e.what());
        return 1;
    }
}

// The TEXT argument is the designer's table; --table replaces the default path of the shipped one.
const Register milestones{"milestones", "TEXT [--version N] [--holder Chest] [--table FILE]",
                          "a text table of level milestones into the reward table", &Milestones};

}  // namespace
}  // namespace cv::levels
