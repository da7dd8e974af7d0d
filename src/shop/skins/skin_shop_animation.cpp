/*
 * Builds the contents of the skin shop window and plays its opening and closing.
 * BuildSkinShopPanel adds the animation, the page, its cells and the tabs, then activates the
 * content, which makes the page fill itself. Activation of the animation component starts the
 * opening, and canClose blocks the close button until the grid has landed. Closing fades the
 * window out and then destroys its node.
 */
#include "shop/skins/skin_shop_animation.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "home/home_ui_handle.h"
#include "rewards/currency_bars.h"
#include "shop/skins/item_skin_shop_display_new.h"
#include "shop/skins/skin_catalogues.h"
#include "shop/skins/skin_group_new.h"
#include "shop/skins/skin_title_new.h"

namespace cv {

void SkinShopAnimation::OnCreated() {
    Node& node = GetNode();
    root = &node.Require("zoom");
    canvasGroup = root->Get<CanvasGroup>();
    // Added when the layout has none, as the rest of the code uses canvasGroup without a null
    // check.
    if (!canvasGroup) canvasGroup = &root->Add<CanvasGroup>();
    content = &node.Require("grid");
    list = node.Require("list").Get<ScrollView>();
    Button& close = node.Find<Button>("close");
    close.silent = true;
    close.OnClick(this, &SkinShopAnimation::OnClose);
}

void SkinShopAnimation::OnActivated() {
    PlayShowAnimation();
}

void SkinShopAnimation::OnDestroyed() {
    // The opening's callback captures this component, so no tween may outlive it.
    KillTweens(*root);
    KillTweens(*canvasGroup);
    KillTweens(*content);
}

void SkinShopAnimation::PlayShowAnimation() {
    canClose = false;
    // The tweens below are given just their end values, so the hidden starting state has to be set
    // first.
    root->scale = {0, 0};
    canvasGroup->interactable = false;
    canvasGroup->alpha = 0;
    canvasGroup->interactable = true;
    DoFade(*canvasGroup, 1.f, 0.5f);
    DoScale(*root, 1.f, 0.5f).SetEase(Ease::OutBack);
    // The list drops into place from a little below.
    content->position.y = 160;
    // The close button starts to work after 0.3 s, while the fade and the scale run on to 0.5 s.
    // The grid's y is also the scroll offset the page reads, so leftover scrolling is stopped once
    // the drop ends.
    DoMoveY(*content, 0.f, 0.3f).OnComplete([this] {
        if (list) list->StopMovement();
        canClose = true;
    });
}

void SkinShopAnimation::PlayHideAnimation(Action onComplete) {
    canvasGroup->interactable = false;
    // The callback hangs on the fade because it is the longer of the two, 0.45 s against 0.4 s:
    // the window has finished shrinking before it is destroyed.
    DoFade(*canvasGroup, 0.f, 0.45f).OnComplete(std::move(onComplete));
    DoScale(*root, 0.f, 0.4f).SetEase(Ease::InBack);
}

void SkinShopAnimation::OnClose() {
    if (!canClose) return;
    // Cleared at once, so a second tap during the fade cannot start another hide.
    canClose = false;
    PlayLevelSfx(SoundSfx::Click);
    PlayHideAnimation([this] { GetNode().Destroy(); });
    // Home changes state right away, without waiting for the fade to end.
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::Home);
}

void BuildSkinShopPanel(Node& window) {
    // Built while hidden, so that the page fills its cells only once they all exist.
    Node& inside = window.Require("content");
    inside.SetActive(false);
    window.Add<SkinShopAnimation>();
    // The coins counter: a purchase sets it at once.
    CurrencyBars::Attach(window);
    Node& grid = window.Require("grid");
    auto& page = inside.Add<SkinGroupNew>();
    page.BG = &window.Find<Image>("page-bg");
    page.content = window.Require("list").Get<ScrollView>();
    page.content2 = &grid;
    page.arrowDown = &window.Require("arrow-down");
    page.tooltip = &window.Require("tooltip");
    page.tooltipText = &window.Find<Text>("tooltip-text");
    page.firstGroupType = SkinType::Screw;
    const SkinCatalogues& catalogues = SkinCatalogues::Current();
    size_t longest = 0;
    // All kinds share the same cells, so the longest catalogue sets their number. Lists of 10, 14
    // and 8 skins need 14 cells, and ShowSkinGroup hides those a shorter kind leaves over.
    for (const auto& catalogue : catalogues.byType) longest = std::max(longest, catalogue.skinDisplayDatas.size());
    for (size_t i = 0; i < longest; ++i) {
        Node& cellNode = Layouts::Instantiate("skins/cell", grid);
        auto& cell = cellNode.Add<ItemSkinShopDisplayNew>();
        cell.page = &page;
        cellNode.name = "skin-cell-" + std::to_string(i);
        cellNode.id = "skin-" + std::to_string(i);
        // Each cell's button is named after its place ("buy-3"), so a test can tap it.
        cell.Bind();
        // The ids change after Bind because Bind looks these nodes up as "btn" and "tip".
        cellNode.Require("btn").id = "buy-" + std::to_string(i);
        cellNode.Require("tip").id = "tip-" + std::to_string(i);
        page.skins.push_back(&cell);
    }
    struct TabOf {
        const char* id;
        SkinType type;
    };
    for (TabOf tab : {TabOf{"tab-screw", SkinType::Screw}, TabOf{"tab-board", SkinType::Board},
                      TabOf{"tab-bg", SkinType::Background}})
        window.Require(tab.id).Add<SkinTitleNew>().skinType = tab.type;
    inside.SetActive(true);
}

}  // namespace cv
