#pragma once
#include "core/windows/popup.h"
#include "rewards/currency_kinds.h"

namespace cv {

class Node;
class ScrollView;
class Shop;

// What the shop windows share: the shop's sections on the node "shop", the node "slide" that rises as the
// window opens (the scroll stops once it stands), and the request of a section ("UI.ShowShopGroup") heard
// while the window is active.
class ShopWindow : public Popup {
public:
    Shop* shop = nullptr;
    ScrollView* scroll = nullptr;
    // What slides up as the window opens ("slide").
    Node* content = nullptr;
    bool isOpen = false;

    // Shows the window scrolled to the section.
    virtual void ShowShopGroup(ShopGroup group) = 0;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    // The window's show animation and the rise of its slide.
    void SlideIn();
};

}  // namespace cv
