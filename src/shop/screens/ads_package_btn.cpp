/*
 * Pays coins or tickets for a watched video and pulses while it is shown. Activation refreshes the
 * reward, the price labels and the pulse; a press runs a video, whose answer leads to OnReward,
 * which pays and starts the flying effect. canClick ties these together: OnReward clears it, and
 * an Action sent with the counter's event sets it again, as does the next activation.
 */
#include "shop/screens/ads_package_btn.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "rewards/reward_effect_manager.h"
#include "services/root/master_control.h"
#include "shop/offers/offer_remote.h"

namespace cv {

namespace {
constexpr float kPulseFrom = 0.95f;
constexpr float kPulseSeconds = 0.45f;
}  // namespace

void AdsPackageBtn::OnCreated() {
    if (Node* price = GetNode().FindById("price")) priceText = price->Get<Text>();
    if (Node* price = GetNode().FindById("price2")) priceText2 = price->Get<Text>();
    if (Button* button = GetNode().Get<Button>()) button->silent = true;
}

void AdsPackageBtn::OnStarted() {
    if (Button* button = GetNode().Get<Button>()) button->OnClick(this, &AdsPackageBtn::OnClick);
}

void AdsPackageBtn::OnActivated() {
    canClick = true;
    // This comes before the labels because it replaces the whole reward, kind included; a value of
    // 50 then reads "50" on one label and "x50" on the other.
    if (hasRemoteCoin) reward = {.rewardType = BrennicRewardType::Coin, .value = OfferRemote::AdCoins()};
    if (priceText) priceText->Set(std::to_string(reward.value));
    if (priceText2) priceText2->Set("x" + std::to_string(reward.value));
    if (hasAnim) {
        Node& node = GetNode();
        // The loop below has no end, so an old one is removed before the scale is reset; each
        // swing between 0.95 and 1 takes 0.45 seconds, a full beat 0.9.
        KillTweens(node);
        node.scale = {kPulseFrom, kPulseFrom};
        DoScale(node, 1.f, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
    }
}

void AdsPackageBtn::OnDeactivated() {
    KillTweens(GetNode());
}

void AdsPackageBtn::OnClick() {
    if (!canClick) return;
    MasterControl* services = MasterControl::Instance();
    if (!services) return;
    if (services->controlState == MasterControlState::Unlock) {
        OnReward(true);
        return;
    }
    services->ShowRewardedAd(*this, [self = Ref<AdsPackageBtn>(this)](bool paid) {
        // The video can outlast the button, so the answer holds a Ref and pays nothing once the
        // button is gone or paid is false.
        AdsPackageBtn* button = self.TryGet();
        if (!paid || !button) return;
        button->OnReward();
        Device::LogEvent("Ads_Rewarded_FreeCoin");
    });
}

void AdsPackageBtn::OnReward(bool testGrant) {
    canClick = false;
    PlayLevelSfx(SoundSfx::PurchaseSuccessed);
    auto& inventory = DataPlayer::GetModule<PlayerInventoryData>();
    RewardEffectManager* effects = RewardEffectManager::Instance();
    Action ready = [self = Ref<AdsPackageBtn>(this)] {
        if (AdsPackageBtn* button = self.TryGet()) button->canClick = true;
    };
    std::string_view counter;
    RewardType fly = RewardType::None;
    switch (reward.rewardType) {
        case BrennicRewardType::Coin:
            inventory.AddCoin(testGrant ? kTestCoins : reward.value);
            Device::LogEvent("Ads_Rewarded_Gold");
            counter = MessageKey::Player::UpdateCoinText;
            fly = RewardType::Coin;
            break;
        case BrennicRewardType::Ticket:
            inventory.AddTicket(reward.value);
            counter = MessageKey::Player::UpdateTicketText;
            fly = RewardType::Ticket;
            break;
        default:
            // Nothing to pay: the button stays spent until it shows again.
            return;
    }
    auto landed = [counter, ready] {
        PlayLevelSfx(SoundSfx::Protome);
        MessageSystem::TriggerEvent(counter, ready);
    };
    // Without the effect manager the counter is told at once, and the ready action still goes
    // along with the event.
    if (effects)
        effects->ShowEffect(fly, &GetNode(), landed);
    else
        landed();
}

}  // namespace cv
