#include "shop/screens/shop_home_ui.h"

#include "core/bus/message_key.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "home/home_ui_handle.h"
#include "shop/screens/shop.h"

namespace cv {

namespace {
constexpr float kSlideSeconds = 0.3f;

void SetHome(HomeState state) {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(state);
}
}  // namespace

void ShopHomeUI::OnCreated() {
    Popup::OnCreated();
    shop = &GetNode().Require("shop").Add<Shop>();
    shop->Setup();
    scroll = shop->scrollRect;
    content = &GetNode().Require("slide");
}

void ShopHomeUI::OnActivated() {
    MessageSystem::StartListening(MessageKey::UI::ShowShopGroup, this, &ShopHomeUI::ShowShopGroup);
}

void ShopHomeUI::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::ShowShopGroup, this, &ShopHomeUI::ShowShopGroup);
}

void ShopHomeUI::ShowShopGroup(ShopGroup group) {
    shop->MoveToPosition(group);
    Show();
}

void ShopHomeUI::Show() {
    SetHome(HomeState::Shop);
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::All, CurrencyType::Coin, &GetNode());
    if (isOpen) return;
    isOpen = true;
    PlayShowAnimation([this] { Popup::Show(); });
    KillTweens(*content);
    DoMoveY(*content, 0.f, kSlideSeconds).OnComplete([self = Ref<ShopHomeUI>(this)] {
        if (ShopHomeUI* ui = self.TryGet()) ui->scroll->StopMovement();
    });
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
