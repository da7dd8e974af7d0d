/*
 * Prepares the parts the shop windows share, listens for section requests between activation and
 * deactivation, and plays the opening slide that ends at y 0.
 */
#include "shop/screens/shop_window.h"

#include "core/bus/message_key.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "shop/screens/shop.h"

namespace cv {

namespace {
constexpr float kSlideSeconds = 0.3f;
}  // namespace

void ShopWindow::OnCreated() {
    Popup::OnCreated();
    shop = &GetNode().Require("shop").Add<Shop>();
    // Setup runs now because scrollRect, read on the next line, is null until then.
    shop->Setup();
    scroll = shop->scrollRect;
    content = &GetNode().Require("slide");
}

void ShopWindow::OnActivated() {
    MessageSystem::StartListening(MessageKey::UI::ShowShopGroup, this, &ShopWindow::ShowShopGroup);
}

void ShopWindow::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::ShowShopGroup, this, &ShopWindow::ShowShopGroup);
}

void ShopWindow::SlideIn() {
    PlayShowAnimation([this] { Popup::Show(); });
    // A slide still running would fight the new one over the same y.
    KillTweens(*content);
    DoMoveY(*content, 0.f, kSlideSeconds).OnComplete([self = Ref<ShopWindow>(this)] {
        if (ShopWindow* window = self.TryGet()) window->scroll->StopMovement();
    });
}

}  // namespace cv
