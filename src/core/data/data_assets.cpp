/*
 * Loads the reward list and the skin catalogues from JSON files under the data root, and switches
 * off a debug node unless a preference asks for it. Both loaders use one reader, which turns a
 * missing or malformed file into a log line and an empty result. A fault in one entry drops the
 * whole list, so a caller gets a complete list or an empty one.
 */
#include "core/data/data_assets.h"

#include <fstream>

#include "core/prefs/device.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"data"};

std::optional<nlohmann::ordered_json> ReadData(const std::string& relative) {
    auto file = Layouts::DataRoot() / relative;
    std::ifstream in(file);
    if (!in) {
        kLog.Error("no data file {}", relative);
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(in);
    } catch (const std::exception& e) {
        kLog.Error("{} cannot be read: {}", relative, e.what());
        return std::nullopt;
    }
}

// Accepts an enumerator by number or by name: for TypeSkin, both 2 and "Iap" give Iap. An unknown
// name, or a value that is neither an integer nor a string, gives the fallback.
template <class E>
E EnumFrom(const nlohmann::ordered_json& value, E fallback) {
    E out = fallback;
    if (value.is_number_integer()) return static_cast<E>(value.get<int>());
    if (value.is_string()) boost::describe::enum_from_string(value.get<std::string>().c_str(), out);
    return out;
}
}  // namespace

const RewardData* ScrewChallengeRewardDataSO::GetScrewChallengeRewardData(int index) const {
    // Negative indices are turned away before the cast to size_t, which would make them huge.
    if (index < 0 || index >= static_cast<int>(screwChallengeRewardDatas.size())) return nullptr;
    return &screwChallengeRewardDatas[static_cast<size_t>(index)];
}

ScrewChallengeRewardDataSO ScrewChallengeRewardDataSO::Load() {
    ScrewChallengeRewardDataSO asset;
    auto json = ReadData("ScrewChallengeRewardData.json");
    if (!json) return asset;
    try {
        // Every key here is required: at() throws when one is absent, and the handler below then
        // empties the list.
        for (const auto& entry : json->at("screwChallengeRewardDatas")) {
            RewardData reward;
            reward.rewardType = EnumFrom(entry.at("rewardType"), RewardType::None);
            reward.value = entry.at("value").get<int>();
            asset.screwChallengeRewardDatas.push_back(reward);
        }
    } catch (const std::exception& e) {
        kLog.Error("ScrewChallengeRewardData.json: {}", e.what());
        asset.screwChallengeRewardDatas.clear();
    }
    return asset;
}

// The name is also the catalogue's file name under SkinsData, so changing one here changes which
// file is loaded.
const char* SkinTypeName(SkinType kind) {
    switch (kind) {
        case SkinType::Background:
            return "Background";
        case SkinType::Screw:
            return "Screw";
        case SkinType::Board:
            return "Board";
    }
    return "Background";
}

void SkinsDataSO::UpdateData(SkinType kind) {
    for (size_t i = 0; i < skinDisplayDatas.size(); ++i) {
        skinDisplayDatas[i].id = static_cast<int>(i);
        skinDisplayDatas[i].skinType = kind;
    }
}

SkinsDataSO SkinsDataSO::Load(SkinType kind) {
    SkinsDataSO asset;
    std::string file = std::string("SkinsData/") + SkinTypeName(kind) + ".json";
    auto json = ReadData(file);
    if (!json) return asset;
    try {
        for (const auto& entry : json->at("skinDisplayDatas")) {
            SkinDisplayData skin;
            // Unlike the reward fields, these may be left out, and value() then gives the default.
            // A key that is present with the wrong type still throws and empties the catalogue.
            skin.icon = entry.value("icon", "");
            skin.preview = entry.value("preview", "");
            skin.BG = entry.value("BG", "");
            skin.price = entry.value("price", 600);
            if (entry.contains("typeSkin")) skin.typeSkin = EnumFrom(entry["typeSkin"], TypeSkin::Free);
            if (entry.contains("theme")) skin.theme = EnumFrom(entry["theme"], Theme::Normal);
            skin.levelUnlock = entry.value("levelUnlock", 0);
            asset.skinDisplayDatas.push_back(std::move(skin));
        }
    } catch (const std::exception& e) {
        kLog.Error("{}: {}", file, e.what());
        asset.skinDisplayDatas.clear();
    }
    // A skin's id is its position and its kind the catalogue's, whatever the file says.
    asset.UpdateData(kind);
    return asset;
}

void TestMaxAd::OnActivated() {
    // Reads the store through Of() because Prefs() throws when none is set; here a missing store
    // counts as a preference of 0 and the node goes off.
    Preferences* prefs = Device::Of(GetWorld()).preferences;
    if (!prefs || prefs->GetInt("Enable_Max_Mediation_Helper", 0) == 0) GetNode().SetActive(false);
}

}  // namespace cv
