/*
 * Reads the banked coins from the device preferences, draws them against two targets and moves
 * them into the player's inventory on purchase. The stored number is the only state that counts:
 * Show and OnClickBuy both redraw through UpdateViewBank, which reads it again. Bank and the two
 * IsCan checks are static, so they work with no window placed. OnCreated must have found the nodes
 * before a drawing method runs.
 */
#include "home/piggy/piggy_bank_popup.h"

#include <fmt/format.h>

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/prefs/game_constant.h"
#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/sound/audio_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"
#include "rewards/currency_bars.h"
#include "rewards/currency_kinds.h"
#include "rewards/reward_effect_manager.h"

namespace cv {

namespace {
constexpr int32_t kFirstTarget = GameConstant::coinTarget[0];
constexpr int32_t kFullBank = GameConstant::coinTarget[1];
}  // namespace

int32_t PiggyBankPopup::Bank() {
    return Device::Prefs().GetInt(KeyUtils::PlayerPiggyCoinBank, 0);
}

bool PiggyBankPopup::IsCanShowProgress() {
    // Between the two targets this and IsCanBuy are both true: the bank can be bought and still
    // has room on its bar.
    return Bank() < kFullBank;
}

bool PiggyBankPopup::IsCanBuy() {
    return Bank() >= kFirstTarget;
}

PiggyBankPopup& PiggyBankPopup::Place(Node& parent) {
    Node& window = Layouts::Instantiate("rewards/piggy_bank", parent);
    CurrencyBars::Attach(window);
    return window.Add<PiggyBankPopup>();
}

void PiggyBankPopup::OnCreated() {
    Popup::OnCreated();
    txtPlayerCoinInBank = &Find<Text>("bank-value");
    progressBankGroup = &GetNode().Require("bank-progress");
    fillBank = &progressBankGroup->Find<Image>("fill");
    txtCoinTarget1 = &Find<Text>("target-1");
    txtCoinTarget2 = &Find<Text>("target-2");
    // The one node here looked up with FindById rather than Require or Find, so it can be null in
    // a layout without it.
    coinsTargetIcon = GetNode().FindById("target-icon");
    description = &Find<Text>("description");
    btnBuy = &Find<Button>("buy");
    onBtn = &btnBuy->GetNode().Require("buy-on");
    offBtn = &btnBuy->GetNode().Require("buy-off");
    btnBuy->OnClick(this, &PiggyBankPopup::OnClickBuy);
    txtCoinTarget1->Set(std::to_string(kFirstTarget));
    txtCoinTarget2->Set(std::to_string(kFullBank));
}

void PiggyBankPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowPiggyBank, this, &PiggyBankPopup::Show);
}

void PiggyBankPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowPiggyBank, this, &PiggyBankPopup::Show);
}

void PiggyBankPopup::Show() {
    // Asks for the coin display to go with this window's node; OnClickClose sends
    // CurrencyResetParent to undo it.
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::Single, CurrencyType::Coin,
                                &GetNode());
    PlayShowAnimation([this] { Popup::Show(); });
    UpdateViewBank();
}

void PiggyBankPopup::SetUpView(int32_t bank) {
    // The first target itself is enough to buy, the same limit as in IsCanBuy and OnClickBuy; the
    // three must agree or the button and the purchase would differ.
    if (bank >= kFirstTarget) {
        // A full bank can be taken too, whatever an earlier, emptier view left the button as.
        description->Set(bank >= kFullBank ? "The Piggy Bank is full!\n Hurry to buy it at a great price!"
                                           : "You can buy the Piggy Bank now or keep saving gems");
        btnBuy->interactable = true;
        onBtn->SetActive(true);
        offBtn->SetActive(false);
    } else {
        description->Set(fmt::format("Beat levels and earn at least {} gems to buy the safe!", kFirstTarget));
        btnBuy->interactable = false;
        onBtn->SetActive(false);
        offBtn->SetActive(true);
    }
}

void PiggyBankPopup::UpdateViewBank() {
    int32_t bank = Bank();
    SetUpView(bank);
    txtPlayerCoinInBank->Set(std::to_string(bank));
    // The share of the full bank, as floats because whole-number division would give 0 until the
    // bank is full. If the full bank were 1000, 250 coins would fill 0.25 of the bar and 1200
    // would be cut to 1.
    float target = static_cast<float>(bank) / static_cast<float>(kFullBank);
    if (target > 1) target = 1;
    Image* fill = fillBank;
    // A bar still moving from an earlier call is stopped first, or two tweens would write
    // fillAmount at once.
    KillTweens(*fill);
    TweenTo(
        fill, [fill] { return fill->fillAmount; }, [fill](float value) { fill->fillAmount = value; }, target, 0.25f);
}

void PiggyBankPopup::OnClickBuy() {
    // The amount is kept in a local, since the stored count is set to 0 before the work is done.
    // The target is checked here too, so the purchase does not rest on the button's look.
    int32_t bank = Bank();
    if (bank < kFirstTarget) return;
    PlaySfx(SoundSfx::Click);
    DataPlayer::GetModule<PlayerInventoryData>().AddCoin(bank);
    Device::Prefs().SetInt(KeyUtils::PlayerPiggyCoinBank, 0);
    UpdateViewBank();
    // The coins are already in the inventory; only the refresh of the coin text waits for the
    // effect. With no effect manager it is sent at once, so the text is updated either way.
    Action landed = [] { MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinText, Action()); };
    if (RewardEffectManager* effect = RewardEffectManager::Instance())
        effect->ShowEffect(RewardType::Coin, root, std::move(landed), 10);
    else
        landed();
}

void PiggyBankPopup::OnClickClose() {
    // isShowing goes false below, before the hide animation, so a second press during the
    // animation stops here.
    if (!isShowing) return;
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    Popup::OnClickClose();
    isShowing = false;
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
