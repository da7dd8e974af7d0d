/*
 * Runs the shop window on the home screen: opening sets the Shop state and calls the currency
 * counters over, and closing restores the Home state and sends the counters back before the hide
 * animation.
 */
#include "shop/screens/shop_home_ui.h"

#include "core/bus/message_key.h"
#include "home/home_ui_handle.h"
#include "shop/screens/shop.h"

namespace cv {

namespace {
void SetHome(HomeState state) {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(state);
}
}  // namespace

void ShopHomeUI::ShowShopGroup(ShopGroup group) {
    shop->MoveToPosition(group);
    Show();
}

void ShopHomeUI::Show() {
    SetHome(HomeState::Shop);
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::All, CurrencyType::Coin, &GetNode());
    // The state and the counters are requested even when the window is already open; only the
    // slide is skipped.
    if (isOpen) return;
    isOpen = true;
    SlideIn();
}

void ShopHomeUI::OnClickClose() {
    Popup::OnClickClose();
    isOpen = false;
    SetHome(HomeState::Home);
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    Hide();
}

void ShopHomeUI::Hide() {
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
