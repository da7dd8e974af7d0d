/*
 * Turns the level file's JSON into level records and decides whether a level can be played. Parse
 * checks only the shape, that is, which fields are present and of what type; Target and ScrewSpawn
 * stay as text, which the getters read through ReadNumberList on each call. CheckLevel then tests
 * the values against the board's limits, and it belongs before a level is built, since
 * GetLevelTargetType does not check its range. The lookups return pointers into the vectors, which
 * hold only while those vectors stay unchanged.
 */
#include "modes/nut_merge/level_design.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace cv {

namespace {

// The highest nut: it never merges.
constexpr int kScrewMaxValue = 131072;
// CheckLevel measures presets against these two limits, so they must agree with Bolt::kSlots and
// with the number of bolts the board can stand.
constexpr int kSlots = 6;
constexpr int kMaxBolts = 6;

bool IsNutNumber(double value) {
    // The range test comes first because converting a double that does not fit an int is
    // undefined. After it, 2.5 fails as its whole part is 2, 6 fails as 6 & 5 is 4, and 8 passes
    // as 8 & 7 is 0. The number 1 is a power of two as well, but the lower bound keeps it out.
    if (value < 2 || value > kScrewMaxValue) return false;
    auto whole = static_cast<int>(value);
    return whole == value && (whole & (whole - 1)) == 0;
}

}  // namespace

// Spaces around a number are dropped, so "2, 4" gives 2 and 4. "2,,4" and an empty text each leave
// an empty part, which refuses the whole list, so a list that is returned holds at least one
// number.
std::optional<std::vector<double>> ReadNumberList(std::string_view text) {
    std::vector<double> numbers;
    while (true) {
        size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        double value = 0;
        // Reading stops at the first character that is not part of a number, so the test below
        // needs end to reach the end of the part; otherwise "4x" would pass as 4.
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // "inf" and "nan" read as doubles, but no level means them: they are refused with the rest.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || !std::isfinite(value))
            return std::nullopt;
        numbers.push_back(value);
        // The loop ends on a missing comma, not on empty text, so "2," goes round once more and is
        // refused for its empty last part.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

const LevelTargetData* LevelDesignSO::GetLevelTargetData(int level) const {
    // Levels count from 1 and entries from 0; zero, a negative level or one past the list gives
    // null.
    if (level <= 0 || level > static_cast<int>(levelDesignDatas.size())) return nullptr;
    return &levelDesignDatas[static_cast<size_t>(level - 1)];
}

DifficultyType LevelDesignSO::GetDifficultyType(int level) const {
    const LevelTargetData* data = GetLevelTargetData(level);
    return data ? data->difficultyType : DifficultyType::Easy;
}

void LevelDesignSO::UpdateTitle() {
    for (size_t i = 0; i < levelDesignDatas.size(); ++i) levelDesignDatas[i].title = fmt::format("LEVEL {}", i + 1);
}

std::optional<LevelTargetType> LevelDesignData::GetLevelTargetType() const {
    auto parts = ReadNumberList(Target);
    if (!parts || parts->size() < 2) return std::nullopt;
    // The text counts types from 1 and the enum from 0, so "2,1024" gives ScrewNut. A type outside
    // 1 to 3 is cast all the same; CheckLevel is what refuses it.
    return static_cast<LevelTargetType>(static_cast<int>((*parts)[0]) - 1);
}

std::optional<double> LevelDesignData::GetTargetValue() const {
    auto parts = ReadNumberList(Target);
    if (!parts || parts->size() < 2) return std::nullopt;
    return (*parts)[1];
}

std::optional<std::vector<double>> LevelDesignData::GetArrayScrewSpawn() const {
    return ReadNumberList(ScrewSpawn);
}

std::optional<DifficultyType> LevelDesignData::GetDifficultyType() const {
    // Tag counts from 1 too: 1 is Easy, 2 is Hard and 3 is SuperHard.
    if (Tag < 1 || Tag > 3) return std::nullopt;
    return static_cast<DifficultyType>(Tag - 1);
}

const LevelDesignData* LevelDesignRemote::GetLevelTargetData(int level) const {
    // Matched by the Level field, not by position, so entries may stand in any order; the first
    // wins when two share a number.
    for (const LevelDesignData& data : levels) {
        if (data.Level == level) return &data;
    }
    return nullptr;
}

const LevelScriptable* NutMergeLevels::Preset(int levelID) const {
    for (const LevelScriptable& preset : presets) {
        if (preset.levelTarget.levelID == levelID) return &preset;
    }
    // Null is an ordinary answer here: CheckLevel accepts a level without a preset.
    return nullptr;
}

// Returns the first problem it meets, worded to follow the level's name in a message. The target's
// length is tested before its two numbers are read.
std::string CheckLevel(const LevelDesignData& level, const LevelScriptable* preset) {
    auto target = ReadNumberList(level.Target);
    if (!target || target->size() != 2) return fmt::format("its Target \"{}\" is not two numbers", level.Target);
    if ((*target)[0] < 1 || (*target)[0] > 3 || static_cast<int>((*target)[0]) != (*target)[0])
        return fmt::format("its target type {} is not 1 to 3", (*target)[0]);
    // Only type 2 names a nut, so only its value has to be a nut number; the other types may hold
    // any finite number.
    if ((*target)[0] == 2 && !IsNutNumber((*target)[1]))
        return fmt::format("its target nut {} is not a nut number", (*target)[1]);
    if (!level.GetDifficultyType()) return fmt::format("its Tag {} is not 1 to 3", level.Tag);
    if (level.Bolt < 1 || level.Bolt > kMaxBolts) return fmt::format("its {} bolts are not 1 to 6", level.Bolt);
    auto spawn = level.GetArrayScrewSpawn();
    if (!spawn) return fmt::format("its ScrewSpawn \"{}\" is not a list of numbers", level.ScrewSpawn);
    for (double number : *spawn) {
        if (!IsNutNumber(number)) return fmt::format("its spawn number {} is not a nut number", number);
    }
    if (!preset) return {};
    for (const BoltLevelData& bolt : preset->boltLevelDatas) {
        if (bolt.ID < 0 || bolt.ID >= level.Bolt)
            return fmt::format("its preset names bolt {}, which it lacks", bolt.ID);
        if (bolt.screwNutLevelDatas.size() > kSlots)
            return fmt::format("its preset bolt {} holds more than {} nuts", bolt.ID, kSlots);
        for (const ScrewNutLevelData& nut : bolt.screwNutLevelDatas) {
            // 0 is a blank nut, which a preset may hold, though a spawn list or a nut target may
            // not.
            if (nut.value != 0 && !IsNutNumber(nut.value))
                return fmt::format("its preset nut {} is not a nut number", nut.value);
        }
    }
    return {};
}

namespace {

// A missing field takes its default, but a field of the wrong type makes the JSON library throw,
// which Parse turns into a failure.
LevelTargetData ReadTarget(const nlohmann::json& json) {
    LevelTargetData data;
    data.title = json.value("title", "");
    data.levelID = json.value("levelID", 0);
    data.difficultyType = static_cast<DifficultyType>(json.value("difficultyType", 0));
    data.boltNumber = json.value("boltNumber", 1);
    data.levelTargetType = static_cast<LevelTargetType>(json.value("levelTargetType", 0));
    // The default's type sets the type that is read, so int64_t{0} keeps a large target from being
    // narrowed to int.
    data.target = json.value("target", int64_t{0});
    for (const auto& entry : json.value("screwNutTargets", nlohmann::json::array()))
        data.screwNutTargets.push_back({entry.value("numberTarget", 0), entry.value("valueTarget", 0)});
    return data;
}

}  // namespace

std::optional<NutMergeLevels> NutMergeLevels::Parse(std::string_view text, std::string* error) {
    NutMergeLevels result;
    try {
        auto json = nlohmann::json::parse(text);
        // at throws when a key is missing and value supplies a default, so that choice marks which
        // fields a level must have.
        for (const auto& entry : json.at("levels")) {
            LevelDesignData level;
            level.Level = entry.at("Level").get<int>();
            level.Target = entry.at("Target").get<std::string>();
            level.Bolt = entry.at("Bolt").get<int>();
            level.Tag = entry.at("Tag").get<int>();
            level.Spawn = entry.value("Spawn", 0);
            level.ScrewSpawn = entry.value("ScrewSpawn", std::string("2,4"));
            result.remote.levels.push_back(std::move(level));
        }
        for (const auto& entry : json.value("designs", nlohmann::json::array()))
            result.designs.levelDesignDatas.push_back(ReadTarget(entry));
        for (const auto& entry : json.value("presets", nlohmann::json::array())) {
            LevelScriptable preset;
            preset.levelTarget = ReadTarget(entry.at("levelTarget"));
            for (const auto& boltJson : entry.at("boltLevelDatas")) {
                BoltLevelData bolt;
                bolt.ID = boltJson.at("ID").get<int>();
                for (const auto& nut : boltJson.at("screwNutLevelDatas"))
                    bolt.screwNutLevelDatas.push_back(
                        {static_cast<ScrewNutType>(nut.value("screwNutType", 0)), nut.at("value").get<int>()});
                preset.boltLevelDatas.push_back(std::move(bolt));
            }
            result.presets.push_back(std::move(preset));
        }
    } catch (const nlohmann::json::exception& e) {
        // One bad entry refuses the whole file, and no partly filled result gets out. The caller
        // may pass null for error.
        if (error) *error = e.what();
        return std::nullopt;
    }
    return result;
}

}  // namespace cv
