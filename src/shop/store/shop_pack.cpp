/*
 * Runs one pack view from its labels to the grant. OnCreated finds the labels and the buy button,
 * and LoadData copies a catalogue entry into shopData and writes the amounts and the price. A
 * press registers this view with the purchasing manager and then starts the purchase, and OnReward
 * shows the completed window, records one-time packs and adds the contents to the inventory. An
 * empty shopData turns the press, the registration and the grant into no-ops.
 */
#include "shop/store/shop_pack.h"

#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_starter_data.h"
#include "core/sound/audio_manager.h"
#include "core/util/utility_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"
#include "services/consent/product_catalogue.h"
#include "services/root/master_control.h"
#include "services/store/store_purchase_button.h"
#include "shop/store/game_purchasing_manager.h"
#include "shop/store/pack_grant.h"

namespace cv {

namespace {
// Ties a label's id in the layout to the kind whose value it shows. The flag picks the list, and
// with it the way the amount is written.
struct LabelId {
    const char* id;
    BrennicRewardType kind;
    bool booster;
};
constexpr LabelId kLabels[] = {
    {"coin-value", BrennicRewardType::Coin, false},       {"ticket-value", BrennicRewardType::Ticket, false},
    {"spin-value", BrennicRewardType::SpinTicket, false}, {"life-value", BrennicRewardType::UnlimitedLife, false},
    {"replay-value", BrennicRewardType::Replay, true},    {"addtime-value", BrennicRewardType::AddTime, true},
    {"unscrew-value", BrennicRewardType::Unscrew, true},  {"undo-value", BrennicRewardType::Undo, true},
};
}  // namespace

void ShopPack::OnCreated() {
    Node& node = GetNode();
    // Has to come first: the purchase button below takes a copy of productKey.
    UpdateKey();
    for (const LabelId& label : kLabels) {
        Node* found = node.FindById(label.id);
        Text* text = found ? found->Get<Text>() : nullptr;
        if (!text) continue;
        (label.booster ? shopBoosterDisplays : shopPackRewardDisplays).push_back({label.kind, text});
    }
    if (Node* buy = node.FindById("buy")) btnBuy = buy->Get<Button>();
    if (Node* cost = node.FindById("cost")) txtCost = cost->Get<Text>();
    // A view without a buy button can still show amounts. It has nothing to connect to a purchase.
    if (!btnBuy) return;
    if (!txtCost)
        if (Node* label = btnBuy->GetNode().FindById("label")) txtCost = label->Get<Text>();
    purchaseBtn = btnBuy->GetNode().Get<StorePurchaseButton>();
    // A layout may bring its own purchase button component, so one is added only where none is
    // found.
    if (!purchaseBtn) purchaseBtn = &btnBuy->GetNode().Add<StorePurchaseButton>();
    purchaseBtn->productId = productKey;
    btnBuy->silent = true;
    btnBuy->OnClick(this, &ShopPack::Press);
}

void ShopPack::UpdateKey() {
    productKey = std::string(IAPKeyOf(shopType));
}

// The order matters: OnClickBuy registers this view for the grant before StartPurchase runs, so a
// purchase that completes at once already has its receiver.
void ShopPack::Press() {
    if (purchaseBtn && !purchaseBtn->PassPress()) return;
    OnClickBuy();
    // A view with nothing loaded sells nothing: no money is asked for a pack it cannot grant.
    if (shopData && purchaseBtn) purchaseBtn->StartPurchase();
}

// The checks for packs no longer on sale come first, and a view hidden by them keeps its old entry
// and action. A null entry still replaces the action but clears shopData, and the labels are left
// as they were.
void ShopPack::LoadData(const ShopData* entry, Action action) {
    // Bought one-time packs are not sold again; nor is ad removal once ads are gone by any way.
    if ((shopType == ShopType::Special && Device::Prefs().GetInt(KeyUtils::PlayerBuySpecailOffer, 0) == 1) ||
        (shopType == ShopType::Starter && !DataPlayer::GetModule<PlayerStarterData>().IsHaveCountDownPack()) ||
        (shopType == ShopType::NoAds && !PrefInfo::IsUsingAd())) {
        GetNode().SetActive(false);
        return;
    }
    SetBuyCompletedAction(std::move(action));
    if (!entry) {
        shopData.reset();
        return;
    }
    shopData = *entry;
    // Without a catalogue or a price for this product, the label keeps the text it has.
    if (txtCost)
        if (const ProductCatalogue* store = ProductCatalogue::Current())
            if (auto price = store->LocalizedPriceString(productKey)) txtCost->Set(*price);
    // A label whose kind the pack lacks gets the value 0, so a booster label then reads "x0".
    for (const Display& display : shopPackRewardDisplays)
        if (display.rewardType != BrennicRewardType::NoAds && display.txtValue)
            display.txtValue->Set(
                UtilityManager::ConvertBrennicRewardValue(display.rewardType, shopData->GetValue(display.rewardType)));
    for (const Display& display : shopBoosterDisplays)
        if (display.rewardType != BrennicRewardType::None && display.txtValue)
            display.txtValue->Set("x" + std::to_string(shopData->GetBoosterValue(display.rewardType)));
}

void ShopPack::SetBuyCompletedAction(Action action) {
    buyPackCompleted = std::move(action);
}

void ShopPack::OnClickBuy() {
    if (!shopData) return;
    PlaySfx(SoundSfx::Click);
    if (MasterControl* root = MasterControl::Instance()) root->IsInteractIAP = true;
    // The call gives access to the flag itself, so the assignment sets it.
    MasterControl::IsShowingIAP() = true;
    if (GamePurchasingManager* manager = GamePurchasingManager::Instance()) manager->AddListenBuyCompletedAction(*this);
}

// Asks for the window first and adds the contents last, all within this one call. One-time packs
// are also recorded and taken off the screen in between.
void ShopPack::OnReward() {
    if (!shopData) return;
    // A copy: the owner's action may load this view again.
    ShopData pack = *shopData;
    pack_grant::ShowPopUp(pack);
    if (shopType == ShopType::Special || shopType == ShopType::Starter || shopType == ShopType::NoAds) {
        pack_grant::RecordOneTimePurchase(shopType);
        GetNode().SetActive(false);
        // Runs a copy because the action may call LoadData, which replaces buyPackCompleted while
        // it is still running.
        if (Action done = buyPackCompleted) done();
    }
    BuyPackCompleted();
    UpdateCurrency(pack);
}

// Goes through the two virtual adders, so a derived view can change how one item is granted
// without touching this loop.
void ShopPack::UpdateCurrency(const ShopData& pack) {
    for (const BrennicRewardData& reward : pack.rewardDatas) AddRewardToInventory(reward.rewardType, reward.value);
    for (const ShopBoosterReward& booster : pack.shopBoosterRewards)
        AddBoosterToInventory(booster.boosterType, booster.value);
}

void ShopPack::AddRewardToInventory(BrennicRewardType kind, int32_t value) {
    pack_grant::AddRewardToInventory(kind, value);
}

void ShopPack::AddBoosterToInventory(BrennicRewardType kind, int32_t value) {
    pack_grant::AddBoosterToInventory(kind, value);
}

void ShopPack::BuyPackCompleted() {
    SendTracking();
}

void ShopPack::SendTracking() {
    pack_grant::SendTracking(shopType, packPosition);
}

}  // namespace cv
