#include "home/home_scene.h"

#include <string>

#include "core/prefs/game_constant.h"
#include "core/save/data_player.h"
#include "core/save/player_live_data.h"
#include "core/widgets/ui_animations.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/text.h"
#include "home/bg_home_scrolling.h"
#include "home/bottom/home_select_mode.h"
#include "home/bottom/light_home_switch_bottom.h"
#include "home/bottom/switch_home_bottom.h"
#include "home/buttons/column_fit.h"
#include "home/buttons/feature_unlock_manager.h"
#include "home/buttons/float_noti.h"
#include "home/buttons/home_feature_buttons.h"
#include "home/gifts/daily_gift_panel.h"
#include "home/gifts/daily_reward_manager.h"
#include "home/gifts/time_online_panel.h"
#include "home/home_ui_handle.h"
#include "home/icons/home_icon_anim.h"
#include "home/icons/ui_reward_anim_home.h"
#include "home/level_scroller_controller.h"
#include "home/lives/live_group_display.h"
#include "home/path/focus_effect.h"
#include "home/path/level_select_display.h"
#include "home/path/tag_play_handler.h"
#include "home/piggy/piggy_bank.h"
#include "home/piggy/piggy_bank_popup.h"
#include "home/settings/setting.h"
#include "rewards/currency_bars.h"
#include "rewards/milestones/level_progress_ui.h"
#include "services/consent/no_ads.h"

namespace cv {

namespace {

// The looks are hidden images of the layout: the code reads their sprites and colours, never its own.
std::string SpriteOf(const Node& looks, std::string_view id) {
    const Image& image = looks.Find<Image>(id);
    return image.sprite ? image.sprite->name : std::string();
}

Color ColorOf(const Node& looks, std::string_view id) {
    return looks.Find<Image>(id).color;
}

TextOutlineHandler& OutlineOn(Text& text) {
    auto& outline = text.GetNode().Add<TextOutlineHandler>();
    outline.text = Ref<Text>(&text);
    return outline;
}

void AttachPath(Node& screen, const Node& looks) {
    Node& content = screen.Require("path-content");
    for (const auto& child : content.Children()) {
        Node& node = *child;
        if (node.name != "level-node") continue;
        auto& ring = node.Require("ring").Add<FocusEffect>();
        ring.efx = node.Find<Image>("ring").GetNode().Get<Image>();
        ring.normal = ColorOf(looks, "look-ring-normal");
        ring.hard = ColorOf(looks, "look-ring-hard");
        ring.superhard = ColorOf(looks, "look-ring-super-hard");

        auto& display = node.Add<LevelSelectDisplay>();
        display.view = &node.Find<Image>("view");
        display.txtLevel = &node.Find<Text>("number");
        display.outline = &OutlineOn(*display.txtLevel);
        display.unlockLevel = SpriteOf(looks, "look-unlock");
        display.lockLevel = SpriteOf(looks, "look-lock");
        display.levelCompleted = SpriteOf(looks, "look-completed");
        display.levelHard = SpriteOf(looks, "look-hard");
        display.levelSuperHard = SpriteOf(looks, "look-super-hard");
        display.hardTag = &node.Require("hard-tag");
        display.veryHardTag = &node.Require("super-hard-tag");
        display.focusLevel = &ring;
        if (Node* chest = node.FindById("chest")) {
            LevelProgressUI& bar = LevelProgressUI::Place(*chest, *chest, "milestones/path_chest", true);
            bar.claimClosed = [] {
                if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::Home);
            };
            display.levelProgress = &bar;
        }
    }
}

void AttachPlayTag(Node& screen, const Node& looks) {
    Node& tag = screen.Require("play-tag");
    auto& handler = tag.Add<TagPlayHandler>();
    handler.hardBorder = SpriteOf(looks, "look-tag-hard-border");
    handler.veryHardBorder = SpriteOf(looks, "look-tag-super-hard-border");
    handler.hard = SpriteOf(looks, "look-tag-hard");
    handler.veryhard = SpriteOf(looks, "look-tag-super-hard");
    handler.iconTag = &tag.Find<Image>("tag-icon");
    handler.border = &tag.Find<Image>("tag-border");
    handler.coinReward = &tag.Find<Text>("tag-coins");
    handler.multipleReward = &tag.Find<Text>("tag-multiple");
    handler.outline = &OutlineOn(*handler.multipleReward);
}

void AttachBottomBar(Node& screen, const Node& looks) {
    Node& bar = screen.Require("bottom-bar");
    bar.Add<HomeSelectMode>();
    screen.Require("tab-light").Add<LightHomeSwitchBottom>();
    Node& tabNode = screen.Require("tab-home");
    auto& tab = tabNode.Add<SwitchHomeBottom>();
    tab.homeState = HomeState::Home;
    tab.btnClick = &screen.Find<Button>("tab-button");
    tab.view = tab.btnClick->GetNode().Get<Image>();
    tab.select = SpriteOf(looks, "look-tab-on");
    tab.unSelect = tab.select;
    tab.title = &screen.Require("tab-title");
    tab.icon = &screen.Require("tab-icon");
    tab.iconRect = tab.icon;
    tab.viewPanel = &screen.Require("home");
    tab.startsOn = true;
}

}  // namespace

Node& BuildHomeScene(Node& canvas) {
    Node& screen = Layouts::Instantiate("home/home", canvas);
    // Outline colours of the path's labels come from the colour table.
    if (!ColorManager::Instance()) screen.Add<ColorManager>();
    const Node& looks = screen.Require("looks");

    screen.Require("bg-pattern").Add<BGHomScrolling>().speed = 0.015f;
    screen.Require("path").Add<LevelScrollerController>();
    AttachPath(screen, looks);
    AttachPlayTag(screen, looks);

    auto& noti = screen.Require("float-noti").Add<FloatNoti>();
    screen.Require("btn-daily").Add<DailyGiftBtn>();
    screen.Require("btn-spin").Add<SpinBtn>();
    screen.Require("btn-online").Add<OnlineRewardBtn>();
    auto& columns = screen.Add<FeatureUnlockManager>();
    columns.leftColumn = &screen.Require("left-col");
    columns.rightColumn = &screen.Require("right-col");
    // Many events at once must not push the columns onto the play button or the hard level's tag.
    // The tag stands on the right, under the right column only.
    auto& fitLeft = columns.leftColumn->Add<ColumnFit>();
    fitLeft.column = columns.leftColumn;
    fitLeft.floors = {&screen.Require("play")};
    auto& fitRight = columns.rightColumn->Add<ColumnFit>();
    fitRight.column = columns.rightColumn;
    fitRight.floors = {&screen.Require("play"), &screen.Require("play-tag")};
    // The right column ends with event buttons whose notice hangs well below their frame, over the tag:
    // it keeps more room. It wraps leftwards, towards the path.
    fitRight.margin = 64;
    fitRight.minScale = 0.72f;
    if (auto* layout = columns.rightColumn->Get<LinearLayout>()) layout->wrapFromEnd = true;
    // A wrapped column's second line stands halfway down, clear of the quest bubble at the top and the
    // path's chest at the bottom.
    for (Node* column : {columns.leftColumn, columns.rightColumn})
        if (auto* layout = column->Get<LinearLayout>()) layout->wrapJustify = LayoutAlign::Center;

    CurrencyBars::Attach(screen);
    // The lives along the top count down to the next life and sell more; the gear opens the settings.
    screen.Require("lives").Add<LiveGroupDisplay>();
    screen.Require("settings").Add<Setting>();
    // The piggy bank's button stands in the right column while the bank holds coins; its window waits hidden.
    PiggyBank::Place(screen.Require("right-col"));
    PiggyBankPopup::Place(screen);
    // The daily gift's calendar rolls the day over at each visit; it and the online-time gifts wait hidden.
    screen.Add<DailyRewardManager>();
    DailyGiftPanel::Place(screen, screen.Require("btn-daily")).home = &screen.Require("home");
    TimeOnlinePanel::Place(screen, screen.Require("btn-online")).home = &screen.Require("home");
    // The remove-ads button hides itself once ads are gone.
    screen.Require("no-ads").Add<NoAds>();

    // The progress fly-in after a won level, and the window of a reward landing on the screen.
    HomeIconAnim::Attach(screen);
    UIRewardAnimHome::Place(screen);

    auto& handle = screen.Add<HomeUIHandle>();
    handle.floatNoti = &noti;
    AttachBottomBar(screen, looks);
    return screen;
}

}  // namespace cv
