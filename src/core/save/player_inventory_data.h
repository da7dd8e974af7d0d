#pragma once
#include <cstdint>

#include "core/save/booster_type.h"
#include "core/save/save_module.h"

namespace cv {

struct InventoryData {
    int32_t coin = 0;
    int32_t ticket = 0;
    int32_t spinTicket = 0;
    InsertionMap<BoosterType, int32_t> boosterDictionary;

    static InventoryData Fresh();
    // Adds a kind with a count only when the map lacks it.
    void SyncBooster(BoosterType boosterType, int32_t value);
    // Only kinds the map holds change.
    void AddMoreBooster(BoosterType boosterType, int32_t value);
    void RemoveBooster(BoosterType boosterType);
    bool IsHaveBoosterInInventory(BoosterType boosterType) const;
    int32_t GetBoosterInInventory(BoosterType boosterType) const;
};
BOOST_DESCRIBE_STRUCT(InventoryData, (), (coin, ticket, spinTicket, boosterDictionary))

// Coins, tickets, spin tickets and boosters. Balances have no floor: callers test before they spend.
// Every save tells the badges ("System.UpdateNoti").
class PlayerInventoryData : public SaveModule<InventoryData> {
public:
    PlayerInventoryData();

    int32_t GetCoin() const { return data.coin; }
    int32_t GetTicket() const { return data.ticket; }
    int32_t GetSpinTicket() const { return data.spinTicket; }
    int32_t GetCurrencyExpense(CurrencyExpense expense) const;
    void AddCoin(int32_t amount);
    void AddTicket(int32_t amount);
    void AddSpinTicket(int32_t amount);
    void ReduceCoin(int32_t amount);
    void ReduceTicket(int32_t amount);
    void ReduceSpinTicket(int32_t amount);
    bool IsEnoughCoin(int64_t price) const { return data.coin >= price; }
    bool IsEnoughTicket(int32_t price) const { return data.ticket >= price; }
    bool IsEnoughSpinTicket(int32_t price) const { return data.spinTicket >= price; }
    void AddBooster(BoosterType boosterType, int32_t amount);
    void RemoveBooster(BoosterType boosterType);
    bool IsHaveBoosterInInventory(BoosterType boosterType) const { return data.IsHaveBoosterInInventory(boosterType); }
    int32_t GetBoosterInInventory(BoosterType boosterType) const { return data.GetBoosterInInventory(boosterType); }
    const InventoryData& Record() const { return data; }
};

}  // namespace cv
