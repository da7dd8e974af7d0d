/*
 * Reads the pack catalogue from JSON and answers lookups in it. Load takes the text from a file
 * and hands it to Parse, which checks each pack through ReadReward and keeps those that pass, in
 * file order. A pack with one bad item is dropped whole, so an entry in shopDatas holds everything
 * its text listed. Lookups go through the list from the front, so the first of two entries of one
 * kind wins.
 */
#include "shop/store/shop_data.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"shop"};

// This list and IsPackBooster's share no kind, so a booster among "rewards", or a currency among
// "boosters", is refused.
bool IsPackReward(BrennicRewardType kind) {
    switch (kind) {
        case BrennicRewardType::Coin:
        case BrennicRewardType::SpinTicket:
        case BrennicRewardType::UnlimitedLife:
        case BrennicRewardType::NoAds:
        case BrennicRewardType::Ticket:
            return true;
        default:
            return false;
    }
}

bool IsPackBooster(BrennicRewardType kind) {
    switch (kind) {
        case BrennicRewardType::Replay:
        case BrennicRewardType::AddTime:
        case BrennicRewardType::Unscrew:
        case BrennicRewardType::Undo:
            return true;
        default:
            return false;
    }
}

// A reward {"kind": name, "value": n}, checked against the kinds a pack may hold.
bool ReadReward(const nlohmann::json& item, bool booster, BrennicRewardType& kind, int32_t& value) {
    if (!item.is_object() || !item.contains("kind") || !item["kind"].is_string() || !item.contains("value") ||
        !item["value"].is_number_integer())
        return false;
    // Fills kind before the later checks have passed, so a caller must drop the reward when false
    // comes back. The name has to match the enumerator exactly, capitals included.
    if (!boost::describe::enum_from_string(item["kind"].get<std::string>().c_str(), kind)) return false;
    if (booster ? !IsPackBooster(kind) : !IsPackReward(kind)) return false;
    // Read in 64 bits so that the range check sees the real number. Cut to 32 bits first,
    // 4294967297 would turn into 1 and pass.
    int64_t read = item["value"].get<int64_t>();
    if (read <= 0 || read > 1'000'000) return false;
    value = static_cast<int32_t>(read);
    return true;
}
}  // namespace

// Gives the first match and does not add up repeats: coins of 100 and then 50 give 100.
int32_t ShopData::GetValue(BrennicRewardType kind) const {
    for (const BrennicRewardData& reward : rewardDatas)
        if (reward.rewardType == kind) return reward.value;
    return 0;
}

int32_t ShopData::GetBoosterValue(BrennicRewardType kind) const {
    for (const ShopBoosterReward& reward : shopBoosterRewards)
        if (reward.boosterType == kind) return reward.value;
    return 0;
}

const ShopData* ShopDataSO::GetShopData(ShopType type) const {
    for (const ShopData& entry : shopDatas)
        if (entry.shopType == type) return &entry;
    return nullptr;
}

// The address is tried first, so a reference into the list gives its own position even when
// another entry has the same kind.
int ShopDataSO::IndexOf(const ShopData& entry) const {
    for (size_t index = 0; index < shopDatas.size(); ++index)
        if (&shopDatas[index] == &entry) return static_cast<int>(index);
    // A copy of an entry: found by its kind.
    for (size_t index = 0; index < shopDatas.size(); ++index)
        if (shopDatas[index].shopType == entry.shopType) return static_cast<int>(index);
    return -1;
}

void ShopDataSO::LoadTitle() {
    for (ShopData& entry : shopDatas) {
        // Replaces whatever title the catalogue text gave.
        entry.title = ShopTypeName(entry.shopType);
        std::transform(entry.title.begin(), entry.title.end(), entry.title.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
}

ShopDataSO ShopDataSO::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        kLog.Error("no pack catalogue at {}: no pack can be sold", file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

ShopDataSO ShopDataSO::Parse(std::string_view text, std::string_view source) {
    ShopDataSO catalogue;
    // With exceptions turned off, text that is not JSON gives a discarded value. That is no
    // object, so the next test catches it.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("packs") || !root["packs"].is_array()) {
        kLog.Error("{}: not a pack catalogue", source);
        return catalogue;
    }
    // Counts packs in the text, including those left out, so that a log line points at the right
    // one. Positions in shopDatas close up instead: when pack 0 is dropped, pack 1 is stored at
    // position 0.
    int index = -1;
    for (const nlohmann::json& pack : root["packs"]) {
        ++index;
        std::optional<ShopType> type;
        if (pack.is_object() && pack.contains("type") && pack["type"].is_string())
            type = ParseShopType(pack["type"].get<std::string>());
        if (!type) {
            kLog.Error("{}: pack {} has no known type; left out", source, index);
            continue;
        }
        ShopData entry;
        entry.shopType = *type;
        entry.title = pack.value("title", std::string());
        entry.textCost = pack.value("cost", std::string());
        bool good = true;
        if (pack.contains("rewards")) {
            if (!pack["rewards"].is_array()) good = false;
            // When "rewards" is not an array the loop gets an empty one, and the pack is refused
            // below.
            for (const nlohmann::json& item : good ? pack["rewards"] : nlohmann::json::array()) {
                BrennicRewardData reward;
                if (!ReadReward(item, false, reward.rewardType, reward.value)) {
                    good = false;
                    break;
                }
                entry.rewardDatas.push_back(reward);
            }
        }
        // Skipped once a reward has failed, since the pack is lost anyway. Both lists may be
        // absent, and such a pack is kept with nothing in it.
        if (good && pack.contains("boosters")) {
            if (!pack["boosters"].is_array()) good = false;
            for (const nlohmann::json& item : good ? pack["boosters"] : nlohmann::json::array()) {
                ShopBoosterReward booster;
                if (!ReadReward(item, true, booster.boosterType, booster.value)) {
                    good = false;
                    break;
                }
                entry.shopBoosterRewards.push_back(booster);
            }
        }
        // Selling the good part of a broken pack would give the buyer less than it lists, so the
        // whole entry goes.
        if (!good) {
            kLog.Error("{}: pack {} ({}) holds a reward it may not; left out", source, index,
                       ShopTypeName(entry.shopType));
            continue;
        }
        catalogue.shopDatas.push_back(std::move(entry));
    }
    return catalogue;
}

}  // namespace cv
