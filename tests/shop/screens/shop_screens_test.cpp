/*
 * Drives the free-gift window and the shop by bus messages and button handlers, then reads the
 * result from the slots, the save modules and the game state. A window is instantiated from its
 * layout, its sale slots are attached, its own component is added, and a frame runs before the
 * show message. The slots share the saved record of claims, and the shop shares the game state
 * with the level beneath it.
 */
#include <gtest/gtest.h>

#include "../../home/screens_fixture.h"
#include "core/save/data_player.h"
#include "core/save/player_free_sale_data.h"
#include "core/save/player_inventory_data.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "gameplay/flow/level_manager.h"
#include "shop/screens/free_sale_popup.h"
#include "shop/screens/sale_slot_display.h"
#include "shop/screens/shop.h"
#include "shop/screens/shop_ui.h"

namespace cv::test {

namespace {

struct ShopRun : ScreensRun {
    std::vector<SaleSlotDisplay*> Slots(Node& window) {
        std::vector<SaleSlotDisplay*> slots;
        window.GetInChildren(slots, true);
        return slots;
    }
    // Leaves the shop built but not yet asked to show a section; the caller sends ShowShopGroup
    // for that.
    ShopUI& OpenShop() {
        Node& window = Layouts::Instantiate("shop/shop", world->Root());
        SaleSlotDisplay::AttachAll(window);
        ShopUI& shop = window.Add<ShopUI>();
        Frames(1);
        return shop;
    }
};

}  // namespace

TEST_F(ShopRun, EachFreeGiftOpensTheNext) {
    Node& window = Layouts::Instantiate("shop/free_sale", world->Root());
    SaleSlotDisplay::AttachAll(window);
    window.Add<FreeSalePopup>();
    Frames(1);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowFreeSale);
    Frames(3);
    std::vector<SaleSlotDisplay*> slots = Slots(window);
    ASSERT_EQ(slots.size(), 6u);
    // Claims are keyed by ID while the checks below index by position, so the two have to agree.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(slots[static_cast<size_t>(i)]->ID, i);
    EXPECT_EQ(slots[3]->saleType, SaleType::Cost);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(slots[i]->saleType == SaleType::Cost, i == 3) << i;

    auto& inventory = DataPlayer::GetModule<PlayerInventoryData>();
    int coins = inventory.GetCoin();
    EXPECT_FALSE(slots[0]->isLock);
    EXPECT_TRUE(slots[1]->isLock);
    EXPECT_TRUE(slots[1]->lockIcon->ActiveSelf());
    EXPECT_FALSE(slots[1]->btnGet->interactable);
    // A locked slot gives nothing when pressed.
    slots[1]->OnClickGetReward();
    EXPECT_FALSE(DataPlayer::GetModule<PlayerFreeSaleData>().IsClaim(1));

    slots[0]->OnClickGetReward();
    EXPECT_EQ(inventory.GetCoin(), coins + slots[0]->valueReward);
    EXPECT_GT(slots[0]->valueReward, 0);
    EXPECT_FALSE(slots[0]->btnGet->interactable) << "claimed";
    EXPECT_FALSE(slots[1]->isLock) << "the next opens at once";
    EXPECT_FALSE(slots[1]->lockIcon->ActiveSelf());
    EXPECT_TRUE(slots[1]->btnGet->interactable);
    // Claimed once only.
    slots[0]->OnClickGetReward();
    // Calling the grant directly goes past the button, so the refusal of a second gift has to hold
    // here as well.
    slots[0]->OnReward();
    EXPECT_EQ(inventory.GetCoin(), coins + slots[0]->valueReward);

    // The paid slot grants nothing itself: the store's completion claims it and the chain goes on.
    auto& sale = DataPlayer::GetModule<PlayerFreeSaleData>();
    // Both claims go straight into the save, past the slots. With 0, 1 and 2 claimed the message
    // opens slot 3, and slot 4 waits for 3.
    sale.Claim(1);
    sale.Claim(2);
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateDisplaySaleSlot);
    EXPECT_FALSE(slots[3]->isLock);
    slots[3]->OnClickGetReward();
    EXPECT_FALSE(sale.IsClaim(3));
    EXPECT_TRUE(slots[4]->isLock);
    sale.Claim(3);
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateDisplaySaleSlot);
    EXPECT_FALSE(slots[4]->isLock);
}

TEST_F(ShopRun, AShopOpenedInALevelPausesItAndGivesBackOnlyItsOwnPause) {
    world->Root().AddChild("level").Add<LevelManager>();
    struct Case {
        GameState before;
        GameState meanwhile;  // what the level wrote while the shop was open, or Pause for nothing
        GameState after;
    } cases[] = {
        {GameState::Playing, GameState::Pause, GameState::Playing},
        {GameState::Prepare, GameState::Playing, GameState::Playing},
        {GameState::Playing, GameState::GameWin, GameState::GameWin},
    };
    // Closing restores the earlier state only while the game is still paused. In the second row
    // Prepare becomes Pause on opening, the level writes Playing, and closing leaves Playing
    // instead of going back to Prepare.
    for (const Case& c : cases) {
        game->gameState = c.before;
        ShopUI& shop = OpenShop();
        MessageSystem::TriggerEvent(MessageKey::UI::ShowShopGroup, ShopGroup::Coin);
        Frames(2);
        EXPECT_EQ(game->gameState, GameState::Pause);
        game->gameState = c.meanwhile;
        shop.OnClickClose();
        EXPECT_EQ(game->gameState, c.after) << static_cast<int>(c.before) << " " << static_cast<int>(c.meanwhile);
        Pass(1);
        // The old shop must be gone before the next round, or it would hear that round's message
        // too.
        shop.GetNode().Destroy();
        Frames(1);
    }
}

TEST_F(ShopRun, TheShopScrollsToTheSectionAskedFor) {
    ShopUI& shop = OpenShop();
    MessageSystem::TriggerEvent(MessageKey::UI::ShowShopGroup, ShopGroup::Coin);
    Pass(1);
    // Positions are compared by order and rough bounds, not exact values: bundles at 0, then
    // tickets, then coins furthest down.
    float coins = shop.shop->ScrolledTo();
    EXPECT_GT(coins, 0.5f);
    // Asked again while open, it only scrolls.
    MessageSystem::TriggerEvent(MessageKey::UI::ShowShopGroup, ShopGroup::SkipAds);
    Frames(1);
    float tickets = shop.shop->ScrolledTo();
    EXPECT_GT(tickets, 0.2f);
    EXPECT_LT(tickets, coins);
    EXPECT_TRUE(shop.isOpen);
    MessageSystem::TriggerEvent(MessageKey::UI::ShowShopGroup, ShopGroup::Bundles);
    Frames(1);
    EXPECT_EQ(shop.shop->ScrolledTo(), 0.f);
    shop.OnClickClose();
    EXPECT_FALSE(WindowsManager::isShopShowing());
}

}  // namespace cv::test
