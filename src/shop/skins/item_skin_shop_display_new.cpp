/*
 * Draws one cell of the skin grid and carries out its taps. LoadPriceBox picks a single state from
 * use, ownership, season, level and skin type, and sets the button face, texts, lock and tappable_
 * to match; OnClick tests that flag before anything else. A tap on an owned skin puts it in use at
 * once, while a tap on an unowned one hands Buy to the page as a callback, and Buy goes on to
 * OnReward when the coins suffice. Both routes have the page reset its owned cells before this
 * cell is painted as in use.
 */
#include "shop/skins/item_skin_shop_display_new.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_skins_data.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "rewards/milestones/level_progress_manger.h"
#include "shop/skins/skin_group.h"
#include "shop/skins/skin_group_new.h"
#include "shop/skins/skin_shop_words.h"
#include "shop/themes/theme_manager.h"

namespace cv {

namespace {
constexpr float kFaded = 0.5f;
}

void ItemSkinShopDisplayNew::OnCreated() {
    Bind();
}

void ItemSkinShopDisplayNew::Bind() {
    // Bind is reached from OnCreated and also straight from the panel builder, so a cell that is
    // already bound must not look up its nodes or hook the tooltip again.
    if (bound_) return;
    ItemSkinShopDisplay::Bind();
    Node& node = GetNode();
    btn = node.Require("btn").Get<Image>();
    lockImg = &node.Require("lock");
    coinIcon = &node.Require("coin");
    levelUnlocl = &node.Find<Text>("level");
    tooltipBtn = &node.Find<Button>("tip");
    tooltipBtn->silent = true;
    tooltipBtn->OnClick(this, &ItemSkinShopDisplayNew::OnClickToolTip);
}

void ItemSkinShopDisplayNew::OnDeactivated() {
    KillTweens(GetNode());
}

bool ItemSkinShopDisplayNew::ThemeLocked() const {
    // A Normal skin has no season lock. Any other needs its own theme to be current: a Halloween
    // skin is locked under Normal and under Christmas alike. With no ThemeManager the current
    // theme counts as Normal, which locks every seasonal skin.
    if (skinDisplayData.theme == Theme::Normal) return false;
    ThemeManager* themes = ThemeManager::Instance();
    Theme current = themes ? themes->CurrentTheme() : Theme::Normal;
    return skinDisplayData.theme != current;
}

bool ItemSkinShopDisplayNew::LevelLocked() const {
    LevelProgressManger* milestones = LevelProgressManger::instance();
    // The lock lasts while the milestones return an entry for this level. Once they return none,
    // or there is no milestones object, the skin goes on sale at its price.
    return milestones && milestones->GetLevelInforRewardInLevelAndUnRecive(skinDisplayData.levelUnlock).has_value();
}

void ItemSkinShopDisplayNew::Face(const std::string& sprite, float alpha) {
    SetSprite(btn, sprite);
    if (btn) btn->color.a = alpha;
}

void ItemSkinShopDisplayNew::LoadPriceBox() {
    // Cells are reused when the page switches kind, so the on-sale look is restored first and each
    // branch changes just what differs. Without this reset, a lock or a right-aligned price from
    // the previous skin would stay.
    Face(buySprite, 1);
    levelUnlocl->GetNode().SetActive(false);
    lockImg->SetActive(false);
    txtPrice->GetNode().SetActive(true);
    coinIcon->SetActive(true);
    txtPrice->align = Text::Align::Center;
    tooltipBtn->GetNode().SetActive(false);
    SetTappable(true);

    // The order of the cases matters: use and ownership come before both locks, so a seasonal skin
    // the player owns stays usable after its season ends.
    if (IsInUse()) {
        Face(usingSprite, kFaded);
        txtPrice->Set("");
        coinIcon->SetActive(false);
        SetTappable(false);
    } else if (isOwner) {
        Face(useSprite, 1);
        txtPrice->Set("Use");
        coinIcon->SetActive(false);
    } else if (ThemeLocked()) {
        lockImg->SetActive(true);
        lockImg->position.x = 0;
        levelUnlocl->GetNode().SetActive(true);
        levelUnlocl->Set("");
        Face(buySprite, kFaded);
        txtPrice->GetNode().SetActive(false);
        coinIcon->SetActive(false);
        SetTappable(false);
        // Covers the cell: only a locked cell shows it, so it never takes a tap meant for a purchase.
        tooltipBtn->GetNode().SetActive(true);
    } else if (skinDisplayData.typeSkin == TypeSkin::LevelProgress && LevelLocked()) {
        lockImg->SetActive(true);
        // The lock moves 80 to the left because a label appears with it: levelUnlock 15 reads
        // "Level 15". The season lock above has an empty label and stays at 0.
        lockImg->position.x = -80;
        levelUnlocl->GetNode().SetActive(true);
        levelUnlocl->Set("Level " + std::to_string(skinDisplayData.levelUnlock));
        Face(buySprite, kFaded);
        txtPrice->GetNode().SetActive(false);
        coinIcon->SetActive(false);
        SetTappable(false);
    } else if (skinDisplayData.typeSkin == TypeSkin::LevelProgress) {
        txtPrice->Set(std::to_string(price));
    } else if (skinDisplayData.typeSkin == TypeSkin::Iap) {
        txtPrice->Set(std::to_string(price));
        txtPrice->align = Text::Align::Right;
    }
    // A Free skin not owned keeps the price text it had: only skin 0 is free, and it is owned from the start.
}

void ItemSkinShopDisplayNew::SetViewUsing() {
    // Changes the look alone; OnClick and OnReward update the skins record themselves.
    Face(usingSprite, kFaded);
    txtPrice->Set("");
    SetTappable(false);
    coinIcon->SetActive(false);
    SetSprite(bg, usingBG);
    SetSprite(subBG, usingSubBG);
    tick->SetActive(true);
}

void ItemSkinShopDisplayNew::SetViewOwner() {
    // The page calls this on every cell it has, so cells of unowned skins must return here to keep
    // their price or lock.
    if (!isOwner) return;
    Face(useSprite, 1);
    txtPrice->Set("Use");
    txtPrice->align = Text::Align::Center;
    SetTappable(true);
    coinIcon->SetActive(false);
    SetSprite(bg, ownerBG);
    SetSprite(subBG, ownerSubBG);
    tick->SetActive(false);
}

void ItemSkinShopDisplayNew::DoAnimation() {
    GetNode().SetActive(true);
}

// An untappable cell keeps a live button, so a drag that starts on it still scrolls the list.
void ItemSkinShopDisplayNew::SetTappable(bool tappable) {
    tappable_ = tappable;
    btnClick->hasEffect = tappable;
}

void ItemSkinShopDisplayNew::OnClick() {
    // Tested before the sound, so a locked cell or the one in use stays silent.
    if (!tappable_) return;
    PlayLevelSfx(SoundSfx::Click);
    if (IsInUse()) return;
    if (isOwner) {
        // This cell is owned too, so the page's reset would paint it back to "Use" if it ran after
        // SetViewUsing.
        if (page) page->DeActiveItemUsing();
        SetViewUsing();
        playerSkinsData->UpdateIDSkinUsing(skinType, ID);
        if (page) page->LoadPreview(skinDisplayData.preview, skinDisplayData.BG, skinType == SkinType::Background);
        LogUse();
        return;
    }
    // The page decides what becomes of the callback: SkinGroupNew runs it at once, while the plain
    // SkinGroup drops it and just writes the price. Without a page nothing can be bought from
    // here.
    if (!page) return;
    page->DeActiveAllHighlight();
    page->ActiveBuyButton(price, [this] { Buy(); });
}

void ItemSkinShopDisplayNew::Buy() {
    // OnReward takes the coins without a check of its own, so the balance has to be tested before
    // it is called.
    if (!DataPlayer::GetModule<PlayerInventoryData>().IsEnoughCoin(price)) {
        ShowNotEnoughCoin();
        return;
    }
    OnReward();
    LogBuy();
}

void ItemSkinShopDisplayNew::OnReward() {
    DataPlayer::GetModule<PlayerInventoryData>().ReduceCoin(price);
    // Sent after the coins are taken, so a listener that reads the balance finds the new one.
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinTextNoAction);
    playerSkinsData->GetSkin(skinType, ID);
    if (page) page->DeActiveItemUsing();
    LoadView();
    highlightPreview->SetActive(false);
    SetViewUsing();
    if (page) page->LoadPreview(skinDisplayData.preview, skinDisplayData.BG, skinType == SkinType::Background);
    PlayLevelSfx(SoundSfx::PurchaseSuccessed);
    DoPunchScale(GetNode(), {0.12f, 0.12f}, 0.35f);
}

void ItemSkinShopDisplayNew::OnClickToolTip() {
    // The text explains a season lock and nothing else, and ShowTooltip exists on SkinGroupNew
    // alone, hence the cast; a null page fails it too. Halloween gives "Unlock in Halloween
    // event", and any remaining theme reads as Christmas.
    if (skinDisplayData.theme == Theme::Normal || isOwner) return;
    auto* shop = dynamic_cast<SkinGroupNew*>(page);
    if (!shop) return;
    const char* season = skinDisplayData.theme == Theme::Halloween ? "Halloween" : "Christmas";
    shop->ShowTooltip(std::string("Unlock in ") + season + " event");
}

void ItemSkinShopDisplayNew::LogUse() const {
    Device::LogEvent(SkinEventName("Use_Skin_", skinType) + TwoDigits(ID));
}

void ItemSkinShopDisplayNew::LogBuy() const {
    Device::LogEvent(SkinEventName("Buy_Skin_", skinType) + TwoDigits(ID));
}

}  // namespace cv
