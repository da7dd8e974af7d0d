#pragma once
#include "core/windows/popup.h"
#include "rewards/currency_kinds.h"

namespace cv {

class Node;
class ScrollView;
class Shop;

// A shop window for the home screen only, on the shop's layout: it scrolls before it shows, always
// writes the Shop state, and takes the counters along while it is open.
class ShopHomeUI : public Popup {
public:
    Shop* shop = nullptr;
    bool isOpen = false;
    ScrollView* scroll = nullptr;
    Node* content = nullptr;

    void ShowShopGroup(ShopGroup group);
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace cv
