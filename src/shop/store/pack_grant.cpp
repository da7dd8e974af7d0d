/*
 * Carries out the effects of a bought pack as separate steps that the caller puts in order: the
 * completed window, the one-time flags, the events and the contents. Contents go through two
 * switches, one for currencies, time and ad removal, the other for boosters, and end in the saved
 * player modules. Nothing here checks whether a pack was granted before, so each call to
 * UpdateCurrency adds the contents again.
 */
#include "shop/store/pack_grant.h"

#include <fmt/format.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/prefs/pref_info.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/windows/placement.h"
#include "home/spin/spin_controller.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/root/master_control.h"

namespace cv::pack_grant {

namespace {
constexpr LogTag kLog{"shop"};
}

void ShowPopUp(const ShopData& pack) {
    MessageSystem::TriggerEvent(MessageKey::Booster::UpdateTxtValue);
    // The action holds its own copy of the pack, so it can run after the caller's pack is gone.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::PurchasingCompletedPopup, Action([pack] {
                                    MessageSystem::TriggerEvent(MessageKey::Popup::ShowPurchasingCompleted, pack);
                                }));
}

// Only these two kinds leave a flag here; the special offer's flag is what MayOfferPack reads to
// stop offering it.
void RecordOneTimePurchase(ShopType type) {
    if (type == ShopType::Special) {
        Device::Prefs().SetInt(KeyUtils::PlayerBuySpecailOffer, 1);
        // The special offer removes ads whether or not its list says so.
        TurnOffAds();
    } else if (type == ShopType::Starter) {
        Device::Prefs().SetInt(KeyUtils::PlayerBuyStarterPack, 1);
    }
}

// Can run twice for one pack, from RecordOneTimePurchase and again for a NoAds reward in its list,
// so it has to bear repeating.
void TurnOffAds() {
    if (MasterControl* root = MasterControl::Instance()) {
        root->TurnOffAds();
        return;
    }
    // No services root (a test of the shop alone): the switches still go off, and the buttons hear it.
    PrefInfo::SetAd(false);
    Device::Prefs().SetInt("OpenAd", 0);
    MessageSystem::TriggerEvent(MessageKey::IAP::DisableNoAds);
}

void AddRewardToInventory(BrennicRewardType kind, int32_t value) {
    switch (kind) {
        case BrennicRewardType::Coin:
            DataPlayer::GetModule<PlayerInventoryData>().AddCoin(value);
            break;
        case BrennicRewardType::SpinTicket:
            // One path or the other, so the tickets are added through a single call: by the spin
            // controller when there is one, otherwise straight to the inventory.
            if (SpinController* spin = SpinController::Instance())
                spin->AddTicket(TicketType::Normal, value);
            else
                DataPlayer::GetModule<PlayerInventoryData>().AddSpinTicket(value);
            break;
        case BrennicRewardType::UnlimitedLife:
            DataPlayer::GetModule<PlayerLiveOfferData>().AddMoreTimeUnlimitLive(value);
            // Sent after the time is added, so that a listener reading the saved data finds the
            // new amount.
            MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, true);
            break;
        case BrennicRewardType::NoAds:
            TurnOffAds();
            break;
        case BrennicRewardType::Ticket:
            DataPlayer::GetModule<PlayerInventoryData>().AddTicket(value);
            break;
        default:
            kLog.Warn("a pack reward of kind {} is not granted", static_cast<int>(kind));
            break;
    }
}

void AddBoosterToInventory(BrennicRewardType kind, int32_t value) {
    BoosterType booster = BoosterType::None;
    switch (kind) {
        case BrennicRewardType::Replay:
            booster = BoosterType::Replay;
            break;
        case BrennicRewardType::AddTime:
            booster = BoosterType::MoreTime;
            break;
        case BrennicRewardType::Unscrew:
            booster = BoosterType::Unscrew;
            break;
        case BrennicRewardType::Undo:
            booster = BoosterType::Undo;
            break;
        default:
            // A kind that is not one of these four boosters leaves here, before the inventory is
            // touched and without a log line.
            return;
    }
    DataPlayer::GetModule<PlayerInventoryData>().AddBooster(booster, value);
}

void UpdateCurrency(const ShopData& pack) {
    for (const BrennicRewardData& reward : pack.rewardDatas) AddRewardToInventory(reward.rewardType, reward.value);
    for (const ShopBoosterReward& booster : pack.shopBoosterRewards)
        AddBoosterToInventory(booster.boosterType, booster.value);
}

void SendTracking(ShopType type, PackPosition position) {
    PurchaseEvents events = PurchaseEventsOf(type);
    // A kind with no purchase event sends nothing at all, not even the booster window's event.
    if (events.purchase.empty()) return;
    if (position == PackPosition::BoosterPopup && !events.boosterPopup.empty()) Device::LogEvent(events.boosterPopup);
    Device::LogEvent(events.purchase);
    int level = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
    // The level is padded to three digits, so level 7 ends the name with "007" and level 1234
    // keeps all four.
    Device::LogEvent(fmt::format("{}{:03}", events.withLevel, level));
}

}  // namespace cv::pack_grant
