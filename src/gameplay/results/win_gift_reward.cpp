/*
 * Opens a gift box once on a tap: it plays the box, waits, grants a reward and then shows it. The
 * path runs from OnClickClaimFree through the routine Open, which calls Grant and, for coins,
 * starts FlyCoins. Grant gives the reward before any of it is drawn, so the later effects only
 * refresh the display. The window can go away during a wait, which is why the routines hold Ref
 * handles instead of plain pointers.
 */
#include "gameplay/results/win_gift_reward.h"

#include <exception>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/util/utility_manager.h"
#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/gameplay_ui_handle.h"
#include "gameplay/hud/level_rig.h"
#include "gameplay/hud/level_support.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/reward_effect_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"WinGiftReward"};
}

void WinGiftReward::OnCreated() {
    Node& node = GetNode();
    buttonGroup = &node.Require("gift-buttons");
    rewardGroup = &node.Require("gift-reward");
    btnClaim = &Find<Button>("claim");
    btnOK = &Find<Button>("ok");
    btnClaim->OnClick(this, &WinGiftReward::OnClickClaimFree);
    btnOK->OnClick(this, &WinGiftReward::OnClickClose);
    // An optional second button that closes the same way as the first.
    if (Node* close = node.FindById("ok-close"))
        if (Button* button = close->Get<Button>()) button->OnClick(this, &WinGiftReward::OnClickClose);
    iconReward = &Find<Image>("gift-icon");
    txtRewardValue = &Find<Text>("gift-value");
    giftAnimation = AttachLevelRig(node.Require("gift-box"), "gift_box");
    // The rig draws the box from here on.
    if (Node* still = node.FindById("gift-still"); still && giftAnimation) still->SetActive(false);
    if (Node* icons = node.FindById("icon-rewards")) {
        std::vector<Image*> images;
        icons->GetInChildren(images, true);
        // Open indexes this list by the value of RewardType, so the images under icon-rewards must
        // stand in that order.
        for (Image* image : images) iconRewards.push_back(image->sprite);
    }
    // The box's gift once the first one is taken: editor data, here a pile of coins.
    rewardDatas = {{RewardType::Coin, 100}};
}

void WinGiftReward::Show() {
    buttonGroup->SetActive(true);
    rewardGroup->SetActive(false);
    // Scaled to nothing until Open grows it, so the button comes up only after the reward.
    btnOK->GetNode().scale = {0, 0};
}

void WinGiftReward::OnClickClaimFree() {
    if (isClaimed) return;
    // Set before the routine starts, so a second tap during the 1.5 s wait cannot grant a second
    // reward.
    isClaimed = true;
    PlayLevelSfx(SoundSfx::Click);
    buttonGroup->SetActive(false);
    if (giftAnimation) {
        // A failed animation is logged and passed over, so the reward still comes.
        try {
            giftAnimation->SetAnimation(0, "animation", false);
        } catch (const std::exception& e) {
            kLog.Error("{}", e.what());
        }
    }
    HostRoutine(*this, Open(Ref<WinGiftReward>(this)));
}

Routine WinGiftReward::Open(Ref<WinGiftReward> self) {
    co_await Seconds(1.5);
    // Nothing is granted before this point: a window gone during the wait ends here with no
    // reward, and the first-gift mark stays unset.
    WinGiftReward* gift = self.TryGet();
    if (!gift) co_return;
    PlayLevelSfx(SoundSfx::OpenGift);
    RewardData data = gift->Grant();
    // A negative type becomes a huge index, so it fails the range check just as a too large one
    // does and gives no icon.
    size_t kind = static_cast<size_t>(static_cast<int>(data.rewardType));
    gift->iconReward->sprite = kind < gift->iconRewards.size() ? gift->iconRewards[kind] : nullptr;
    if (gift->iconReward->sprite) gift->iconReward->SetNativeSize();
    gift->txtRewardValue->Set(UtilityManager::ConvertRewardValue(data.rewardType, data.value));
    gift->rewardGroup->SetActive(true);
    // The button starts to grow 1 s after the reward shows and is full size at 1.35 s.
    DoScale(gift->btnOK->GetNode(), 1.f, 0.35f).SetDelay(1.f);
    if (data.rewardType == RewardType::Coin) HostRoutine(*gift, FlyCoins(Ref<Node>(&gift->iconReward->GetNode())));
}

RewardData WinGiftReward::Grant() {
    Preferences& prefs = Device::Prefs();
    RewardData data;
    // The first box gives unlimited lives for the stored time, or 60 when none is stored, and sets
    // the mark to 1. The next box finds the mark and gives the first entry of rewardDatas, 100
    // coins.
    if (prefs.GetInt(KeyUtils::PlayerTakeFirstGift, 0) != 1) {
        data = {RewardType::LiveUnlimit, prefs.GetInt(KeyUtils::RemoteTimeUnlimitLive, 60)};
        prefs.SetInt(KeyUtils::PlayerTakeFirstGift, 1);
    } else if (!rewardDatas.empty()) {
        data = rewardDatas.front();
    }
    switch (data.rewardType) {
        case RewardType::LiveUnlimit:
            DataPlayer::GetModule<PlayerLiveOfferData>().AddMoreTimeUnlimitLive(data.value);
            MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, true);
            break;
        case RewardType::Coin:
            DataPlayer::GetModule<PlayerInventoryData>().AddCoin(data.value);
            break;
        default:
            // Shown, not granted: the box knows how to give lives and coins only.
            break;
    }
    return data;
}

// The coins are already in the inventory when this runs; it plays their flight and then has the
// coin text updated.
Routine WinGiftReward::FlyCoins(Ref<Node> from) {
    co_await Seconds(0.75);
    PlayLevelSfx(SoundSfx::ClickGetCoin);
    Action landed = [] {
        PlayLevelSfx(SoundSfx::CoinUpdate);
        MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinText, Action());
    };
    // Without an effect manager the landing step runs directly, so the coin text is updated even
    // when no coins fly.
    if (RewardEffectManager* effect = RewardEffectManager::Instance())
        effect->ShowEffect(RewardType::Coin, from.TryGet(), std::move(landed), 10);
    else
        landed();
}

void WinGiftReward::OnClickClose() {
    PlayLevelSfx(SoundSfx::Click);
    GameplayUIHandle::BackHome();
}

}  // namespace cv
