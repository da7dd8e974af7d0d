/*
 * Shows what a bought pack held and, on closing, sends its coins and tickets flying to the
 * counters. A ShowPurchasingCompleted message brings a pack to Show, which keeps it in shopData,
 * turns on the content view that fits it and sets the counters back to the totals before the
 * grant. OnClickClose starts the flights, EffectLanded passes a count-up message on as they land,
 * and the first count-up to finish calls Hide. Two flags hold this together: hiding_ keeps a
 * closing window from being closed again, and isWaitHidePopup lets one of several count-ups do the
 * hiding. Show resets both, so the same window can serve one purchase after another.
 */
#include "shop/store/purchasing_completed_popup.h"

#include <algorithm>
#include <string>

#include "core/bus/message_key.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/sound/audio_manager.h"
#include "core/widgets/reward_icons.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/boosters/booster_manager.h"
#include "platform/log.h"
#include "rewards/currency_bars.h"
#include "rewards/currency_counters.h"
#include "rewards/currency_kinds.h"
#include "rewards/reward_effect_manager.h"
#include "shop/store/game_purchasing_manager.h"
#include "shop/store/reward_purchasing_display.h"

namespace cv {

namespace {
constexpr LogTag kLog{"PurchasingCompletedPopup"};
// The same number goes to ShowEffect for every reward that flies, however large its value.
constexpr int kFlyIcons = 10;

// Null when the node is missing, has no Image, or its Image has no sprite. Callers read null as
// "nothing special here" and fall back or keep what they have.
const SpriteFrame* SpriteOf(Node& node, const std::string& id) {
    Node* found = node.FindById(id);
    Image* image = found ? found->Get<Image>() : nullptr;
    return image ? image->sprite : nullptr;
}

// The window's own icon of the kind ("kind-N", by the kind's number), else the game's.
const SpriteFrame* RewardIcon(Node& window, BrennicRewardType kind) {
    if (const SpriteFrame* own = SpriteOf(window, "kind-" + std::to_string(static_cast<int>(kind)))) return own;
    ManageSpriteGift* icons = ManageSpriteGift::Instance();
    return icons ? icons->GetSprite(kind, 0) : nullptr;
}
}  // namespace

void PurchasingCompletedPopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    CurrencyBars::Attach(node);
    bgRect = node.FindById("bg");
    // Require and Find hand back references, so the layout has to hold these parts. The parts
    // looked up with FindById below may be missing.
    coinView = &node.Require("coin-view");
    coinImg = &Find<Image>("coin-img");
    coinTxt = &Find<Text>("coin-txt");
    ticketView = &node.Require("ticket-view");
    ticketImg = &Find<Image>("ticket-img");
    ticketTxt = &Find<Text>("ticket-txt");
    for (int i = 0; i < kPackSprites; ++i) {
        // A missing sprite leaves null in its slot, and Show then keeps the picture the image
        // already has.
        coinSprites[static_cast<size_t>(i)] = SpriteOf(node, "coin-sprite-" + std::to_string(i));
        ticketSprites[static_cast<size_t>(i)] = SpriteOf(node, "ticket-sprite-" + std::to_string(i));
    }
    for (int k = 0; k < kMaxRewards; ++k) {
        Node* anchor = node.FindById("fly-" + std::to_string(k));
        // Stops at the first gap, so that index k in the lists stays the anchor "fly-k". With
        // fly-0, fly-1 and fly-3 in the layout, two anchors are kept. Coins and tickets share the
        // same anchors.
        if (!anchor) break;
        coinRewards.push_back(anchor);
        ticketRewards.push_back(anchor);
    }
    for (int i = 0; i < kRewardViews; ++i) {
        Node& view = node.Require("view-" + std::to_string(i));
        rewardViews[static_cast<size_t>(i)] = &view;
        // FillView takes the display of a line without testing it, so each line found here must
        // end up with one. A line that already has its display keeps it.
        for (int k = 0; k < kMaxRewards; ++k)
            if (Node* line = view.FindById("line-" + std::to_string(k)))
                if (!line->Get<RewardPurchasingDisplay>()) line->Add<RewardPurchasingDisplay>();
    }
    if (Node* burst = node.FindById("confetti")) {
        confetti = &burst->Add<ParticleEmitter>();
        confetti->settings = particle_presets::Confetti();
        confetti->settings.area = {1000, 40};
        if (Node* sprites = node.FindById("confetti-sprites")) {
            std::vector<Image*> images;
            sprites->GetInChildren(images, true);
            for (Image* image : images)
                if (image->sprite) confetti->sprites.push_back(image->sprite);
        }
    }
    // The dialog's own cross closes it too.
    if (Node* cross = node.FindById("cross"))
        if (Button* button = cross->Get<Button>()) {
            button->silent = true;
            button->OnClick(*this, [this] { OnClickClose(); });
        }
}

void PurchasingCompletedPopup::OnActivated() {
    // OnDeactivated has to name the same key, object and method to undo this.
    MessageSystem::StartListening(MessageKey::Popup::ShowPurchasingCompleted, this,
                                  &PurchasingCompletedPopup::OnShowPurchasingCompleted);
}

void PurchasingCompletedPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowPurchasingCompleted, this,
                                 &PurchasingCompletedPopup::OnShowPurchasingCompleted);
}

// Picks one content view in this order: the carpenter's own, the view at the pack's catalogue
// position, then the plain coin or ticket view for a pack of a single reward. A pack that fits
// none of them opens the window with no content view.
void PurchasingCompletedPopup::Show(ShopData pack) {
    PlaySfx(SoundSfx::PurchaseSuccessed);
    // Hide leaves this set. Without the reset a second showing could not be closed, because
    // OnClickClose and Hide both return while it is true.
    hiding_ = false;
    shopData = pack;
    // The window may still have the last pack's view on, so everything goes off before one is
    // chosen.
    coinView->SetActive(false);
    ticketView->SetActive(false);
    for (Node* view : rewardViews) view->SetActive(false);
    GamePurchasingManager* manager = GamePurchasingManager::Instance();
    // The parameter is a copy, so its address matches no entry and IndexOf finds it by shopType.
    // Without a manager the position is -1 and the catalogue views are passed over.
    int position = manager ? manager->shopDataSO.IndexOf(pack) : -1;
    auto type = static_cast<int>(pack.shopType);
    if (pack.shopType == ShopType::Carpenter) {
        FillView(*rewardViews[kCarpenterView], pack);
    } else if (position >= 0 && position < kRewardViews) {
        FillView(*rewardViews[static_cast<size_t>(position)], pack);
    } else if (pack.rewardDatas.size() == 1) {
        const BrennicRewardData& only = pack.rewardDatas.front();
        // The distance from the first pack's type is the sprite index: the first ticket pack gives
        // 0 and the third gives 2. This needs the pack types of one currency to be numbered in a
        // row. Other types fall outside 0 to 5 and are stopped by the range checks before the
        // arrays are read.
        int ticket = type - static_cast<int>(ShopType::Ticket_Pack_1);
        int coin = type - static_cast<int>(ShopType::Coin_Pack_1);
        if (only.rewardType == BrennicRewardType::Ticket && ticket >= 0 && ticket < kPackSprites) {
            ticketView->SetActive(true);
            if (const SpriteFrame* sprite = ticketSprites[static_cast<size_t>(ticket)]) ticketImg->sprite = sprite;
            ticketTxt->Set("x" + std::to_string(only.value));
        } else if (only.rewardType == BrennicRewardType::Coin && coin >= 0 && coin < kPackSprites) {
            coinView->SetActive(true);
            if (const SpriteFrame* sprite = coinSprites[static_cast<size_t>(coin)]) coinImg->sprite = sprite;
            coinTxt->Set("x" + std::to_string(only.value));
        }
    }
    // Lets the first count-up of this showing hide the window again.
    isWaitHidePopup = false;
    if (btnClose) btnClose->interactable = true;
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::All, CurrencyType::Coin, &GetNode());
    // The callback names the base's Show, which takes no pack, so it does not come back into this
    // method.
    PlayShowAnimation([this] {
        Popup::Show();
        // After the show: the counters write their totals as they come on.
        if (shopData) ShowTotalsBeforeGrant(*shopData);
    });
    if (confetti) confetti->Play();
}

// Relies on the grant being in the inventory by the time it runs, since it takes the pack's gain
// off the saved total. With 1500 coins saved and 500 of them from the pack, the coin counter
// starts at 1000.
void PurchasingCompletedPopup::ShowTotalsBeforeGrant(const ShopData& pack) {
    // The pack was granted on the frame this window was asked for, so its counters were made with the
    // new totals. They start from the totals before it instead, so that the coins and tickets that fly
    // in on closing count up to what the player now has.
    std::vector<CurrencyCounter*> counters;
    GetNode().GetInChildren(counters, true);
    for (CurrencyCounter* counter : counters) {
        BrennicRewardType kind = counter->Expense() == CurrencyExpense::Coin     ? BrennicRewardType::Coin
                                 : counter->Expense() == CurrencyExpense::Ticket ? BrennicRewardType::Ticket
                                                                                 : BrennicRewardType::None;
        // Counters of other currencies have no flight here and keep their text.
        if (kind == BrennicRewardType::None) continue;
        // A pack may list one kind more than once, so the values are added up, in 64 bits to leave
        // room for the sum.
        int64_t gain = 0;
        for (const BrennicRewardData& reward : pack.rewardDatas)
            if (reward.rewardType == kind) gain += reward.value;
        if (gain == 0) continue;
        int64_t total = DataPlayer::GetModule<PlayerInventoryData>().GetCurrencyExpense(counter->Expense());
        // Never below zero: a total of 300 with a gain of 500 starts at 0.
        counter->startValue = static_cast<int32_t>(std::max<int64_t>(0, total - gain));
        if (Text* label = counter->text.TryGet()) label->Set(std::to_string(counter->startValue));
    }
}

void PurchasingCompletedPopup::OnShowPurchasingCompleted(ShopData pack) {
    Show(std::move(pack));
}

// Rewards come first and boosters follow on the next free lines, in catalogue order. Two rewards
// and three boosters take the first five lines found.
void PurchasingCompletedPopup::FillView(Node& view, const ShopData& pack) {
    view.SetActive(true);
    std::vector<RewardPurchasingDisplay*> lines;
    for (int k = 0; k < kMaxRewards; ++k)
        if (Node* line = view.FindById("line-" + std::to_string(k))) {
            // Clears what an earlier pack left. The display turns its line on again only when it
            // has a sprite, so a reward without an icon leaves its line hidden, though next still
            // counts that line as used.
            line->SetActive(false);
            lines.push_back(line->Get<RewardPurchasingDisplay>());
        }
    size_t next = 0;
    for (const BrennicRewardData& reward : pack.rewardDatas)
        if (next < lines.size())
            lines[next++]->Show(reward.rewardType, RewardIcon(GetNode(), reward.rewardType), reward.value);
    for (const ShopBoosterReward& booster : pack.shopBoosterRewards)
        if (next < lines.size()) lines[next++]->Show(RewardIcon(GetNode(), booster.boosterType), booster.value);
    // next stops at the number of lines, so it falls short of the total only when the lines ran
    // out. Five items on four lines show four and log a 4.
    if (next < pack.rewardDatas.size() + pack.shopBoosterRewards.size())
        kLog.Warn("the view of {} has lines for {} of its rewards", ShopTypeName(pack.shopType), next);
}

void PurchasingCompletedPopup::OnClickClose() {
    // Nothing was shown yet, or the window is already on its way out.
    if (!shopData || hiding_) return;
    Popup::OnClickClose();
    PlaySfx(SoundSfx::CollectTarget);
    // Keeps this button from starting the flights a second time. Show turns it on again.
    if (btnClose) btnClose->interactable = false;
    const ShopData& pack = *shopData;
    bool onlyNoAds = pack.rewardDatas.size() == 1 && pack.rewardDatas.front().rewardType == BrennicRewardType::NoAds;
    // Nothing here can fly, so there is no landing to wait for. A pack of boosters alone has an
    // empty rewardDatas and also leaves this way.
    if (pack.rewardDatas.empty() || onlyNoAds) {
        Hide();
        return;
    }
    RewardEffectManager* effects = RewardEffectManager::Instance();
    bool started = false;
    // A flight can outlast the window, so its callback holds a Ref and tests it before touching
    // the popup.
    Ref<PurchasingCompletedPopup> self(this);
    // k counts through the whole reward list, not just the coins: in a pack of ad removal and then
    // coins, the coins fly from "fly-1". A reward past the last anchor does not fly, and without
    // an effect manager the loop does not run at all.
    for (size_t k = 0; k < pack.rewardDatas.size() && effects; ++k) {
        BrennicRewardType kind = pack.rewardDatas[k].rewardType;
        bool coin = kind == BrennicRewardType::Coin && k < coinRewards.size();
        bool ticket = kind == BrennicRewardType::Ticket && k < ticketRewards.size();
        if (!coin && !ticket) continue;
        started = true;
        effects->ShowEffect(
            coin ? RewardType::Coin : RewardType::Ticket, coin ? coinRewards[k] : ticketRewards[k],
            [self, coin] {
                if (PurchasingCompletedPopup* popup = self.TryGet()) popup->EffectLanded(coin);
            },
            kFlyIcons);
    }
    // Hiding normally follows from a landing. With no flight started none will come, so the window
    // has to go now.
    if (!started) Hide();
}

// Runs once per flight that lands. The action travels with the message, for the receiver to run
// when its counter is done. In a pack of coins and tickets, whichever action runs first hides the
// window, and the other finds isWaitHidePopup set and does nothing more.
void PurchasingCompletedPopup::EffectLanded(bool coin) {
    PlaySfx(SoundSfx::Protome);
    Ref<PurchasingCompletedPopup> self(this);
    Action counted = [self] {
        PurchasingCompletedPopup* popup = self.TryGet();
        if (!popup) return;
        if (!popup->isWaitHidePopup) popup->Hide();
        popup->isWaitHidePopup = true;
    };
    MessageSystem::TriggerEvent(coin ? MessageKey::Player::UpdateCoinText : MessageKey::Player::UpdateTicketText,
                                counted);
}

void PurchasingCompletedPopup::Hide() {
    if (hiding_) return;
    // Set before the messages and the animation, so that a call arriving during them returns at
    // the top.
    hiding_ = true;
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    if (confetti) confetti->Stop();
    // Boosters have no flight or counter in this window, so their quantities are brought up to
    // date here.
    if (BoosterManager* boosters = BoosterManager::Instance()) boosters->UpdateAllBoosterQuantity();
    // The base's Hide waits for the animation's callback. It is named in full because a plain
    // Hide() would come back here and stop at hiding_.
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
