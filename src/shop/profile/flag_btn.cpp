/*
 * Runs one grid cell through its states. SetUp clears what the last item left, asks IsUnlock, and
 * binds the tap either to OnClickSetItem or, through SetUpLock, to what the item's unlock rule
 * allows. A coin purchase or a rewarded video ends in UnlockItem, which records the item, rebinds
 * the tap and selects the item at once. The fields id and tab steer all of this, so they must be
 * set before anything asks about the item.
 */
#include "shop/profile/flag_btn.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/sound/audio_manager.h"
#include "core/windows/placement.h"
#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/buttons/tooltip_btn.h"
#include "platform/log.h"
#include "services/root/master_control.h"
#include "shop/profile/frame_data.h"
#include "shop/profile/profile_looks.h"
#include "shop/profile/profile_manager.h"

namespace cv {

namespace {

constexpr LogTag kLog{"ProfileManager"};

void SayNotEnoughCoins() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("Not Enough Coin"));
}

void ReportMissingRule(int id, const std::exception& e) {
    kLog.Error("[Profile Manager] Can find id {} with error mess: {}", id, e.what());
}

}  // namespace

void FlagBtn::OnCreated() {
    Node& node = GetNode();
    flag = &Find<Image>("flag");
    lockUI = &node.Require("lock");
    lockIcon = &Find<Image>("lock-icon");
    // The layout's own lock picture is remembered because SetUpInfo may swap the icon for a coin
    // or a video, and SetUp has to put it back.
    lockSprite_ = lockIcon->sprite;
    btn = node.Get<Button>();
    priceText = &Find<Text>("price");
    // The price sits on a plate, which shows and hides with it.
    pricePlate_ = node.FindById("price-plate");
    // Without a plate in the layout the price text's own node takes its place, so later code uses
    // pricePlate_ without a null check.
    if (!pricePlate_) pricePlate_ = &priceText->GetNode();
    if (Node* tip = node.FindById("tooltip")) {
        tooltip = &node.Add<TooltipBtn>();
        tooltip->target = tip;
        tooltipMess = &tip->Find<Text>("tooltip-text");
        tooltip->toolTipMsg = tooltipMess;
        tooltip->onClick = tooltipGroup;
        // Over the cells after this one: one band above the window's own.
        int band = 0;
        // The nearest ancestor that overrides sorting sets the band; with none it stays 0. Under a
        // window at 10 the tip gets 11.
        for (Node* up = node.Parent(); up; up = up->Parent())
            if (up->overrideSorting) {
                band = up->sortingOrder;
                break;
            }
        tip->overrideSorting = true;
        tip->sortingOrder = band + 1;
    }
}

void FlagBtn::OnDestroyed() {
    // The pop-in begun by SetUp may still be waiting or running on this node.
    KillTweens(GetNode());
}

void FlagBtn::Bind(std::function<void()> click, bool playsOwnSound) {
    // The old handler goes first, so the cell holds one action at most however often it is
    // rebound; an empty click leaves it with none.
    btn->onClick.Disconnect(*this);
    // Picking an item plays its own click; a tap on a locked one sounds as any button does.
    btn->silent = playsOwnSound;
    if (click) btn->OnClick(*this, std::move(click));
}

void FlagBtn::SetUp(int tab_, int index, std::function<void(int)> callback, const SpriteFrame* picture) {
    // Unbinding comes first because SetUpLock binds nothing for an IAP item or a missing rule; the
    // previous item's action would otherwise still fire.
    Bind(nullptr, false);
    // A bubble left open on another tab would tell of an item this cell no longer shows.
    if (tooltip) tooltip->Hide();
    // SetUpInfo, which sets the icon and the plate, does not run for every item, so both are reset
    // here.
    lockIcon->sprite = lockSprite_;
    pricePlate_->SetActive(false);
    ShowPicture(*flag, picture);
    act = std::move(callback);
    // Both id and tab have to be in place before IsUnlock, which reads them.
    id = index;
    tab = tab_;
    bool unlocked = IsUnlock();
    if (unlocked) Bind([this] { OnClickSetItem(); }, true);

    Node& node = GetNode();
    // A reused cell may still be popping in; its old tween must not go on driving the scale that
    // is zeroed next.
    KillTweens(node);
    node.scale = {0, 0};
    // Each place adds 0.03 s up to popInStagger: place 0 waits 0.1 s and place 5 waits 0.25 s;
    // with popInStagger at 12, place 40 waits 0.46 s, just as place 12 does.
    float delay = 0.1f + 0.03f * static_cast<float>(std::min(node.SiblingIndex(), popInStagger));
    DoScale(node, 1.f, 0.4f).SetEase(Ease::OutBack).SetDelay(delay);

    if (unlocked)
        lockUI->SetActive(false);
    else
        SetUpLock(tab);
}

// Flags are never locked, frames are looked up in the saved list, and any other tab is taken for
// avatars.
bool FlagBtn::IsUnlock() const {
    if (tab == 0) return true;
    if (tab == 2) return FrameData::IsUnlock(id);
    return AvataData::IsUnLock(id);
}

void FlagBtn::SetUpLock(int tab_) {
    // Flags have no unlock rules; GetUnlockInfo would read tab 0 as a frame.
    if (tab_ == 0) return;
    // The lock goes up before the lookup, so an item whose rule cannot be found stays locked.
    lockUI->SetActive(true);
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    try {
        const UnlockInfo& info = profile->GetUnlockInfo(tab_, id);
        switch (info.type) {
            case UnlockType::IAP:
                // The lock stays and the tap does nothing, since this cell does not sell such
                // items.
                break;
            case UnlockType::Free:
                // Used at once, never recorded as unlocked.
                lockUI->SetActive(false);
                Bind(
                    [this] {
                        if (act) act(id);
                    },
                    true);
                break;
            case UnlockType::Coin:
            case UnlockType::Ads:
            case UnlockType::Special:
                Bind([this, tab_] { OnClickBuy(tab_); }, false);
                SetUpInfo(info);
                break;
        }
    } catch (const std::out_of_range& e) {
        ReportMissingRule(id, e);
    }
}

void FlagBtn::SetUpInfo(const UnlockInfo& info) {
    if (info.type == UnlockType::Coin)
        lockIcon->sprite = coin;
    else if (info.type == UnlockType::Ads)
        lockIcon->sprite = ad;
    else
        lockIcon->sprite = lockSprite_;
    priceText->Set(std::to_string(info.price));
    // The price text is written for every kind that comes here, but only a coin item shows it.
    pricePlate_->SetActive(info.type == UnlockType::Coin);
    if (tooltip) {
        tooltip->Hide();
        tooltipMess->Set(info.unlockMess);
    }
}

void FlagBtn::OnClickBuy(int tab_) {
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    try {
        const UnlockInfo& info = profile->GetUnlockInfo(tab_, id);
        switch (info.type) {
            case UnlockType::Coin: {
                PlayerInventoryData& inventory = DataPlayer::GetModule<PlayerInventoryData>();
                // The balance is checked before anything changes, so a refused purchase leaves
                // both coins and item as they were.
                if (!inventory.IsEnoughCoin(info.price)) {
                    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup,
                                                Action(SayNotEnoughCoins));
                    return;
                }
                PlaySfx(SoundSfx::PurchaseSuccessed);
                // ReadUnlock lets no coin rule through with a price of 0 or less, so the negated
                // price takes coins: 500 adds -500.
                inventory.AddCoin(-info.price);
                MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinTextNoAction);
                UnlockItem();
                break;
            }
            case UnlockType::Ads:
                if (MasterControl* root = MasterControl::Instance())
                    root->ShowRewardedAd(*this, [this](bool rewarded) {
                        // Any outcome but a reward leaves the lock and the tap as they were.
                        if (rewarded) UnlockItem();
                    });
                break;
            case UnlockType::IAP:
            case UnlockType::Free:
                return;
            case UnlockType::Special:
                if (tooltip) tooltip->OnShowMsg(info.unlockMess);
                // Leaving here skips the HideAll below, which is meant for finished purchases and
                // not for the message just opened.
                return;
        }
        if (tooltip) tooltip->HideAll();
    } catch (const std::out_of_range& e) {
        ReportMissingRule(id, e);
    }
}

void FlagBtn::UnlockItem() {
    SetUnlock();
    // The tap is rebound so that the next one selects the item instead of paying for it again.
    Bind([this] { OnClickSetItem(); }, true);
    lockUI->SetActive(false);
    OnClickSetItem();
}

void FlagBtn::SetUnlock() {
    if (tab == 2) {
        FrameData::addFrame(id);
        // The id is padded to two digits: 7 logs Buy_Frame_07, 112 logs Buy_Frame_112.
        Device::LogEvent(fmt::format("Buy_Frame_{:02}", id));
    } else if (tab == 1) {
        AvataData::SetUnlock(id);
        Device::LogEvent(fmt::format("Buy_Avatar_{:02}", id));
    }
}

void FlagBtn::OnClickSetItem() {
    if (tooltip) tooltip->HideAll();
    // An empty std::function throws when called, hence the test.
    if (act) act(id);
}

}  // namespace cv
