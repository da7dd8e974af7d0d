/*
 * Checks how skins and seasonal themes act on each other, from the stored season text down to what
 * a cell or a banner shows. The fixtures build on one another: the first puts the catalogues and
 * both managers into the world, and later ones add either the full skin shop or a page wired by
 * hand from the base classes. Ownership, the skin in use and coins live in save modules, season
 * text and intro marks in the key store. Tests write there directly, then reload the season or
 * refill the grid so that the change is read. Checks on logged events come after a wait, as the
 * log is filled late.
 */
#include <gtest/gtest.h>

#include <set>

#include "../../home/screens_fixture.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_setting_data.h"
#include "core/save/player_skins_data.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_library.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "gameplay/board/screw.h"
#include "gameplay/hud/level_links.h"
#include "rewards/milestones/level_progress_manger.h"
#include "rewards/reward_tables.h"
#include "shop/skins/item_skin_shop_display_new.h"
#include "shop/skins/skin_catalogues.h"
#include "shop/skins/skin_group_new.h"
#include "shop/skins/skin_manager.h"
#include "shop/skins/skin_noti.h"
#include "shop/skins/skin_preview.h"
#include "shop/skins/skin_shop_animation.h"
#include "shop/skins/skin_title_toggle.h"
#include "shop/themes/skin_hooks.h"
#include "shop/themes/theme_manager.h"

namespace cv::test {
namespace {

// Counts the appliers' refresh message.
struct ThemeEar : Component {
    // Runs on for the life of the component, so a test takes a reading first and compares with
    // that.
    int changes = 0;
    void OnActivated() override { MessageSystem::StartListening(MessageKey::UI::ChangeTheme, this, &ThemeEar::Heard); }
    void Heard() { ++changes; }
};

// The main scene's skins and themes over the shipped catalogues and theme table.
struct SkinsRun : ScreensRun {
    // Both pointers are borrowed from nodes in the world. Install sets them anew, so a copy taken
    // before Reopen must not be used after it.
    ThemeManager* themes = nullptr;
    ThemeEar* themeEar = nullptr;

    SkinsRun() { Install(); }

    // The catalogues go in before the managers that work over them, and the listener before the
    // ThemeManager, so a refresh sent while the manager starts can be counted too. The closing
    // frame lets the new components start.
    void Install() {
        SkinCatalogues::Install(*world);
        themeEar = &world->Root().AddChild("theme-ear").Add<ThemeEar>();
        themes = &world->Root().AddChild("ThemeManager").Add<ThemeManager>();
        world->Root().AddChild("SkinManager").Add<SkinManager>();
        Frames(1);
    }
    // The base restart knows nothing of the skin nodes, so they are added again afterwards; what
    // was saved is still there for them to read.
    void Reopen() {
        ScreensRun::Reopen();
        Install();
    }
    static PlayerSkinsData& Skins() { return DataPlayer::GetModule<PlayerSkinsData>(); }
    static PlayerInventoryData& Inventory() { return DataPlayer::GetModule<PlayerInventoryData>(); }
    // Puts the text where the last fetched season is kept and has the manager read it, as a start
    // without fetched values would.
    void Season(const char* raw) {
        store->SetString("UI_Themes", raw);
        themes->LoadRemote();
    }
    int BackgroundInUse() { return Skins().GetIDSkinIsUsing(SkinType::Background); }
};

using Themes = SkinsRun;

TEST_F(Themes, AChristmasSeasonGivesItsSceneAndTheIntroOnceThenSwitchingDressesEverything) {
    // Scene 4 stands for the player's own choice. It differs from the default 0 and from the
    // Christmas scene, so getting it back later cannot happen by falling back to a default.
    Skins().GetSkin(SkinType::Background, 0);
    Skins().AddSkin(SkinType::Background, 4);
    Skins().UpdateIDSkinUsing(SkinType::Background, 4);
    // The season alone only hands over the scene and offers the intro. The player stays in the
    // Normal theme until HandleChangeTheme(2) is called.
    Season("2");
    EXPECT_TRUE(Skins().IsOwned(SkinType::Background, ThemeManager::CHRISTMAS_BG_ID));
    EXPECT_EQ(themes->CurrentTheme(), Theme::Normal);
    // Asking uses up the offer: the first call answers true and leaves a mark in the store, so the
    // second answers false.
    EXPECT_TRUE(themes->IsIntroNewTheme());
    EXPECT_FALSE(themes->IsIntroNewTheme());

    int before = themeEar->changes;
    themes->HandleChangeTheme(2);
    EXPECT_EQ(DataPlayer::GetModule<PlayerSettingData>().GetThemeId(), 2);
    // Scene 4 is set aside under this key as scene 10 goes on, and it is what the end of the
    // season puts back.
    EXPECT_EQ(store->GetInt("LastBgIngame", -1), 4);
    EXPECT_EQ(BackgroundInUse(), 10);
    EXPECT_EQ(themeEar->changes, before + 1);
    ASSERT_NE(themes->GetElementInTheme(ElementTheme::PlayBtnBorder), nullptr);
    EXPECT_EQ(themes->GetBgThemeSong(), "christmas");

    // The season ends: the default theme returns with the scene the player had, and the Christmas intro
    // is not offered again by a later season (only Halloween's mark is cleared).
    store->SetInt("INTRO_THEME1", 1);
    Season("0");
    EXPECT_EQ(themes->CurrentTheme(), Theme::Normal);
    EXPECT_EQ(BackgroundInUse(), 4);
    EXPECT_FALSE(themes->IsIntroNewTheme());
    EXPECT_FALSE(store->HasKey("INTRO_THEME1"));
    EXPECT_TRUE(store->HasKey("INTRO_THEME2"));
    Season("2");
    EXPECT_FALSE(themes->IsIntroNewTheme());
}

TEST_F(Themes, AnOfflineStartKeepsTheSeasonTheLastRunFetched) {
    themes->HandleChangeTheme(2);
    struct Case {
        const char* stored;
        int remote;
        Theme after;
    };
    // The copy reads as the fetched text would; a copy that does not read at all says nothing of the
    // season, so the player's theme stays.
    for (Case c : {Case{"2", 2, Theme::Christmas}, Case{" 2 ", 2, Theme::Christmas}, Case{"2x", 0, Theme::Christmas},
                   Case{"", 0, Theme::Christmas}, Case{"0", 0, Theme::Normal}}) {
        // Every row starts from Christmas, so a text that decides nothing is told apart from one
        // that ends the season. Both "2x" and "0" give a remote theme of 0, yet only "0" moves the
        // player to Normal.
        themes->HandleChangeTheme(2);
        Season(c.stored);
        EXPECT_EQ(themes->RemoteTheme(), c.remote) << c.stored;
        EXPECT_EQ(themes->CurrentTheme(), c.after) << c.stored;
    }
    // Once this run's values are in, they decide.
    themes->HandleChangeTheme(2);
    // The stored text says 2 and the fetched value says 0: the fetched one wins and the season
    // ends.
    themes->fetchedRemoteTheme = [] { return std::optional<int32_t>(0); };
    Season("2");
    EXPECT_EQ(themes->CurrentTheme(), Theme::Normal);
    // The saved theme outlives the run.
    themes->HandleChangeTheme(2);
    // Reopen also installs another ThemeManager, so the theme read next comes from the save and
    // not from the old manager's memory.
    Reopen();
    EXPECT_EQ(themes->CurrentTheme(), Theme::Christmas);
}

TEST_F(Themes, SwitchingHalloweenToChristmasRemembersTheHalloweenScene) {
    themes->HandleChangeTheme(1);
    EXPECT_EQ(BackgroundInUse(), ThemeManager::HALLOWEEN_BG_ID);
    themes->HandleChangeTheme(2);
    // What is remembered is the scene in use at the moment of the switch, even when a theme put it
    // on.
    EXPECT_EQ(store->GetInt("LastBgIngame", -1), ThemeManager::HALLOWEEN_BG_ID);
    EXPECT_EQ(BackgroundInUse(), ThemeManager::CHRISTMAS_BG_ID);
}

TEST_F(Themes, ScrewSkinIdsShowTheShopsOrderOfRigSkins) {
    // Shop ids are not the numbers in the rig's skin names: id 1 wears "3" and id 2 wears "11".
    // Ids outside the list, here 12 and -1, fall back to the wooden screw of id 0.
    std::vector<std::pair<int, std::string>> cases = {{0, "1_wood"}, {1, "3"},       {2, "11"},
                                                      {11, "12"},    {12, "1_wood"}, {-1, "1_wood"}};
    for (const auto& [id, skin] : cases) EXPECT_EQ(ScrewSkinName(id), skin) << id;
}

TEST_F(Themes, TheSeasonsRigsPlayTheClipsTheirScreensAsk) {
    // The folder has to be set before the first Get, since the rigs are loaded by name from there.
    RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
    // The title of each seasonal theme loops "animation"; the default theme has no title rig.
    int titles = 0;
    for (const ThemeData& theme : themes->themeList) {
        const std::string* title = theme.GetAnimation(AnimationTheme::Tittle);
        EXPECT_EQ(title != nullptr, theme.themeType != Theme::Normal);
        if (!title) continue;
        Rig& rig = world->Root().AddChild(*title).Add<Rig>(RigLibrary::Of(*world).Get(*title));
        EXPECT_TRUE(rig.HasClip("animation")) << *title;
        ++titles;
    }
    // The count keeps the loop honest: with an empty theme list it would check nothing and still
    // pass.
    EXPECT_EQ(titles, 2);
    Rig& intro = world->Root().AddChild("intro").Add<Rig>(RigLibrary::Of(*world).Get("theme_intro"));
    EXPECT_TRUE(intro.HasClip("popup"));
    EXPECT_TRUE(intro.HasClip("idle"));
}

using SkinSale = SkinsRun;

TEST_F(SkinSale, TheRewardWindowsBuyPaysOnceAndNeverForAFailure) {
    SkinManager& sale = *SkinManager::instace();
    // Reward kinds order the catalogues screw, board, background.
    EXPECT_EQ(sale.GetPrice(BrennicRewardType::SkinScrew, 3), 600);
    EXPECT_EQ(sale.GetPrice(BrennicRewardType::SkinBoard, 3), 900);
    EXPECT_EQ(sale.GetPrice(BrennicRewardType::SkinBackGround, 8), 1200);

    // Exactly the price is added to an empty purse, so this is also the boundary case: 600 less
    // 600 leaves 0.
    Inventory().AddCoin(600);
    EXPECT_TRUE(sale.Buy(BrennicRewardType::SkinScrew, 3));
    EXPECT_EQ(Inventory().GetCoin(), 0);
    EXPECT_TRUE(Skins().IsOwned(SkinType::Screw, 3));
    EXPECT_TRUE(Skins().IsUsingSkin(SkinType::Screw, 3));
    Pass(6);
    // This path logs the bare id, "3", whereas the shop's cells log two digits, as in
    // "Buy_Skin_Screw_01".
    EXPECT_EQ(events.back(), "Buy_Skin_Screw_3");

    // Too few coins: the message window, and nothing changes.
    EXPECT_FALSE(sale.Buy(BrennicRewardType::SkinBoard, 3));
    EXPECT_TRUE(ear->Asked(Placement::MessagePopup));
    EXPECT_FALSE(Skins().IsOwned(SkinType::Board, 3));
    // A skin already owned is put in use for nothing.
    Skins().UpdateIDSkinUsing(SkinType::Screw, 0);
    // The purse is empty here, so ownership has to be looked at before the price for this to
    // succeed.
    EXPECT_TRUE(sale.Buy(BrennicRewardType::SkinScrew, 3));
    EXPECT_TRUE(Skins().IsUsingSkin(SkinType::Screw, 3));
    EXPECT_EQ(Inventory().GetCoin(), 0);
    // No such skin, or no skin kind at all: a failure, free of charge.
    Inventory().AddCoin(5000);
    // With 5000 coins at hand neither refusal can be put down to a lack of money.
    EXPECT_FALSE(sale.Buy(BrennicRewardType::SkinScrew, 40));
    EXPECT_FALSE(sale.Buy(BrennicRewardType::Coin, 1));
    EXPECT_EQ(Inventory().GetCoin(), 5000);
}

TEST_F(SkinSale, OnlyTheFirstSkinOfACatalogueIsFreeAndEveryLevelSkinHasItsMilestone) {
    RewardTables tables = RewardTables::Load(RewardTables::DefaultFolder());
    // Levels are gathered from all the reward versions together, so a skin passes if at least one
    // version has a milestone at its unlock level.
    std::set<int> milestones;
    for (const auto& version : tables.levelProgressReward)
        for (const auto& milestone : version.rewards) milestones.insert(milestone.levelTarget);
    struct Expect {
        SkinType type;
        size_t atLeast;
    };
    // The sizes are lower bounds, so a catalogue may grow. The bound of 11 backgrounds also keeps
    // the indices 9 and 10 used below within range.
    for (Expect e : {Expect{SkinType::Background, 11}, Expect{SkinType::Screw, 12}, Expect{SkinType::Board, 6}}) {
        SkinsDataSO catalogue = SkinsDataSO::Load(e.type);
        ASSERT_GE(catalogue.skinDisplayDatas.size(), e.atLeast) << SkinTypeName(e.type);
        for (const SkinDisplayData& skin : catalogue.skinDisplayDatas) {
            // Comparing two conditions checks both directions: skin 0 must be free, and no other
            // skin may be.
            EXPECT_EQ(skin.typeSkin == TypeSkin::Free, skin.id == 0) << SkinTypeName(e.type) << " " << skin.id;
            if (skin.typeSkin == TypeSkin::LevelProgress)
                EXPECT_TRUE(milestones.count(skin.levelUnlock)) << SkinTypeName(e.type) << " " << skin.id;
            EXPECT_FALSE(skin.icon.empty());
        }
    }
    SkinsDataSO backgrounds = SkinsDataSO::Load(SkinType::Background);
    EXPECT_EQ(backgrounds.skinDisplayDatas[9].theme, Theme::Halloween);
    EXPECT_EQ(backgrounds.skinDisplayDatas[10].theme, Theme::Christmas);
}

TEST_F(SkinSale, TheSkinBadgeIsRaisedOnlyByItsKey) {
    // The value 2 is there because a plain test for non-zero would raise the badge for it; only 1
    // may.
    for (int value : {0, 2, 1}) {
        store->SetInt("KeyUtils.SkinNoti", value);
        Node& button = world->Root().AddChild("skin");
        Node& dot = button.AddChild("dot");
        // The dot starts hidden, so seeing it lit means the component raised it.
        dot.SetActive(false);
        button.Add<SkinNoti>().noti = Ref<Node>(&dot);
        Frames(2);
        EXPECT_EQ(dot.ActiveSelf(), value == 1) << value;
        button.Destroy();
        Frames(1);
    }
}

// Tests use this fixture through the alias SkinShop. GoogleTest allows one fixture class per suite
// name, and the shop screen tests already have a suite called ShopRun.
struct ShopRun : SkinsRun {
    Node* window = nullptr;
    SkinGroupNew* page = nullptr;

    // Call this after the season and theme are set, so the page is built from them. The 40 frames
    // give the show animation time to run before a test presses anything.
    void OpenShop() {
        window = &Layouts::Instantiate("skins/skin_shop", world->Root());
        BuildSkinShopPanel(*window);
        page = dynamic_cast<SkinGroupNew*>(SkinGroup::instance());
        Frames(40);
    }
    // Both a bad index and a cell of another class throw here, so a mistake in a test ends in a
    // clear failure rather than a stray read.
    ItemSkinShopDisplayNew& Cell(int i) {
        return dynamic_cast<ItemSkinShopDisplayNew&>(*page->skins.at(static_cast<size_t>(i)));
    }
    static std::string Label(const ItemSkinShopDisplayNew& cell) { return cell.txtPrice->Value(); }
};

using SkinShop = ShopRun;

TEST_F(SkinShop, ASeasonsSceneIsLockedOutOfItsSeasonAndALevelSceneUntilItsMilestoneIsClaimed) {
    world->Root().AddChild("milestones").Add<LevelProgressManger>();
    Season("2");
    themes->HandleChangeTheme(2);
    OpenShop();
    page->ShowSkinGroup(SkinType::Background);
    ItemSkinShopDisplayNew& halloween = Cell(9);
    EXPECT_FALSE(halloween.Tappable());
    EXPECT_TRUE(halloween.lockImg->ActiveSelf());
    // Emitting the event goes straight to the handler without a pointer press, which is how the
    // tests here tap things.
    halloween.tooltipBtn->onClick.Emit();
    EXPECT_TRUE(page->tooltip->ActiveSelf());
    EXPECT_EQ(page->tooltipText->Value(), "Unlock in Halloween event");
    // Christmas owns its scene and wears it.
    EXPECT_TRUE(Cell(10).tick->ActiveSelf());

    ItemSkinShopDisplayNew& meadow = Cell(1);  // the milestone of level 10 offers it first
    EXPECT_FALSE(meadow.Tappable());
    EXPECT_EQ(meadow.levelUnlocl->Value(), "Level 10");
    // This marks the level 10 gift as claimed directly in the store. The meadow cell takes notice
    // when ShowSkinGroup fills the grid again.
    store->SetInt("RecevieGiftInLevel10", 1);

    // The stored season is still 2. It is the switch of the current theme to 1 that unlocks scene
    // 9, and even then the cell asks 600 for it.
    themes->HandleChangeTheme(1);
    page->ShowSkinGroup(SkinType::Background);
    EXPECT_TRUE(Cell(9).Tappable());
    EXPECT_EQ(Label(Cell(9)), "600");
    EXPECT_TRUE(Cell(1).Tappable());
    EXPECT_EQ(Label(Cell(1)), "600");
}

TEST_F(SkinShop, BuyingWithExactlyThePriceUsesTheSkinAtOnceAndUsingAnotherIsFree) {
    Inventory().AddCoin(600);
    OpenShop();
    EXPECT_EQ(page->shownType, SkinType::Screw);
    ItemSkinShopDisplayNew& copper = Cell(1);
    EXPECT_EQ(Label(copper), "600");
    copper.btnClick->onClick.Emit();
    EXPECT_EQ(Inventory().GetCoin(), 0);
    EXPECT_TRUE(Skins().IsUsingSkin(SkinType::Screw, 1));
    EXPECT_TRUE(copper.tick->ActiveSelf());
    EXPECT_FALSE(copper.Tappable());
    // Buying refreshes the other cells too: the screw that was in use a moment ago now offers
    // "Use" without the page being reopened.
    EXPECT_EQ(Label(Cell(0)), "Use");
    Pass(6);
    EXPECT_EQ(events.back(), "Buy_Skin_Screw_01");

    // Too few coins for the next: the message window, nothing paid.
    Cell(2).btnClick->onClick.Emit();
    EXPECT_TRUE(ear->Asked(Placement::MessagePopup));
    EXPECT_FALSE(Skins().IsOwned(SkinType::Screw, 2));

    // The purse is empty by now, so this switch succeeds only because an owned skin costs nothing.
    Cell(0).btnClick->onClick.Emit();
    EXPECT_TRUE(Skins().IsUsingSkin(SkinType::Screw, 0));
    EXPECT_EQ(Label(copper), "Use");
    Pass(6);
    EXPECT_EQ(events.back(), "Use_Skin_Screw_00");
    // The one in use does nothing more.
    size_t logged = events.size();
    Cell(0).btnClick->onClick.Emit();
    Pass(6);
    EXPECT_EQ(events.size(), logged);
}

TEST_F(SkinShop, ClosingDuringTheShowAnimationDoesNothing) {
    // The window is built by hand because OpenShop would run 40 frames, and the close has to come
    // while the animation is still playing.
    window = &Layouts::Instantiate("skins/skin_shop", world->Root());
    BuildSkinShopPanel(*window);
    auto* animation = window->Get<SkinShopAnimation>();
    Frames(2);
    animation->OnClose();
    // The long wait shows that the early close was dropped and not merely put off until the
    // animation ended.
    Frames(60);
    EXPECT_FALSE(window->Destroying());
    animation->OnClose();
    Frames(60);
    // The window may already be freed, so the tree is searched for one of its tabs instead of
    // touching the pointer.
    EXPECT_EQ(world->Root().FindById("tab-screw"), nullptr);
}

// The plain skin page, made of the base cell, page and tab classes as a screen would make it.
struct BasePageRun : SkinsRun {
    Node* window = nullptr;
    SkinGroup* page = nullptr;
    // Filled by Open in the order screw, board, background, so tabs[1] is the board tab.
    std::vector<SkinTitleToggle*> tabs;
    // Every sprite the page and its catalogues name, made up (names and sizes only), so that what the
    // page shows can be read back.
    std::unique_ptr<AssetStore> assets;

    BasePageRun() {
        assets = std::make_unique<AssetStore>("");
        assets->Attach(*world);
        // This local pointer hides the fixture's key store of the same name. The function below
        // copies it, because it is kept as the layouts' sprite lookup after the constructor has
        // returned and a reference to a local would dangle.
        AssetStore* store = assets.get();
        auto add = [store](const std::string& name) -> const SpriteFrame* {
            // Skins may share a picture, so a name already known is returned and not added twice.
            if (const SpriteFrame* known = store->TrySprite(name)) return known;
            SpriteFrame frame;
            frame.name = name;
            frame.size = {180, 160};
            return &store->AddSprite(frame);
        };
        for (const auto& catalogue : SkinCatalogues::Of(*world).byType)
            for (const SkinDisplayData& skin : catalogue.skinDisplayDatas)
                for (const std::string& name : {skin.icon, skin.preview, skin.BG})
                    if (!name.empty()) add(name);
        for (const char* name : {"kit/tab_on", "kit/tab_off", "home/background", "skins/cell_using", "skins/cell_owned",
                                 "skins/cell_locked"})
            add(name);
        // From here on a layout that asks for an unknown name gets a made-up sprite instead of
        // nothing.
        Layouts::SetSpriteLookup(add);
    }
    // The lookup is shared by all layouts and points into assets. A destructor's body runs before
    // the members are destroyed, so the lookup is cleared while the store still exists.
    ~BasePageRun() override { Layouts::SetSpriteLookup(nullptr); }

    void Open() {
        window = &Layouts::Instantiate("skins/skin_page_base", world->Root());
        // The window is switched off while it is wired, so that the page and tabs do not come
        // alive with their fields still unset.
        window->SetActive(false);
        page = &window->Add<SkinGroup>();
        page->preview = &window->Find<Image>("preview");
        page->BG = &window->Find<Image>("page-bg");
        page->content = window->Require("list").Get<ScrollView>();
        page->txtPrice = &window->Find<Text>("buy-price");
        Node& grid = window->Require("grid");
        // The number of cells is fixed whatever kind is shown; those beyond the end of a catalogue
        // are hidden.
        for (int i = 0; i < 12; ++i) {
            auto& cell = Layouts::Instantiate("skins/cell_base", grid).Add<ItemSkinShopDisplay>();
            cell.page = page;
            page->skins.push_back(&cell);
        }
        for (auto [id, type] : {std::pair{"tab-screw", SkinType::Screw}, std::pair{"tab-board", SkinType::Board},
                                std::pair{"tab-bg", SkinType::Background}}) {
            tabs.push_back(&window->Require(id).Add<SkinTitleToggle>());
            tabs.back()->skinType = type;
        }
        // This comes last: cells, texts and each tab's skinType are in place before the page
        // starts and fills its grid.
        window->SetActive(true);
        Frames(2);
    }
    ItemSkinShopDisplay& Cell(int i) { return *page->skins.at(static_cast<size_t>(i)); }
    // A missing image and an image without a sprite both read as an empty name, so a failed check
    // prints instead of crashing.
    static std::string Sprite(const Image* image) { return image && image->sprite ? image->sprite->name : ""; }
};

using BaseSkinPage = BasePageRun;

// The start banner asks the theme as it shows: the default dress keeps the banner's own ribbon, a season
// puts its ribbon on and keeps the glow behind (the season names no back), and an unknown picture leaves
// the banner as it was.
TEST_F(BaseSkinPage, TheStartBannerWearsTheSeasonsRibbonOnlyOutsideTheDefaultTheme) {
    // "kit/not_drawn", used at the end, is left out of this list on purpose: it is the unknown
    // picture.
    for (const char* name : {"kit/title_green", "kit/glow", "kit/title_red", "kit/title_purple"}) {
        SpriteFrame frame;
        frame.name = name;
        frame.size = {380, 190};
        assets->AddSprite(frame);
    }
    Node& banner = world->Root().AddChild("start-banner");
    Image& ribbon = banner.AddChild("banner").Add<Image>();
    Image& back = banner.AddChild("banner-back").Add<Image>();
    Text& title = banner.AddChild("level").Add<Text>();
    ribbon.SetSprite("kit/title_green");
    back.SetSprite("kit/glow");
    // The size differs from the 380 by 190 of the sprites, so fitting the node to its picture
    // would show up in the later check.
    back.GetNode().size = {1000, 700};
    title.font = "dejavu";
    LevelLinks::Of(*world).themeStartPanel = SkinHooks::ThemeStartPanel;
    auto show = [&] { LevelLinks::Of(*world).themeStartPanel(&ribbon, &back, &title); };

    show();
    EXPECT_EQ(Sprite(&ribbon), "kit/title_green");
    // The title's font is changed even in the default dress, where the ribbon is left alone.
    EXPECT_EQ(title.font, "lilita");

    themes->HandleChangeTheme(2);
    show();
    EXPECT_EQ(Sprite(&ribbon), "kit/title_red");
    EXPECT_EQ(Sprite(&back), "kit/glow");
    EXPECT_EQ(back.GetNode().size, (Vec2{1000, 700}));

    themes->HandleChangeTheme(1);
    // The theme now names a picture the store does not hold. The ribbon keeps the red that
    // Christmas put on; it does not go back to green.
    themes->themeList.at(1).parts[ElementTheme::StartPanel1] = "kit/not_drawn";
    show();
    EXPECT_EQ(Sprite(&ribbon), "kit/title_red");
}

TEST_F(BaseSkinPage, EveryTapPreviewsTheSkinAndOnlyTheBuyActionPays) {
    Inventory().AddCoin(5000);
    Open();
    // It starts on the backgrounds, though the screw tab is the one lit.
    EXPECT_EQ(page->shownType, SkinType::Background);
    EXPECT_TRUE(tabs[0]->isOn);
    EXPECT_EQ(Sprite(tabs[0]->toggleImage), "kit/tab_on");
    EXPECT_EQ(Sprite(tabs[1]->toggleImage), "kit/tab_off");
    EXPECT_TRUE(tabs[0]->title->ActiveSelf());
    EXPECT_FALSE(tabs[1]->title->ActiveSelf());
    // The lit tab's icon stands higher, as y grows downwards.
    EXPECT_LT(tabs[0]->icon->position.y, tabs[1]->icon->position.y);

    EXPECT_TRUE(Cell(0).tick->ActiveSelf());
    EXPECT_FALSE(Cell(0).priceBox->ActiveSelf());
    EXPECT_TRUE(Cell(2).priceBox->ActiveSelf());
    EXPECT_EQ(Cell(2).txtPrice->Value(), "600");

    // A skin not owned: previewed, highlighted, its price on the buy button, and nothing bought.
    Cell(2).btnClick->onClick.Emit();
    EXPECT_EQ(Sprite(page->preview), "skins/background_02");
    EXPECT_EQ(Sprite(page->BG), "skins/background_02");
    EXPECT_TRUE(Cell(2).highlightPreview->ActiveSelf());
    EXPECT_EQ(page->txtPrice->Value(), "Buy 600");
    Cell(3).btnClick->onClick.Emit();
    EXPECT_FALSE(Cell(2).highlightPreview->ActiveSelf());
    EXPECT_TRUE(Cell(3).highlightPreview->ActiveSelf());
    EXPECT_EQ(Inventory().GetCoin(), 5000);
    EXPECT_FALSE(Skins().IsOwned(SkinType::Background, 2));

    // The one in use is previewed too; an owned one is put in use for nothing.
    Skins().AddSkin(SkinType::Background, 4);
    // AddSkin writes only to the save, so the grid is filled again before cell 4 is tapped as an
    // owned skin.
    page->ShowSkinGroup(SkinType::Background);
    Cell(0).btnClick->onClick.Emit();
    EXPECT_EQ(Sprite(page->preview), "home/background");
    Cell(4).btnClick->onClick.Emit();
    EXPECT_TRUE(Skins().IsUsingSkin(SkinType::Background, 4));
    EXPECT_TRUE(Cell(4).tick->ActiveSelf());
    EXPECT_FALSE(Cell(0).tick->ActiveSelf());
    EXPECT_EQ(Sprite(page->BG), "skins/background_04");

    // The buy action pays the price and puts the skin in use, silently in the analytics.
    Pass(6);
    // The wait before this lets late events from the earlier steps arrive, so whatever is found
    // after clearing comes from the purchases.
    events.clear();
    Cell(2).Buy();
    EXPECT_EQ(Inventory().GetCoin(), 4400);
    EXPECT_TRUE(Skins().IsUsingSkin(SkinType::Background, 2));
    EXPECT_TRUE(Cell(2).tick->ActiveSelf());
    EXPECT_FALSE(Cell(2).priceBox->ActiveSelf());
    EXPECT_FALSE(Cell(4).tick->ActiveSelf());
    // 5000 less 600 left 4400; taking that away empties the purse, so skin 8 at 1200 is out of
    // reach.
    Inventory().ReduceCoin(4400);
    Cell(8).Buy();
    EXPECT_TRUE(ear->Asked(Placement::MessagePopup));
    EXPECT_FALSE(Skins().IsOwned(SkinType::Background, 8));
    Pass(6);
    EXPECT_TRUE(events.empty());

    // Another tab: it lights, the lit one goes out, and its kind fills the grid.
    tabs[1]->btnCLick->onClick.Emit();
    EXPECT_EQ(page->shownType, SkinType::Board);
    EXPECT_FALSE(tabs[0]->isOn);
    EXPECT_FALSE(tabs[0]->title->ActiveSelf());
    EXPECT_TRUE(tabs[1]->title->ActiveSelf());
    EXPECT_EQ(Cell(1).skinDisplayData.icon, "skins/board_1");
    // The boards fill cells 0 to 5, so the seventh cell has nothing to show.
    EXPECT_FALSE(Cell(6).GetNode().ActiveSelf());
}

TEST_F(BaseSkinPage, APreviewSlidesInWhileTheOtherSlidesOutAndThePageIsBusyMeanwhile) {
    Open();
    auto makePanel = [&](const char* name) -> SkinPreview& {
        Node& panel = window->AddChild(name);
        auto& preview = panel.Add<SkinPreview>();
        // The order matters: LoadSkin puts the picture on the first image and the colour on the
        // second.
        preview.meshRenderer = {&panel.AddChild("skin").Add<Image>(), &panel.AddChild("tint").Add<Image>()};
        return preview;
    };
    SkinPreview& shown = makePanel("shown");
    SkinPreview& next = makePanel("next");
    next.GetNode().SetActive(false);
    const Color amber{1, 0.5f, 0, 1};
    next.LoadSkin("skins/board_2", amber);
    EXPECT_EQ(Sprite(next.meshRenderer[0]), "skins/board_2");
    EXPECT_FLOAT_EQ(next.meshRenderer[1]->color.g, 0.5f);

    // The sign is the side the new preview comes from. With -1 it starts at -kSlide and moves to
    // 0, while the shown one moves from 0 to +kSlide, so both travel the same way.
    next.Movement(-1, shown);
    EXPECT_TRUE(page->isBusy);
    EXPECT_TRUE(next.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(next.GetNode().position.x, -SkinPreview::kSlide);
    // After 20 frames the slide is still under way, and after 40 it is over. The old preview is
    // hidden only at the end, so it stays visible while it leaves.
    Frames(20);
    EXPECT_TRUE(page->isBusy);
    EXPECT_TRUE(shown.GetNode().ActiveSelf());
    Frames(20);
    EXPECT_FALSE(page->isBusy);
    EXPECT_FLOAT_EQ(next.GetNode().position.x, 0);
    EXPECT_FLOAT_EQ(shown.GetNode().position.x, SkinPreview::kSlide);
    EXPECT_FALSE(shown.GetNode().ActiveSelf());
}

}  // namespace
}  // namespace cv::test
