#include "home/gifts/daily_item.h"

#include "core/widgets/reward_icons.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/gifts/daily_gift_panel.h"
#include "home/gifts/daily_reward_manager.h"

namespace cv {

namespace {

// A look the layout left without a sprite (no atlas is loaded) keeps the card as it is.
void Look(Image* image, const std::string& sprite) {
    if (image && !sprite.empty()) image->SetSprite(sprite);
}

}  // namespace

void DailyItem::OnCreated() {
    if (!boxContainGift && giftHolder) boxContainGift = giftHolder->Get<BoxContainGIft>();
    if (Button* press = GetNode().Get<Button>()) {
        // A claim plays its own click.
        press->silent = true;
        press->OnClick(this, &DailyItem::OnClickClaim);
    }
}

void DailyItem::OnDeactivated() {
    if (giftHolder) KillTweens(*giftHolder);
}

void DailyItem::SetUp(int dayNumber) {
    day = dayNumber;
    if (dayText) dayText->Set("Day " + std::to_string(day));
    if (tickObj) tickObj->SetActive(false);
    if (giftHolder) {
        KillTweens(*giftHolder);
        giftHolder->scale = {0, 0};
        DoScale(*giftHolder, 1.f, 0.5f).SetDelay(0.1f + 0.1f * static_cast<float>(day)).SetEase(Ease::OutBack);
    }
    SetSprite();
    SetState();
}

void DailyItem::SetSprite() {
    DailyRewardManager* manager = DailyRewardManager::Instance();
    if (!manager) return;
    RewardGiftData gift = manager->GetDailyGiftAt(day);
    if (toolTip) toolTip->SetUp(gift);
    if (isSetPrize && boxContainGift) {
        if (gift.TotalGift() == 1)
            boxContainGift->SetUp(gift, 1);
        else
            boxContainGift->SetUp(gift);
    }
}

void DailyItem::SetState() {
    // The layout gives every cell its size (day 7 is the large one), so a look changes only the sprite.
    int streak = DailyRewardManager::Streak();
    if (day > streak) {
        Look(prizeHolder, incomingDay);
    } else if (DailyRewardManager::IsClaimed(day)) {
        ShowClaimed();
    } else {
        Look(prizeHolder, selectDay);
        if (dailyGiftPanel) dailyGiftPanel->SetClaimState(true);
    }
}

void DailyItem::ShowClaimed() {
    Look(prizeHolder, doneDay);
    if (tickObj) tickObj->SetActive(true);
}

void DailyItem::OnClickClaim() {
    if (dailyGiftPanel && day == DailyRewardManager::Streak()) dailyGiftPanel->OnClickClaimBtn();
}

}  // namespace cv
