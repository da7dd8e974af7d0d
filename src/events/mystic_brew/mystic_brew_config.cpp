/*
 * Reads the event's stages from JSON and refuses a stage the board could not play. The readers
 * nest: the configuration reads its stages, each stage reads its reward, and CheckStage then tests
 * the stage as a whole. One bad stage fails the entire read, so a configuration that loads holds
 * at least one stage and only checked ones.
 */
#include "events/mystic_brew/mystic_brew_config.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace cv {

namespace {
using json = nlohmann::json;

// A stage the board can show: a formula of distinct brews that all stand on the shelf, no bottle twice.
void CheckStage(const StageData& stage) {
    // Id 0, which BrewUI shows as the rainbow skin, is not allowed in a formula or on a shelf.
    auto inRange = [](int32_t id) { return id >= 1 && id <= 7; };
    if (stage.orderBrew.empty()) throw std::runtime_error("the formula is empty");
    if (!std::all_of(stage.orderBrew.begin(), stage.orderBrew.end(), inRange) ||
        !std::all_of(stage.spawnBrew.begin(), stage.spawnBrew.end(), inRange))
        throw std::runtime_error("brew ids run from 1 to 7");
    // Sorting puts equal ids side by side and makes the binary search below possible. It works on
    // a copy because the stage's own order matters: shelf {5, 3, 1} with formula {3, 1} passes,
    // while formula {3, 3} fails.
    std::vector<int32_t> shelf = stage.spawnBrew;
    std::sort(shelf.begin(), shelf.end());
    if (std::adjacent_find(shelf.begin(), shelf.end()) != shelf.end())
        throw std::runtime_error("a bottle stands twice on the shelf");
    for (int32_t id : stage.orderBrew)
        if (!std::binary_search(shelf.begin(), shelf.end(), id))
            throw std::runtime_error(fmt::format("brew {} of the formula is not on the shelf", id));
    std::vector<int32_t> formula = stage.orderBrew;
    std::sort(formula.begin(), formula.end());
    if (std::adjacent_find(formula.begin(), formula.end()) != formula.end())
        throw std::runtime_error("the formula repeats a brew");
    if (stage.BG < 1) throw std::runtime_error("BG counts from 1");
}
}  // namespace

const StageData& MysticBrewConfig::GetStage(int index) const {
    if (stageDatas.empty()) throw std::logic_error("a brew configuration without stages");
    // With 10 stages, index 10 and index -1 both give stageDatas[9].
    if (index < 0 || index >= TotalStage()) return stageDatas.back();
    return stageDatas[static_cast<size_t>(index)];
}

void from_json(const json& in, BrennicRewardData& reward) {
    std::string kind = in.at("kind").get<std::string>();
    // The text must match an enumerator's name exactly, as "Coin" does.
    if (!boost::describe::enum_from_string(kind.c_str(), reward.rewardType))
        throw std::runtime_error(fmt::format("unknown reward kind \"{}\"", kind));
    reward.value = in.at("value").get<int32_t>();
    reward.idIcon = in.value("icon", 0);
}

void to_json(json& out, const BrennicRewardData& reward) {
    const char* kind = boost::describe::enum_to_string(reward.rewardType, "None");
    out = json{{"kind", kind}, {"value", reward.value}, {"icon", reward.idIcon}};
}

void from_json(const json& in, StageData& stage) {
    // The default stands in for an absent key only; a value of the wrong type still throws.
    stage.BG = in.value("BG", 1);
    stage.Brew = in.value("Brew", 1);
    stage.spawnBrew = in.at("spawnBrew").get<std::vector<int32_t>>();
    stage.orderBrew = in.at("orderBrew").get<std::vector<int32_t>>();
    stage.reward = in.at("reward").get<BrennicRewardData>();
}

void from_json(const json& in, MysticBrewConfig& config) {
    config.startBrew = in.value("startBrew", 0);
    config.plusBrew = in.value("plusBrew", 0);
    const json& stages = in.at("stageDatas");
    if (!stages.is_array() || stages.empty()) throw std::runtime_error("\"stageDatas\" holds no stage");
    config.stageDatas.clear();
    for (size_t i = 0; i < stages.size(); ++i) {
        try {
            StageData stage = stages[i].get<StageData>();
            CheckStage(stage);
            config.stageDatas.push_back(std::move(stage));
        } catch (const std::exception& e) {
            // JSON errors and CheckStage's refusals both pass through here and gain the stage's
            // number, counted from 1: an empty formula in the second entry reads "stage 2: the
            // formula is empty".
            throw std::runtime_error(fmt::format("stage {}: {}", i + 1, e.what()));
        }
    }
    config.FinishReward = in.value("FinishReward", std::vector<BrennicRewardData>{});
}

}  // namespace cv
