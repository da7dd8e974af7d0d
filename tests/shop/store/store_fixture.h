#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../../core/save_fixture.h"
#include "core/save/booster_type.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "services/analytics/analytics_records.h"
#include "shop/store/game_purchasing_manager.h"
#include "shop/store/shop_pack.h"

namespace cv::test {

// A run of the shop with the shipped pack catalogue, the player at level 5, and pack views made by hand.
struct ShopRun : SaveRun {
    GamePurchasingManager* manager = nullptr;

    ShopRun() {
        manager = &world->Root().AddChild("GamePurchasingManager").Add<GamePurchasingManager>();
        manager->shopDataSO = ShopDataSO::Load(std::string(CINDERVALE_SOURCE_DATA) + "/shop/catalogue.json");
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(5);
    }

    // A view of that kind, loaded with its catalogue entry.
    ShopPack& View(ShopType type, PackPosition position = PackPosition::Shop, int id = 0, Action done = {}) {
        Node& node = world->Root().AddChild(ShopTypeName(type));
        ShopPack& pack = node.Add<ShopPack>(type, id, position);
        pack.LoadData(manager->shopDataSO.GetShopData(type), std::move(done));
        return pack;
    }
    static StoreProduct Product(std::string_view id) { return {std::string(id), 1.99, "USD"}; }
    void Complete(std::string_view id) { manager->RewardIAPPack(Product(id)); }

    static PlayerInventoryData& Inventory() { return DataPlayer::GetModule<PlayerInventoryData>(); }
    static int Boosters(BoosterType type) { return Inventory().GetBoosterInInventory(type); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(1.0 / 60);
    }
};

}  // namespace cv::test
