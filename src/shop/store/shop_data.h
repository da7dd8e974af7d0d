#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/reward_kinds.h"
#include "shop/store/shop_type.h"

namespace cv {

// One booster of a pack: Replay, AddTime, Unscrew or Undo.
struct ShopBoosterReward {
    BrennicRewardType boosterType = BrennicRewardType::None;
    int32_t value = 0;
};

// One entry of the pack catalogue: what a pack of one kind holds.
struct ShopData {
    std::string title;
    ShopType shopType = ShopType::NoAds;
    // Currencies and services, in the order they are shown and granted.
    std::vector<BrennicRewardData> rewardDatas;
    std::vector<ShopBoosterReward> shopBoosterRewards;
    // Kept with the entry; the views show the store's price instead.
    std::string textCost;

    // The value of the first reward (booster) of that kind; 0 when there is none.
    int32_t GetValue(BrennicRewardType kind) const;
    int32_t GetBoosterValue(BrennicRewardType kind) const;
};

// The pack catalogue, one entry per kind in ShopType order, read from data/shop/catalogue.json. An
// entry that does not read is logged and left out, so its views stay unfilled and sell nothing.
struct ShopDataSO {
    std::vector<ShopData> shopDatas;

    // The first entry of that kind, or nothing.
    const ShopData* GetShopData(ShopType type) const;
    // Its position in the catalogue, or -1.
    int IndexOf(const ShopData& entry) const;
    // Every title the name of its kind in capitals.
    void LoadTitle();

    static ShopDataSO Load(const std::filesystem::path& file);
    static ShopDataSO Parse(std::string_view text, std::string_view source);
};

}  // namespace cv
