/*
 * Joins layouts to their component classes. Register hands WindowsManager the setup for three
 * window layouts, each under its name, whereas PlaceInHome builds the home buttons and the
 * free-sale window at once, under the nodes it is given.
 */
#include "shop/screens/shop_windows.h"

#include "core/windows/windows_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "rewards/currency_bars.h"
#include "shop/offers/flash_sale.h"
#include "shop/offers/iap_pack_popup.h"
#include "shop/offers/remove_ads_popup.h"
#include "shop/offers/starter_btn.h"
#include "shop/screens/ads_package_btn.h"
#include "shop/screens/free_sale_popup.h"
#include "shop/screens/sale_slot_display.h"
#include "shop/screens/shop_ui.h"

namespace cv::ShopWindows {

void Register() {
    WindowsManager::RegisterBehaviour("shop/shop", [](Node& window) {
        CurrencyBars::Attach(window);
        // Slots are recognised by node name, so a node that loses its "sale " prefix in the layout
        // gets no behaviour.
        SaleSlotDisplay::AttachAll(window);
        window.Require("ads-coins").Add<AdsPackageBtn>();
        window.Add<ShopUI>();
    });
    WindowsManager::Register<IAPPackPopup>("shop/iap_pack");
    WindowsManager::Register<RemoveAdsPopup>("shop/remove_ads");
}

void PlaceInHome(Node& screen) {
    Node& column = screen.Require("right-col");
    Layouts::Instantiate("shop/flash_sale_button", column).Add<FlashSale>();
    Node& starter = Layouts::Instantiate("shop/starter_button", column);
    starter.Add<StarterBtn>();
    starter.Require("StarterCount").Add<StarterCount>();
    FreeSalePopup::Place(screen, column);
}

}  // namespace cv::ShopWindows
