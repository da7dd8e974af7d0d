#pragma once
#include "core/game/game_state.h"
#include "shop/screens/shop_window.h"

namespace cv {

// The shop window, opened from Home's shop button and from the counters' plus buttons, scrolled to the
// section asked for. Inside a level it pauses the game while it is open.
class ShopUI : public ShopWindow {
public:
    GameState lastGameState = GameState::Playing;

    void ShowShopGroup(ShopGroup group) override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

private:
    bool inLevel_ = false;
};

}  // namespace cv
