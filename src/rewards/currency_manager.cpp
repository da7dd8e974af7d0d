/*
 * Loads icons and prices by reward kind from a JSON table, answers lookups from those rows, and
 * keeps a list of the currency groups that rewards fly to. The rows are filled at creation; at
 * start the manager publishes itself in the world's statics and then sets booster prices on the
 * loaded rows. That order matters, because setting a price changes existing rows and adds none.
 * Groups are held by Ref in order of registration, and the position lookup walks them from the
 * back.
 */
#include "rewards/currency_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <fstream>
#include <stdexcept>

#include "core/widgets/reward_icons.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "rewards/currency_group.h"

namespace cv {
namespace {

constexpr LogTag kLog{"currency"};

struct CurrencyStatics {
    Ref<CurrencyManager> instance;
};

}  // namespace

CurrencyManager* CurrencyManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<CurrencyStatics>().instance.TryGet() : nullptr;
}

void CurrencyManager::OnCreated() {
    // Rows that are already there are kept, and the file is not read.
    if (!sprites.empty()) return;
    try {
        LoadTable(DefaultTable());
    } catch (const std::exception& e) {
        // Without the table icons show nothing and prices read 0; the game goes on.
        kLog.Error("{}", e.what());
    }
}

void CurrencyManager::OnStarted() {
    GetWorld().Statics<CurrencyStatics>().instance = Ref<CurrencyManager>(this);
    LoadRemote();
}

void CurrencyManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<CurrencyStatics>();
    // The slot is cleared only by the manager it points to, so destroying an older one does not
    // unpublish its successor.
    if (statics.instance == this) statics.instance.Reset();
}

std::filesystem::path CurrencyManager::DefaultTable() {
    return Layouts::DataRoot() / "rewards" / "currency.json";
}

void CurrencyManager::LoadTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot read the currency table", file.string()));
    nlohmann::json table;
    try {
        table = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
    const AssetStore* store = AssetStore::Find();
    // A missing key or an absent asset store gives a null sprite, not an error, so kinds and
    // prices still load without icons.
    auto sprite = [store](const nlohmann::json& row, const char* key) -> const SpriteFrame* {
        if (!row.contains(key) || !store) return nullptr;
        return store->TrySprite(row.at(key).get<std::string>());
    };
    // Rows are collected aside and moved into place after the last one is read, so a throw halfway
    // leaves the previous table whole.
    std::vector<CurrencySprite> rows;
    const nlohmann::json& list = table.contains("rows") ? table.at("rows") : nlohmann::json();
    if (!list.is_array()) throw std::runtime_error(fmt::format("{}: wants a list \"rows\"", file.string()));
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& row = list[i];
        CurrencySprite entry;
        // The types are tested before the value is read, so a malformed row reaches the error
        // below, which gives its index.
        std::string kind = row.is_object() && row.contains("currency") && row.at("currency").is_string()
                               ? row.at("currency").get<std::string>()
                               : std::string();
        if (!boost::describe::enum_from_string(kind.c_str(), entry.currency))
            throw std::runtime_error(fmt::format("{}: row {} names no reward kind ('{}')", file.string(), i, kind));
        // A row without a price keeps 0. A price written as 5.0 is refused, since the parser holds
        // it as a floating-point number.
        if (row.contains("price")) {
            if (!row.at("price").is_number_integer())
                throw std::runtime_error(
                    fmt::format("{}: row {} has a price that is no whole number", file.string(), i));
            entry.price = row.at("price").get<int32_t>();
        }
        entry.smallSprite = sprite(row, "small");
        entry.largeSprite = sprite(row, "large");
        rows.push_back(entry);
    }
    sprites = std::move(rows);
}

const SpriteFrame* CurrencyManager::GetSmallSprite(BrennicRewardType kind) const {
    for (const CurrencySprite& row : sprites)
        if (row.currency == kind) return row.smallSprite;
    return nullptr;
}

// The first row of the kind ends the search even if its large sprite is null; the catalogue is
// asked, and iconId matters, only for a kind with no row.
const SpriteFrame* CurrencyManager::GetBigSprite(BrennicRewardType kind, int iconId) const {
    for (const CurrencySprite& row : sprites)
        if (row.currency == kind) return row.largeSprite;
    const ManageSpriteGift* icons = ManageSpriteGift::Instance();
    return icons ? icons->GetSprite(kind, iconId) : nullptr;
}

int32_t CurrencyManager::GetPrice(BrennicRewardType kind) const {
    for (const CurrencySprite& row : sprites)
        if (row.currency == kind) return row.price;
    return 0;
}

void CurrencyManager::SetPrice(BrennicRewardType kind, int32_t price) {
    for (CurrencySprite& row : sprites)
        if (row.currency == kind) row.price = price;
}

void CurrencyManager::LoadRemote() {
    for (BrennicRewardType booster : {BrennicRewardType::Replay, BrennicRewardType::AddTime, BrennicRewardType::Unscrew,
                                      BrennicRewardType::Undo, BrennicRewardType::AddHole})
        SetPrice(booster, 1);
}

void CurrencyManager::RegisterCurrencyGroup(CurrencyGroup& group) {
    currencyGroups.emplace_back(&group);
}

// Takes out one entry, the earliest, so a group registered twice needs two removals.
void CurrencyManager::RemoveCurrencyGroup(CurrencyGroup& group) {
    auto first = std::find_if(currencyGroups.begin(), currencyGroups.end(),
                              [&group](const Ref<CurrencyGroup>& entry) { return entry == &group; });
    if (first != currencyGroups.end()) currencyGroups.erase(first);
}

// The newest live group's answer is final: if it is null, older groups are not tried.
Node* CurrencyManager::GetCurrencyPos(CurrencyType type) const {
    // A group destroyed without being deactivated (its whole scene went) no longer counts.
    for (auto it = currencyGroups.rbegin(); it != currencyGroups.rend(); ++it)
        if (CurrencyGroup* group = it->TryGet()) return group->GetCurrencyTransformPos(type);
    return nullptr;
}

}  // namespace cv
