/*
 * Keeps the brew progress as one JSON text in the device preferences. Load checks that text on the
 * way back, and CurrentStage builds on Load, so a damaged record counts as no progress.
 */
#include "events/mystic_brew/brew_mini_game_data.h"

#include <nlohmann/json.hpp>

#include "core/prefs/device.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"MysticBrew"};
}

void BrewMiniGameData::Save() const {
    // The ordered type writes the keys in the order given here.
    nlohmann::ordered_json json{{"brewLeft", brewLeft}, {"currentStage", currentStage}};
    std::string text = json.dump();
    kLog.Debug("Save: {}", text);
    Device::Prefs().SetString(key, text);
}

std::optional<BrewMiniGameData> BrewMiniGameData::Load() {
    Preferences& prefs = Device::Prefs();
    if (!prefs.HasKey(key)) return std::nullopt;
    std::string text = prefs.GetString(key);
    try {
        nlohmann::json json = nlohmann::json::parse(text);
        BrewMiniGameData data;
        // `at` throws on a missing key, so a text with only `brewLeft` ends in the catch below, as
        // do bad JSON and negative counts.
        data.brewLeft = json.at("brewLeft").get<int32_t>();
        data.currentStage = json.at("currentStage").get<int32_t>();
        if (data.brewLeft < 0 || data.currentStage < 0) throw std::runtime_error("a count below 0");
        return data;
    } catch (const std::exception& e) {
        // A damaged record reads as none: the window starts a fresh one rather than play a nonsense stage.
        kLog.Warn("the stored brew record \"{}\" does not read ({}): taken as none", text, e.what());
        return std::nullopt;
    }
}

void BrewMiniGameData::Clear() {
    Device::Prefs().DeleteKey(key);
}

// Tests only for the key, so it is true even for a damaged text that Load turns down.
bool BrewMiniGameData::HasData() {
    return Device::Prefs().HasKey(key);
}

// A result of 0 means either no readable record or a stored stage of 0.
int BrewMiniGameData::CurrentStage() {
    std::optional<BrewMiniGameData> data = Load();
    return data ? data->currentStage : 0;
}

}  // namespace cv
