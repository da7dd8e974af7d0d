#pragma once
#include "shop/screens/shop_window.h"

namespace cv {

// A shop window for the home screen only, on the shop's layout: it scrolls before it shows, always
// writes the Shop state, and takes the counters along while it is open.
class ShopHomeUI : public ShopWindow {
public:
    void ShowShopGroup(ShopGroup group) override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;
};

}  // namespace cv
