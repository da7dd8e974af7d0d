/*
 * Links a home-screen button to its window over the message bus: Place builds both, a press sends
 * ShowFreeSale, and the active popup answers with Show. While open, the window holds the currency
 * counters, and Hide hands them back before its animation.
 */
#include "shop/screens/free_sale_popup.h"

#include "core/bus/message_key.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "gameplay/hud/level_support.h"
#include "rewards/currency_kinds.h"
#include "shop/offers/pack_slot.h"
#include "shop/screens/sale_slot_display.h"

namespace cv {

void FreeSale::OnCreated() {
    btnClick = FirstButton(GetNode());
    if (btnClick) {
        btnClick->silent = true;
        btnClick->OnClick(this, &FreeSale::OnClick);
    }
}

void FreeSale::OnClick() {
    PlayLevelSfx(SoundSfx::Click);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowFreeSale);
}

FreeSalePopup& FreeSalePopup::Place(Node& screen, Node& column) {
    Layouts::Instantiate("shop/free_sale_button", column).Add<FreeSale>();
    // Rewards fly to Home's own counters, which stay in sight over the window's dimmer.
    Node& window = Layouts::Instantiate("shop/free_sale", screen);
    SaleSlotDisplay::AttachAll(window);
    return window.Add<FreeSalePopup>();
}

void FreeSalePopup::OnCreated() {
    Popup::OnCreated();
    // The paid slot carries the flash-sale pack's purchase.
    for (PackSlot* pack : PackSlot::AttachAll(GetNode(), PackPosition::Shop)) pack->LoadData(nullptr);
}

void FreeSalePopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowFreeSale, this, &FreeSalePopup::Show);
}

void FreeSalePopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowFreeSale, this, &FreeSalePopup::Show);
}

void FreeSalePopup::Show() {
    // A repeated message stops here, so the sound, the counters' move and the animation are not
    // started twice.
    if (isShowing) return;
    PlayLevelSfx(SoundSfx::OpenPopup);
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::All, CurrencyType::Coin, &GetNode());
    // The qualified call reaches the base class; a plain Show() would come back to this override.
    PlayShowAnimation([this] { Popup::Show(); });
}

void FreeSalePopup::OnClickClose() {
    Popup::OnClickClose();
    Hide();
}

void FreeSalePopup::Hide() {
    // The counters go back here rather than in OnClickClose, so a Hide from elsewhere returns them
    // too.
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
