#pragma once
#include <filesystem>
#include <vector>

#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "rewards/currency_kinds.h"

namespace cv {

class CurrencyGroup;
class Node;
struct SpriteFrame;

// One row of the currency table: the icons of a reward kind and its price in tickets.
struct CurrencySprite {
    BrennicRewardType currency = BrennicRewardType::None;
    const SpriteFrame* smallSprite = nullptr;
    const SpriteFrame* largeSprite = nullptr;
    int32_t price = 0;
};

// Icons and prices by reward kind, and the currency groups on screen: the one registered last is where
// rewards fly. One lives in the main scene for the whole run.
class CurrencyManager : public Component {
public:
    // Set when the manager starts, not when it is made.
    static CurrencyManager* Instance();

    // A kind may have several rows; lookups take the first.
    std::vector<CurrencySprite> sprites;
    std::vector<Ref<CurrencyGroup>> currencyGroups;

    // Null when no row has the kind.
    const SpriteFrame* GetSmallSprite(BrennicRewardType kind) const;
    // The row's large icon, else the reward icon catalogue's for that kind and id.
    const SpriteFrame* GetBigSprite(BrennicRewardType kind, int iconId) const;
    // 0 when no row has the kind.
    int32_t GetPrice(BrennicRewardType kind) const;
    // Every row of the kind.
    void SetPrice(BrennicRewardType kind, int32_t price);
    // Every booster costs one ticket, whatever the table says.
    void LoadRemote();

    void RegisterCurrencyGroup(CurrencyGroup& group);
    void RemoveCurrencyGroup(CurrencyGroup& group);
    // The anchor of that counter in the newest group; null with no group, or none of that counter.
    Node* GetCurrencyPos(CurrencyType type) const;

    // Reads data/rewards/currency.json ({"rows": [{"currency": "Coin", "small": "icons/coin", "large":
    // "icons/coin", "price": 0}, ...]}); throws naming the file and the row on a table that is not so.
    void LoadTable(const std::filesystem::path& file);
    static std::filesystem::path DefaultTable();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};

}  // namespace cv
