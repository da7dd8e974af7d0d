#pragma once
#include "core/game/game_state.h"
#include "core/windows/popup.h"
#include "rewards/currency_kinds.h"

namespace cv {

class Node;
class ScrollView;
class Shop;

// The shop window, opened from Home's shop button and from the counters' plus buttons, scrolled to the
// section asked for. Inside a level it pauses the game while it is open.
class ShopUI : public Popup {
public:
    Shop* shop = nullptr;
    ScrollView* scroll = nullptr;
    // What slides up as the window opens ("slide").
    Node* content = nullptr;
    bool isOpen = false;
    GameState lastGameState = GameState::Playing;

    void ShowShopGroup(ShopGroup group);
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool inLevel_ = false;
};

}  // namespace cv
