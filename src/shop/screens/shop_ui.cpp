#include "shop/screens/shop_ui.h"

#include "core/bus/message_key.h"
#include "core/game/game_manager.h"
#include "core/windows/windows_manager.h"
#include "gameplay/flow/level_manager.h"
#include "home/home_ui_handle.h"
#include "shop/screens/shop.h"

namespace cv {

namespace {
void SetHome(HomeState state) {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(state);
}
}  // namespace

void ShopUI::ShowShopGroup(ShopGroup group) {
    Show();
    shop->MoveToPosition(group);
}

void ShopUI::Show() {
    if (isOpen) return;
    isOpen = true;
    inLevel_ = LevelManager::Instance() != nullptr;
    if (inLevel_) {
        if (GameManager* game = GameManager::Instance()) {
            lastGameState = game->gameState;
            game->gameState = GameState::Pause;
        }
    } else {
        SetHome(HomeState::Shop);
    }
    SlideIn();
}

void ShopUI::OnClickClose() {
    Popup::OnClickClose();
    isOpen = false;
    if (inLevel_) {
        // Only a pause that is still the shop's is undone: a level that has moved on (won, lost, left)
        // keeps its state, and a Prepare saved earlier never stops the clock of a level now playing.
        GameManager* game = GameManager::Instance();
        if (game && game->gameState == GameState::Pause) game->gameState = lastGameState;
    } else {
        SetHome(HomeState::Home);
    }
    Hide();
}

void ShopUI::Hide() {
    isOpen = false;
    WindowsManager::isShopShowing() = false;
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
