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

// Refuses a table that the game would not load: the same reading, and targets that rise.
void Check(const nlohmann::ordered_json& version) {
    int last = 0;
    for (const auto& row : version.at("rewards")) {
        int level = row.at("levelTarget").get<int>();
        if (level <= last) throw std::runtime_error(fmt::format("level {}: the levels must rise", level));
        last = level;
        try {
            ParseRewardGift(row.at("reward"));
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("level {}: {}", level, e.what()));
        }
    }
}

int Milestones(const std::vector<std::string>& args) {
    std::filesystem::path text;
    std::filesystem::path table = std::filesystem::path(CV_SOURCE_DIR) / "data/rewards/tables/level_progress.json";
    size_t version = 0;
    GiftHolder holder = GiftHolder::None;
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
            } else if (args[i] == "--holder" && more) {
                if (!boost::describe::enum_from_string(args[++i].c_str(), holder))
                    throw std::runtime_error(fmt::format("\"{}\" is not None, Chest or Box", args[i]));
            } else if (text.empty()) {
                text = args[i];
            } else {
                throw std::runtime_error(fmt::format("\"{}\" is not understood", args[i]));
            }
        }
        if (text.empty()) throw std::runtime_error("which text file?");

        std::vector<LevelProgressInfor> milestones = ParseLevelProgressText(ReadAll(text));
        for (LevelProgressInfor& milestone : milestones) milestone.reward.giftHolder = holder;
        nlohmann::ordered_json written = LevelProgressVersionJson(milestones);
        Check(written);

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
        std::printf("%zu milestones into version %zu of %s\n", milestones.size(), version, table.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "milestones: %s\n", e.what());
        return 1;
    }
}

const Register milestones{"milestones", "TEXT [--version N] [--holder Chest] [--table FILE]",
                          "a text table of level milestones into the reward table", &Milestones};

}  // namespace
}  // namespace cv::levels
