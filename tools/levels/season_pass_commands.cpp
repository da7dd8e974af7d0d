// season-pass: the designers' sheet of season pass tiers, written into one version of the shipped table.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "command.h"
#include "quests/master_pass/master_pass_data.h"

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

}  // namespace
}  // namespace cv::levels
