#include "shop/offers/pack_slot.h"

#include <optional>
#include <stdexcept>

#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_starter_data.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "shop/offers/flash_sale_pack.h"

namespace cv {

namespace {
constexpr LogTag kLog{"PackSlot"};

void Collect(Node& node, PackPosition position, std::vector<PackSlot*>& out) {
    for (const auto& child : node.Children()) {
        if (PackSlot::IsPackView(*child))
            out.push_back(&PackSlot::Attach(*child, position));
        else
            Collect(*child, position, out);
    }
}
}  // namespace

Button* FirstButton(Node& node) {
    std::vector<Button*> buttons;
    node.GetInChildren(buttons, true);
    return buttons.empty() ? nullptr : buttons.front();
}

std::vector<PackSlot*> PackSlot::AttachAll(Node& root, PackPosition position) {
    std::vector<PackSlot*> slots;
    Collect(root, position, slots);
    return slots;
}

PackSlot& PackSlot::Attach(Node& view, PackPosition position) {
    std::string_view name = view.name;
    std::optional<ShopType> kind =
        name.starts_with(kPrefix) ? ParseShopType(name.substr(kPrefix.size())) : std::nullopt;
    if (!kind) throw std::invalid_argument(fmt::format("{}: \"{}\" is not a pack kind", view.source, view.name));
    PackSlot& slot = view.Add<PackSlot>();
    slot.shopType = *kind;
    slot.packPosition = position;
    // Found here, not when created: a hidden view is created only when it first shows, after its load.
    if (Node* buy = view.FindById("buy")) slot.btnBuy = buy->Get<Button>();
    return slot;
}

bool PackSlot::IsPackView(const Node& node) {
    return std::string_view(node.name).starts_with(kPrefix);
}

void PackSlot::OnCreated() {
    if (Node* buy = GetNode().FindById("buy"); buy && !btnBuy) btnBuy = buy->Get<Button>();
}

bool PackSlot::CanGetPack() const {
    switch (shopType) {
        case ShopType::Special:
            return Device::Prefs().GetInt(KeyUtils::PlayerBuySpecailOffer, 0) != 1;
        case ShopType::Starter:
            return DataPlayer::GetModule<PlayerStarterData>().IsHaveCountDownPack();
        case ShopType::NoAds:
            // Ad removal is sold once: with ads off its view stays away.
            return PrefInfo::IsUsingAd();
        default:
            return true;
    }
}

bool PackSlot::LoadData(Action bought) {
    if (!CanGetPack()) {
        GetNode().SetActive(false);
        return false;
    }
    loaded = true;
    // The free sale's paid slot sells the flash-sale pack too: bought there, the sale ends as well.
    if (shopType == ShopType::FlashSale)
        bought = [then = std::move(bought)] {
            FlashSalePack::EndSale();
            if (then) then();
        };
    if (const auto& load = OfferPackLinks::Of(GetWorld()).load) {
        load(GetNode(), shopType, packPosition, std::move(bought));
        return true;
    }
    // No store in this game: nothing could grant the pack, so nothing may be bought.
    if (btnBuy) btnBuy->interactable = false;
    kLog.Info("no store connected: the {} pack is shown and not sold", GetNode().name);
    return true;
}

}  // namespace cv
