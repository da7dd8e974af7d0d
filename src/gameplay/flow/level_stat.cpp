/*
 * Turns the text of a level catalogue into a list of stage ids and answers simple questions about
 * one entry. Load reads the whole file and passes it to Parse, which throws at the first bad
 * entry. Load turns that exception into a log line and an empty result, so its caller gets a
 * complete catalogue or none.
 */
#include "gameplay/flow/level_stat.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"LevelControllerData"};
}  // namespace

// Hard is tested first, so ids {5, 8, 9} give Hard and {5, 0, 9} give SuperHard.
LevelType LevelStat::GetLastStageType() const {
    if (idStage[1] != 0) return LevelType::Hard;
    if (idStage[2] != 0) return LevelType::SuperHard;
    return LevelType::Normal;
}

std::string LevelInfo::Text() const {
    return fmt::format("{}_{}", boost::describe::enum_to_string(type, "Normal"), index);
}

LevelControllerData LevelControllerData::Parse(const std::string& text, const std::string& where) {
    // Broken JSON and a missing key throw here too, and Load's catch takes them along with the
    // errors thrown below.
    nlohmann::json root = nlohmann::json::parse(text);
    const nlohmann::json& stats = root.at("levelStats");
    if (!stats.is_array()) throw std::invalid_argument(where + ": levelStats is not a list");
    LevelControllerData data;
    for (size_t i = 0; i < stats.size(); ++i) {
        const nlohmann::json& ids = stats[i].at("idStage");
        if (!ids.is_array() || ids.size() != 3)
            throw std::invalid_argument(fmt::format("{}: level {} needs three stage ids", where, i + 1));
        LevelStat stat;
        // An id of 0 passes, since it marks an absent stage; negative and fractional ids throw.
        for (size_t s = 0; s < 3; ++s) {
            if (!ids[s].is_number_integer() || ids[s].get<int>() < 0)
                throw std::invalid_argument(fmt::format("{}: level {} has a stage id that is no layout", where, i + 1));
            stat.idStage[s] = ids[s].get<int>();
        }
        // The normal stage is where a level starts, so it alone may not be 0.
        if (stat.idStage[0] == 0)
            throw std::invalid_argument(fmt::format("{}: level {} has no first stage", where, i + 1));
        data.levelStats.push_back(stat);
    }
    return data;
}

std::optional<LevelControllerData> LevelControllerData::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Parse(text.str(), file.filename().string());
    } catch (const std::exception& e) {
        kLog.Error("level catalogue {} cannot be read: {}", file.string(), e.what());
        return std::nullopt;
    }
}

}  // namespace cv
