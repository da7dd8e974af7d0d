/*
 * Sells one booster at a time and, once it is paid for with tickets or a rewarded video, runs the
 * action its opener supplied. A message with a kind and an action reaches Show, which pauses the
 * game, fills in the icon, price and texts, and keeps the action in buyCompletedEvent. That stored
 * action also marks the sale as open: the paying paths test it, Paid takes it and closing drops
 * it. Hide sets the game back to Playing when its animation ends.
 */
#include "gameplay/boosters/buy_booster_popup.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/util/reward_kinds.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "rewards/currency_kinds.h"
#include "rewards/currency_manager.h"
#include "services/fire_base_manager.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

// A null field means there is nothing to apply: Show leaves the text already on the window, and
// OnClickAds logs no event.
struct Texts {
    const char* title;
    const char* description;
    const char* adsEvent;
};

// Skip keeps whatever title was shown before and logs no video.
Texts TextsOf(BoosterType type) {
    switch (type) {
        case BoosterType::MoreTime:
            return {"CLOCK", "Add 60s to the timer!", "Ads_Rewarded_AddTime"};
        case BoosterType::Unscrew:
            return {"UNSCREW", "Remove a screw!", "Ads_Rewarded_Unscrew"};
        case BoosterType::Undo:
            return {"UNDO", "Undo your last move!", "Ads_Rewarded_Undo"};
        case BoosterType::MoreHole:
            return {"MORE HOLE", "Unlock a hole!", "Ads_Rewarded_AddHole"};
        case BoosterType::Replay:
            return {"REPLAY", "Replay current stage!", "Ads_Rewarded_Replay"};
        case BoosterType::Skip:
            return {nullptr, "Skip 1 stage.", nullptr};
        default:
            return {nullptr, nullptr, nullptr};
    }
}

// Prices are looked up by reward kind, so the booster kind is translated first. A kind without a
// case maps to None.
BrennicRewardType RewardKindOf(BoosterType type) {
    switch (type) {
        case BoosterType::MoreTime:
            return BrennicRewardType::AddTime;
        case BoosterType::Unscrew:
            return BrennicRewardType::Unscrew;
        case BoosterType::Undo:
            return BrennicRewardType::Undo;
        case BoosterType::MoreHole:
            return BrennicRewardType::AddHole;
        case BoosterType::Replay:
            return BrennicRewardType::Replay;
        default:
            return BrennicRewardType::None;
    }
}

// Passed to the message popup as its action, so the text goes out when that action runs, not at
// the tap.
void SayNotEnoughTickets() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("Not Enough Ticket"));
}

}  // namespace

void BuyBoosterPopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    txtTitle = &Find<Text>("title");
    priceText = &node.Require("ticket").Find<Text>("label");
    boosterView = &Find<Image>("booster");
    boosterViewRect = &boosterView->GetNode();
    txtDescription = &Find<Text>("description");
    btnTicket = &Find<Button>("ticket");
    btnClaim = &Find<Button>("claim");
    btnGetCoin = &Find<Button>("get-coin");
    // Node ids count from 1 and the array from 0, so "icon-1" fills slot 0. A missing icon leaves
    // its slot null, which Show tests.
    for (size_t i = 0; i < iconsBooster.size(); ++i)
        if (Node* icon = node.FindById("icon-" + std::to_string(i + 1)))
            if (Image* image = icon->Get<Image>()) iconsBooster[i] = image->sprite;
    btnTicket->OnClick(this, &BuyBoosterPopup::OnClickTicket);
    btnClaim->OnClick(this, &BuyBoosterPopup::OnClickAds);
    btnGetCoin->OnClick(this, &BuyBoosterPopup::OpenShop);
}

void BuyBoosterPopup::OnActivated() {
    // The cast picks the two-argument Show, because the header also brings in Popup::Show.
    // OnDeactivated uses the same cast so that it removes the same handler.
    MessageSystem::StartListening(MessageKey::Popup::ShowBuyBooster, this,
                                  static_cast<void (BuyBoosterPopup::*)(BoosterType, Action)>(&BuyBoosterPopup::Show));
}

void BuyBoosterPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowBuyBooster, this,
                                 static_cast<void (BuyBoosterPopup::*)(BoosterType, Action)>(&BuyBoosterPopup::Show));
}

void BuyBoosterPopup::Show(BoosterType type, Action action) {
    // The remote switch is read at the first opening and then kept for the life of this window.
    // Without a FireBaseManager videos stay on. Either the video button or the coin button is
    // shown, not both.
    if (!isFetch) {
        isFetch = true;
        bool videos = true;
        if (FireBaseManager* remote = FireBaseManager::Find())
            videos = remote->GetConfigValue(ConfigName::Ads_Reward_Booster).IntegerValue != 0;
        btnClaim->GetNode().SetActive(videos);
        btnGetCoin->GetNode().SetActive(!videos);
    }
    PlayLevelSfx(SoundSfx::OpenPopup);
    GameManager::SetState(GameState::Pause);
    boosterType = type;
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::Single, CurrencyType::Coin,
                                &GetNode());
    buyCompletedEvent = std::move(action);
    // Kind value 1 gives slot 0 and value 6 gives slot 5. A value outside that range, or an empty
    // slot, keeps the sprite shown before.
    int index = static_cast<int>(type) - 1;
    if (index >= 0 && index < static_cast<int>(iconsBooster.size()) && iconsBooster[index])
        boosterView->sprite = iconsBooster[index];
    CurrencyManager* currencies = CurrencyManager::Instance();
    // Read again at each opening, or 1 without a currency manager. OnClickTicket charges this
    // stored number, so the player pays what the label says.
    price = currencies ? currencies->GetPrice(RewardKindOf(type)) : 1;
    priceText->Set(std::to_string(price));
    Texts texts = TextsOf(type);
    if (texts.title) txtTitle->Set(texts.title);
    if (texts.description) txtDescription->Set(texts.description);
    PlayShowAnimation([this] { Popup::Show(); });
}

void BuyBoosterPopup::Paid() {
    // Taken at once, so a second tap or a late video while the window goes pays nothing twice.
    Action action = std::move(buyCompletedEvent);
    // A moved-from action need not be empty, so it is cleared by hand; the tests of
    // buyCompletedEvent elsewhere rely on it. The action then runs before Hide, while the window
    // still counts as showing.
    buyCompletedEvent = nullptr;
    if (action) action();
    Hide();
}

void BuyBoosterPopup::OnClickTicket() {
    PlayLevelSfx(SoundSfx::Click);
    // isShowing turns false as soon as hiding starts, and the action is gone once paid or
    // cancelled, so a late tap charges nothing.
    if (!isShowing || !buyCompletedEvent) return;
    auto& inventory = DataPlayer::GetModule<PlayerInventoryData>();
    // When tickets are short nothing is deducted and the action is kept, so the same sale can
    // still be paid afterwards.
    if (!inventory.IsEnoughTicket(price)) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup,
                                    Action(SayNotEnoughTickets));
        return;
    }
    inventory.ReduceTicket(price);
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateTicketTextNoAction);
    // Noted before Paid, because the action run there is the opener's code and could change
    // boosterType.
    bool hole = boosterType == BoosterType::MoreHole;
    Paid();
    if (hole) {
        LogLevelEvent("Use_AddHole");
        PlayLevelSfx(SoundSfx::Protome);
    }
}

void BuyBoosterPopup::OnClickAds() {
    PlayLevelSfx(SoundSfx::Click);
    MasterControl* services = MasterControl::Instance();
    if (!services || !isShowing || !buyCompletedEvent) return;
    // The video's result comes later, when the window may be gone, closed or already paid with
    // tickets. So the callback holds a Ref and repeats the checks. A video that earns no reward
    // leaves the sale open.
    Ref<BuyBoosterPopup> self(this);
    services->ShowRewardedAd(*this, [self](bool rewarded) {
        BuyBoosterPopup* popup = self.TryGet();
        if (!rewarded || !popup || !popup->isShowing || !popup->buyCompletedEvent) return;
        if (const char* event = TextsOf(popup->boosterType).adsEvent) LogLevelEvent(event);
        popup->Paid();
    });
}

void BuyBoosterPopup::OnReward() {
    if (buyCompletedEvent) Paid();
}

void BuyBoosterPopup::OnClickClose() {
    PlayLevelSfx(SoundSfx::Click);
    // Dropping the action makes this a cancel: a video result that arrives during the fade finds
    // nothing to run.
    buyCompletedEvent = nullptr;
    Hide();
}

// The sale stays open behind the shop, since neither the action nor isShowing is touched.
void BuyBoosterPopup::OpenShop() {
    PlayLevelSfx(SoundSfx::Click);
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::ShopPanel, Action([] {
                                    MessageSystem::TriggerEvent(MessageKey::UI::ShowShopGroup, ShopGroup::Coin);
                                }));
}

void BuyBoosterPopup::Hide() {
    if (!isShowing) return;
    // Cleared before the animation, so a second Hide returns at once and starts no second fade.
    isShowing = false;
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    PlayHideAnimation([this] {
        GameManager::SetState(GameState::Playing);
        Popup::Hide();
    });
}

}  // namespace cv
