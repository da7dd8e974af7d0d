/*
 * Turns nodes named as sale slots into a chain of rewards claimed one after another. AttachAll
 * finds and numbers the slots and reads kind, payment and amount from the layout; LoadView then
 * derives lock, done mark and button from the claims in PlayerFreeSaleData. A press goes through
 * OnClickGetReward to OnReward, directly or after a video, which pays, records the claim and sends
 * UpdateDisplaySaleSlot. Active slots hear that event and redraw, which opens the next one.
 */
#include "shop/screens/sale_slot_display.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include <boost/describe/enum_from_string.hpp>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_free_sale_data.h"
#include "core/save/player_inventory_data.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "rewards/reward_effect_manager.h"
#include "services/root/master_control.h"

namespace cv {

// enum_from_string knows only the names listed here, so a new SaleType has to be added to this
// line too.
BOOST_DESCRIBE_ENUM(SaleType, Free, ADS, Cost)

namespace {
constexpr std::string_view kPrefix = "sale ";
// Upper bound on the count handed to the spin-ticket effect: 3 tickets give 3, 25 give 10, while
// the inventory still gets all 25.
constexpr int kIcons = 10;

// Walks depth first in child order, which later fixes the IDs. It does not descend into a slot, so
// one slot is not looked for inside another.
void Collect(Node& node, std::vector<Node*>& out) {
    for (const auto& child : node.Children()) {
        if (SaleSlotDisplay::IsSlot(*child))
            out.push_back(child.get());
        else
            Collect(*child, out);
    }
}
}  // namespace

bool SaleSlotDisplay::IsSlot(const Node& node) {
    return std::string_view(node.name).starts_with(kPrefix);
}

void SaleSlotDisplay::AttachAll(Node& root) {
    std::vector<Node*> slots;
    Collect(root, slots);
    int32_t id = 0;
    for (Node* node : slots) {
        // "sale Coin Free" loses its first five characters and splits into "Coin" and "Free",
        // which must match enumerator names exactly, case included; otherwise the layout is
        // refused with an exception.
        std::istringstream words(node->name.substr(kPrefix.size()));
        std::string kind, payment;
        words >> kind >> payment;
        auto& slot = node->Add<SaleSlotDisplay>();
        if (!boost::describe::enum_from_string(kind.c_str(), slot.rewardType) ||
            !boost::describe::enum_from_string(payment.c_str(), slot.saleType))
            throw std::invalid_argument(node->source + ": a free-sale slot is named \"sale KIND PAYMENT\"");
        slot.ID = id++;
        std::string amount = node->Find<Text>("amount").Plain();
        // Only digits survive, so "x1,000" gives 1000 and a label without digits gives 0. A
        // decimal point would vanish too: "1.5" gives 15.
        std::erase_if(amount, [](char c) { return c < '0' || c > '9'; });
        slot.valueReward = amount.empty() ? 0 : std::stoi(amount);
    }
}

// ID, kinds and amount are not read here, since AttachAll fills them in after Add; the drawing
// that needs them waits for OnStarted.
void SaleSlotDisplay::OnCreated() {
    Node& node = GetNode();
    // The slot's one button: its own, or the store's purchase button on a paid slot.
    std::vector<Button*> buttons;
    node.GetInChildren(buttons, true);
    if (buttons.empty()) throw std::invalid_argument(node.source + ": a free-sale slot has a button");
    btnGet = buttons.front();
    btnImage = btnGet->GetNode().Get<Image>();
    if (btnImage) onButton = btnImage->sprite;
    if (Node* off = node.FindById("look-off"); off && off->Get<Image>()) offButton = off->Get<Image>()->sprite;
    lockIcon = node.FindById("lock");
    adsIcon = node.FindById("ads-icon");
    doneIcon = node.FindById("done");
    if (btnGet) {
        btnGet->silent = true;
        btnGet->OnClick(this, &SaleSlotDisplay::OnClickGetReward);
    }
    playerInventoryData = &DataPlayer::GetModule<PlayerInventoryData>();
    playerFreeSaleData = &DataPlayer::GetModule<PlayerFreeSaleData>();
}

void SaleSlotDisplay::OnActivated() {
    MessageSystem::StartListening(MessageKey::UI::UpdateDisplaySaleSlot, this, &SaleSlotDisplay::LoadView);
}

void SaleSlotDisplay::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::UpdateDisplaySaleSlot, this, &SaleSlotDisplay::LoadView);
}

void SaleSlotDisplay::OnStarted() {
    LoadView();
}

void SaleSlotDisplay::LoadView() {
    bool claimed = playerFreeSaleData->IsClaim(ID);
    // Slot 0 has no predecessor and is open from the start; the test on ID also keeps IsClaim from
    // being asked about -1. With only slot 0 claimed, slot 1 is open and slot 2 locked.
    isLock = ID > 0 && !playerFreeSaleData->IsClaim(ID - 1);
    if (lockIcon) lockIcon->SetActive(isLock);
    if (doneIcon) doneIcon->SetActive(claimed);
    if (btnGet) btnGet->interactable = !isLock && !claimed;
    // Locked and claimed slots share the off picture; if the layout has none, the on picture
    // stays.
    if (btnImage) btnImage->sprite = isLock || claimed ? (offButton ? offButton : onButton) : onButton;
    if (adsIcon) adsIcon->SetActive(saleType == SaleType::ADS && !claimed);
}

void SaleSlotDisplay::OnClickGetReward() {
    if (isLock || playerFreeSaleData->IsClaim(ID)) return;
    PlayLevelSfx(rewardType == RewardType::Coin ? SoundSfx::ClickGetCoin : SoundSfx::CollectTarget);
    switch (saleType) {
        case SaleType::Free:
            OnReward();
            break;
        case SaleType::ADS:
            if (MasterControl* services = MasterControl::Instance()) {
                // A video that fails still pays the slot: the free sale asks only that one was tried.
                services->ShowRewardedAd(*this, [self = Ref<SaleSlotDisplay>(this)](bool) {
                    if (SaleSlotDisplay* slot = self.TryGet()) slot->OnReward();
                });
            }
            break;
        case SaleType::Cost:
            // The store's purchase button on this slot takes the press; its completion claims the slot.
            MasterControl::IsShowingIAP() = true;
            break;
    }
}

void SaleSlotDisplay::OnReward() {
    // A second answer for one slot pays nothing more.
    if (playerFreeSaleData->IsClaim(ID)) return;
    RewardEffectManager* effects = RewardEffectManager::Instance();
    // With no effect to wait for, the counters take the new total at once.
    auto settle = [effects](std::string_view key) {
        if (!effects) MessageSystem::TriggerEvent(key);
    };
    switch (rewardType) {
        case RewardType::SpinTicket:
            // The inventory takes the full amount before the effect starts; the effect's end only
            // plays a sound and updates the counter, so an interrupted flight loses no reward.
            playerInventoryData->AddSpinTicket(valueReward);
            if (effects)
                effects->ShowEffect(
                    RewardType::SpinTicket, &GetNode(),
                    [] {
                        PlayLevelSfx(SoundSfx::Protome);
                        MessageSystem::TriggerEvent(MessageKey::Player::UpdateSpinTicketText, Action());
                    },
                    std::min(valueReward, kIcons));
            settle(MessageKey::Player::UpdateSpinTicketTextNoAction);
            break;
        case RewardType::Coin:
            playerInventoryData->AddCoin(valueReward);
            if (effects)
                effects->ShowEffect(RewardType::Coin, &GetNode(), [] {
                    PlayLevelSfx(SoundSfx::CoinUpdate);
                    MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinText, Action());
                });
            settle(MessageKey::Player::UpdateCoinTextNoAction);
            break;
        case RewardType::Ticket:
            playerInventoryData->AddTicket(valueReward);
            if (effects)
                effects->ShowEffect(RewardType::Ticket, &GetNode(), [] {
                    PlayLevelSfx(SoundSfx::CoinUpdate);
                    MessageSystem::TriggerEvent(MessageKey::Player::UpdateTicketText, Action());
                });
            settle(MessageKey::Player::UpdateTicketTextNoAction);
            break;
        default:
            break;
    }
    // The claim must be recorded before the event, because each LoadView that answers reads it to
    // unlock the next slot.
    playerFreeSaleData->Claim(ID);
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateDisplaySaleSlot);
}

}  // namespace cv
