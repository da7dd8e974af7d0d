/*
 * Drives one cell of a skin page: its frame, tick and price box follow ownership and use as
 * PlayerSkinsData records them. Load fills the cell and picks the look. A tap previews the skin,
 * then either equips an owned one or lends the page's buy button a callback to Buy, which checks
 * the coins before OnReward pays and marks the cell as in use.
 */
#include "shop/skins/item_skin_shop_display.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_skins_data.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "platform/log.h"
#include "shop/skins/skin_group.h"
#include "shop/skins/skin_shop_words.h"

namespace cv {

namespace {
constexpr LogTag kLog{"skin"};
}

void ItemSkinShopDisplay::SetSprite(Image* image, const std::string& name) {
    // An empty name means that the picture stays as it is. A picture that fails to load with an
    // exception is only logged, so the rest of the cell still gets filled.
    if (!image || name.empty()) return;
    try {
        image->SetSprite(name);
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
}

void ItemSkinShopDisplay::OnCreated() {
    Bind();
}

void ItemSkinShopDisplay::Bind() {
    // Load and OnCreated both call this, in either order; without the flag the click handler would
    // be registered twice.
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    bg = &node.Find<Image>("frame");
    if (Node* sub = node.FindById("sub-frame")) subBG = sub->Get<Image>();
    icon = &node.Find<Image>("icon");
    btnClick = &node.Find<Button>("btn");
    tick = &node.Require("tick");
    highlightPreview = &node.Require("highlight");
    txtPrice = &node.Find<Text>("price");
    priceBox = node.FindById("price-box");
    // The shop plays its own click.
    btnClick->silent = true;
    btnClick->OnClick(this, &ItemSkinShopDisplay::OnClick);
}

void ItemSkinShopDisplay::OnDeactivated() {
    KillTweens(GetNode());
}

bool ItemSkinShopDisplay::IsInUse() const {
    return isOwner && playerSkinsData && playerSkinsData->IsUsingSkin(skinType, ID);
}

void ItemSkinShopDisplay::Load(int id, const SkinDisplayData& data, PlayerSkinsData& skins, SkinType type) {
    Bind();
    ID = id;
    skinDisplayData = data;
    playerSkinsData = &skins;
    skinType = type;
    // isOwner has to be set before LoadBGSkin, whose IsInUse test reads it. A cell in use also
    // loads the page's preview from there, which is skipped if page is still null.
    isOwner = skins.IsOwned(type, id);
    price = data.price;
    SetSprite(icon, data.icon);
    highlightPreview->SetActive(false);
    LoadBGSkin();
    LoadPriceBox();
    DoAnimation();
}

void ItemSkinShopDisplay::LoadBGSkin() {
    tick->SetActive(false);
    if (IsInUse()) {
        SetViewUsing();
    } else if (isOwner) {
        SetSprite(bg, ownerBG);
        SetSprite(subBG, ownerSubBG);
    } else {
        SetSprite(bg, lockAndPreviewBG);
        SetSprite(subBG, lockAndPreviewSubBG);
    }
}

void ItemSkinShopDisplay::LoadView() {
    isOwner = playerSkinsData->IsOwned(skinType, ID);
    LoadPriceBox();
}

void ItemSkinShopDisplay::LoadPriceBox() {
    if (priceBox) priceBox->SetActive(!isOwner);
    txtPrice->Set(std::to_string(price));
}

void ItemSkinShopDisplay::SetViewUsing() {
    SetSprite(bg, usingBG);
    SetSprite(subBG, usingSubBG);
    tick->SetActive(true);
    if (page) page->LoadPreview(skinDisplayData.preview, skinDisplayData.BG, skinType == SkinType::Background);
}

void ItemSkinShopDisplay::SetViewOwner() {
    if (!isOwner) return;
    SetSprite(bg, ownerBG);
    SetSprite(subBG, ownerSubBG);
    tick->SetActive(false);
}

void ItemSkinShopDisplay::DoAnimation() {
    GetNode().SetActive(true);
}

void ItemSkinShopDisplay::OnClick() {
    PlayLevelSfx(SoundSfx::Click);
    // Every tap shows the skin, the one in use as well.
    if (page) page->LoadPreview(skinDisplayData.preview, skinDisplayData.BG, skinType == SkinType::Background);
    if (IsInUse()) return;
    if (isOwner) {
        if (page) page->DeActiveItemUsing();
        // This only draws the in-use look and the preview; the record changes on the next line.
        SetViewUsing();
        playerSkinsData->UpdateIDSkinUsing(skinType, ID);
        return;
    }
    if (!page) return;
    page->DeActiveAllHighlight();
    highlightPreview->SetActive(true);
    // The callback keeps a bare pointer to this cell, so the cell must outlive the button's use of
    // it.
    page->ActiveBuyButton(price, [this] { Buy(); });
}

void ItemSkinShopDisplay::Buy() {
    // Coins equal to the price are enough: with a price of 500, 500 coins buy and 499 do not.
    if (DataPlayer::GetModule<PlayerInventoryData>().GetCoin() < price) {
        ShowNotEnoughCoin();
        return;
    }
    OnReward();
}

void ItemSkinShopDisplay::OnReward() {
    DataPlayer::GetModule<PlayerInventoryData>().ReduceCoin(price);
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinTextNoAction);
    playerSkinsData->GetSkin(skinType, ID);
    if (page) page->DeActiveItemUsing();
    // Rereads ownership, so it has to follow GetSkin; it also updates the price box.
    LoadView();
    highlightPreview->SetActive(false);
    SetViewUsing();
}

}  // namespace cv
