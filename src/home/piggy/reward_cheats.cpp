/*
 * Lets a tester open reward screens from console buttons. Each handler hides the console first,
 * then sends a message or places what it needs under the overlay. Placed windows are kept in Refs,
 * so further presses reuse them instead of stacking copies.
 */
#include "home/piggy/reward_cheats.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "gameplay/flow/debug_console.h"
#include "home/piggy/piggy_bank.h"
#include "home/piggy/piggy_bank_popup.h"
#include "rewards/multi_reward_popup.h"
#include "rewards/reward_remote_manager.h"

namespace cv {

namespace {
void HideConsole() {
    if (DebugConsole* console = DebugConsole::Instance()) console->Hide();
}
}  // namespace

RewardCheats& RewardCheats::Build(Node& console, Node& overlay) {
    Node& page = Layouts::Instantiate("rewards/reward_cheats", console);
    auto& cheats = page.Add<RewardCheats>();
    // Set only after Add returns, so OnCreated must not count on the overlay.
    cheats.overlay = Ref<Node>(&overlay);
    return cheats;
}

void RewardCheats::OnCreated() {
    Find<Button>("cheat-reward").OnClick(this, &RewardCheats::ShowGift);
    Find<Button>("cheat-multi").OnClick(this, &RewardCheats::ShowGifts);
    Find<Button>("cheat-piggy").OnClick(this, &RewardCheats::ShowBank);
}

Node& RewardCheats::Overlay() {
    Node* parent = overlay.TryGet();
    // If the overlay is unset or gone, the page itself serves as the parent.
    return parent ? *parent : GetNode();
}

void RewardCheats::ShowGift() {
    HideConsole();
    RewardRemoteManager* tables = RewardRemoteManager::Instance();
    const FeatureReward* daily = tables ? tables->Daily() : nullptr;
    // An empty table must stop here, as the remainder below would divide by zero.
    if (!daily || daily->gifts.empty()) return;
    // The counter only grows and the remainder wraps it: with 7 gifts, presses 0 to 6 give each in
    // turn and press 7 gives the first again. The gift is a copy, which the action below captures
    // by value, so it does not depend on the table later.
    RewardGiftData gift = daily->gifts[static_cast<size_t>(nextGift) % daily->gifts.size()];
    ++nextGift;
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::RewardPanel, Action([gift] {
                                    MessageSystem::TriggerEvent(MessageKey::Panel::ShowReward, gift, Action());
                                }));
}

void RewardCheats::ShowGifts() {
    HideConsole();
    if (!multi_) {
        MultiRewardPopup& popup = MultiRewardPopup::Place(Overlay());
        popup.GetNode().SetSiblingIndex(0);
        multi_ = Ref<MultiRewardPopup>(&popup);
    }
    RewardAmounts haul{{BrennicRewardType::Coin, 300},     {BrennicRewardType::Ticket, 2},
                       {BrennicRewardType::SpinTicket, 1}, {BrennicRewardType::Unscrew, 1},
                       {BrennicRewardType::Undo, 2},       {BrennicRewardType::AddTime, 1},
                       {BrennicRewardType::Replay, 1},     {BrennicRewardType::UnlimitedLife, 30}};
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMultiReward, haul, Action(), true);
}

// This only places the window and the button. The window opens when the button is tapped, through
// the ShowPiggyBank message.
void RewardCheats::ShowBank() {
    HideConsole();
    if (!piggyPopup_) {
        PiggyBankPopup& popup = PiggyBankPopup::Place(Overlay());
        popup.GetNode().SetSiblingIndex(0);
        piggyPopup_ = Ref<PiggyBankPopup>(&popup);
    }
    if (!piggyButton_) {
        PiggyBank& button = PiggyBank::Place(Overlay());
        // Where the home screen's left column of feature buttons has it.
        Node& node = button.GetNode();
        node.anchorMin = node.anchorMax = {0, 0.5f};
        node.position = {130, 200};
        // The window was put at index 0 before this, so on the first press the button takes that
        // place and the window moves to index 1.
        node.SetSiblingIndex(0);
        piggyButton_ = Ref<PiggyBank>(&button);
    }
}

}  // namespace cv
