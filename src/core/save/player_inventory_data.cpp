/*
 * Keeps the balances and booster counts in one record: PlayerInventoryData changes it and saves
 * after each change, while InventoryData holds the booster rules. Only kinds with an entry in the
 * booster map can be added or removed, and a kind without one reads as 0.
 */
#include "core/save/player_inventory_data.h"

#include "core/prefs/key_utils.h"
#include "core/save/save_math.h"

namespace cv {

InventoryData InventoryData::Fresh() {
    InventoryData fresh;
    // These four kinds get an entry at 0. MoreHole and Skip get none here, so AddMoreBooster
    // leaves a new record as it is for them.
    for (BoosterType kind : {BoosterType::MoreTime, BoosterType::Unscrew, BoosterType::Undo, BoosterType::Replay})
        fresh.SyncBooster(kind, 0);
    return fresh;
}

void InventoryData::SyncBooster(BoosterType boosterType, int32_t value) {
    // An existing count wins: with Undo at 3, SyncBooster(Undo, 0) leaves 3.
    if (!boosterDictionary.Contains(boosterType)) boosterDictionary[boosterType] = value;
}

void InventoryData::AddMoreBooster(BoosterType boosterType, int32_t value) {
    if (int32_t* count = boosterDictionary.Find(boosterType)) *count = SaturatingAdd(*count, value);
}

void InventoryData::RemoveBooster(BoosterType boosterType) {
    int32_t* count = boosterDictionary.Find(boosterType);
    // Removing stops at 0, while the currency balances may fall below it.
    if (count && *count > 0) --*count;
}

bool InventoryData::IsHaveBoosterInInventory(BoosterType boosterType) const {
    const int32_t* count = boosterDictionary.Find(boosterType);
    return count && *count > 0;
}

int32_t InventoryData::GetBoosterInInventory(BoosterType boosterType) const {
    const int32_t* count = boosterDictionary.Find(boosterType);
    return count ? *count : 0;
}

PlayerInventoryData::PlayerInventoryData() : SaveModule(KeyUtils::PlayerInventoryData, true) {
    Load(&InventoryData::Fresh);
}

int32_t PlayerInventoryData::GetCurrencyExpense(CurrencyExpense expense) const {
    switch (expense) {
        case CurrencyExpense::Coin:
            return data.coin;
        case CurrencyExpense::Ticket:
            return data.ticket;
        case CurrencyExpense::SpinTicket:
            return data.spinTicket;
    }
    // Reached only by a value outside the three enumerators, such as one cast from a number.
    return 0;
}

void PlayerInventoryData::AddCoin(int32_t amount) {
    data.coin = SaturatingAdd(data.coin, amount);
    Save();
}
void PlayerInventoryData::AddTicket(int32_t amount) {
    data.ticket = SaturatingAdd(data.ticket, amount);
    Save();
}
void PlayerInventoryData::AddSpinTicket(int32_t amount) {
    data.spinTicket = SaturatingAdd(data.spinTicket, amount);
    Save();
}
void PlayerInventoryData::ReduceCoin(int32_t amount) {
    // amount is widened before the minus sign, because -2147483648 has no positive 32-bit
    // counterpart.
    data.coin = SaturatingAdd(data.coin, -int64_t(amount));
    Save();
}
void PlayerInventoryData::ReduceTicket(int32_t amount) {
    data.ticket = SaturatingAdd(data.ticket, -int64_t(amount));
    Save();
}
void PlayerInventoryData::ReduceSpinTicket(int32_t amount) {
    data.spinTicket = SaturatingAdd(data.spinTicket, -int64_t(amount));
    Save();
}

void PlayerInventoryData::AddBooster(BoosterType boosterType, int32_t amount) {
    data.AddMoreBooster(boosterType, amount);
    Save();
}

void PlayerInventoryData::RemoveBooster(BoosterType boosterType) {
    data.RemoveBooster(boosterType);
    Save();
}

}  // namespace cv
