/*
 * Connects skins and themes to the rest of the game. InstallMain sets up the catalogues and
 * managers, fills the reward icons and hands callbacks to windows, settings, remote reload and
 * levels, which can then reach the managers without knowing them. The Dress functions find nodes
 * of a built screen by id or by picture name and attach components that do the refreshing
 * themselves. A node that is not found is passed over, so a screen without that part still works.
 */
#include "shop/themes/skin_hooks.h"

#include <fmt/format.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_skins_data.h"
#include "core/widgets/reward_icons.h"
#include "core/windows/placement.h"
#include "core/windows/windows_manager.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "gameplay/board/board_sprite.h"
#include "gameplay/board/level.h"
#include "gameplay/hud/level_links.h"
#include "home/entrance/entrance_links.h"
#include "home/settings/settings_links.h"
#include "platform/log.h"
#include "rewards/reward_window_links.h"
#include "services/fire_base_manager.h"
#include "services/remote/remote_reload.h"
#include "shop/skins/skin_catalogues.h"
#include "shop/skins/skin_manager.h"
#include "shop/skins/skin_noti.h"
#include "shop/skins/skin_shop_animation.h"
#include "shop/themes/load_background.h"
#include "shop/themes/load_theme_element.h"
#include "shop/themes/new_theme_intro_popup.h"
#include "shop/themes/theme_component_handler.h"
#include "shop/themes/theme_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"skin"};

// This run's fetched season, once this run's remote values are in.
std::optional<int32_t> FetchedTheme() {
    FireBaseManager* remote = FireBaseManager::Find();
    // UI_Themes is used as an index into the values: if it were 5, the list would need at least 6
    // entries. A shorter list means the value is not there yet, which is reported as nothing
    // rather than as theme 0.
    if (!remote || remote->configValues.size() <= static_cast<size_t>(ConfigName::UI_Themes)) return std::nullopt;
    return remote->GetConfigValue(ConfigName::UI_Themes).IntegerValue;
}

// Asked at each visit of Home: the Christmas season's intro, once per device.
void OfferSeasonIntro() {
    ThemeManager* themes = ThemeManager::Instance();
    if (!themes) return;
    // Asked whatever the season, so that the end of one clears the Halloween mark.
    bool fresh = themes->IsIntroNewTheme();
    // Both conditions are needed: the fetched season has to be 2 and its intro still new.
    if (themes->RemoteTheme() != 2 || !fresh) return;
    // The ShowThemeIntro message is handed over as an action rather than sent here, because the
    // popup starts listening for it only once it is activated.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::NewThemeIntro,
                                Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowThemeIntro); }));
}

// Searches depth first, the node itself before its children, and returns the first image whose
// current sprite has this name. An image that has already been given another picture no longer
// matches.
Image* FindImage(Node& node, const std::string& sprite) {
    if (Image* image = node.Get<Image>(); image && image->sprite && image->sprite->name == sprite) return image;
    for (const auto& child : node.Children())
        if (Image* found = FindImage(*child, sprite)) return found;
    return nullptr;
}

// The same search for board sprites, again by the name shown at the moment.
BoardSprite* FindBoardSprite(Node& node, const std::string& sprite) {
    if (BoardSprite* found = node.Get<BoardSprite>(); found && found->SpriteName() == sprite) return found;
    for (const auto& child : node.Children())
        if (BoardSprite* found = FindBoardSprite(*child, sprite)) return found;
    return nullptr;
}
}  // namespace

void SkinHooks::InstallMain(Node& root) {
    World& world = root.GetWorld();
    // Has to come first: the icon lists below are filled from the catalogues of this world.
    SkinCatalogues::Install(world);
    ThemeManager& themes = root.AddChild("ThemeManager").Add<ThemeManager>();
    // The manager gets the function, not its result, so it can ask again after the remote values
    // arrive.
    themes.fetchedRemoteTheme = FetchedTheme;
    root.AddChild("SkinManager").Add<SkinManager>();
    // The reward windows show a skin reward by its shop icon: screw, board, background, as the kinds go.
    // The scene is being built, not yet running: find the catalogue in it rather than in the running world.
    std::vector<ManageSpriteGift*> iconCatalogues;
    root.GetInChildren(iconCatalogues, true);
    if (ManageSpriteGift* icons = iconCatalogues.empty() ? nullptr : iconCatalogues.front()) {
        AssetStore* store = AssetStore::Find();
        const SkinCatalogues& catalogues = SkinCatalogues::Of(world);
        size_t list = 0;
        for (SkinType kind : {SkinType::Screw, SkinType::Board, SkinType::Background}) {
            // The order in the braces is the index into skinIcons: screw fills list 0, board 1 and
            // background 2. Reordering the kinds would show the wrong icons.
            auto& sprites = icons->skinIcons[list++];
            // Entries already in the list would push the catalogue's icons out of position.
            sprites.clear();
            for (const SkinDisplayData& skin : catalogues.Get(kind).skinDisplayDatas) {
                const SpriteFrame* icon = store ? store->TrySprite(skin.icon) : nullptr;
                if (!icon) kLog.Error("skin {} of {} has no icon '{}'", skin.id, SkinTypeName(kind), skin.icon);
                // A missing icon is still added, as null, to keep the positions equal to the
                // catalogue's: if the third skin has none, the fourth still sits at index 3.
                sprites.push_back(icon);
            }
        }
    }

    WindowsManager::RegisterBehaviour("skins/skin_shop", [](Node& window) { BuildSkinShopPanel(window); });
    WindowsManager::Register<NewThemeIntroPopup>("skins/theme_intro");

    RewardWindowLinks& rewards = RewardWindowLinks::Of();
    // The manager is looked up at each call instead of being captured, so no pointer outlives it.
    // Without one the price is empty and the purchase reports failure.
    rewards.skinPrice = [](BrennicRewardType kind, int id) {
        SkinManager* skins = SkinManager::instace();
        return skins ? std::to_string(skins->GetPrice(kind, id)) : std::string();
    };
    rewards.buySkin = [](BrennicRewardType kind, int id) {
        SkinManager* skins = SkinManager::instace();
        return skins && skins->Buy(kind, id);
    };
    SettingsLinks& settings = SettingsLinks::Of(world);
    // Looked up at each call as well; without a manager the season reads as 0 and a requested
    // change does nothing.
    settings.remoteTheme = [] { return ThemeManager::Instance() ? ThemeManager::Instance()->RemoteTheme() : 0; };
    settings.changeTheme = [](int theme) {
        if (ThemeManager* manager = ThemeManager::Instance()) manager->HandleChangeTheme(theme);
    };
    // The entrance chain's event step: the season's intro comes before any event's. The event scheduler,
    // once it is built, takes this step over and asks the theme first itself.
    EntranceLinks& entrance = EntranceLinks::Of(world);
    // A step that is already set is kept.
    if (!entrance.setupIntroEvent) entrance.setupIntroEvent = OfferSeasonIntro;
    // Lets a new season take effect in the running game when the remote values are reloaded.
    ReloadHooks().Connect(RemoteReloadStep::Theme, [] {
        if (ThemeManager* manager = ThemeManager::Instance()) manager->LoadRemote();
    });
    LevelLinks::Of(world).themeStartPanel = ThemeStartPanel;
}

void SkinHooks::ThemeStartPanel(Image* panel1, Image* panel2, Text* title) {
    ThemeManager* themes = ThemeManager::Instance();
    if (!themes) return;
    // One block covers both pictures and the font, so a picture that fails also skips what follows
    // it, the title's font included.
    try {
        if (!themes->IsOrgTheme()) {
            if (const std::string* sprite = themes->GetElementInTheme(ElementTheme::StartPanel1); sprite && panel1)
                panel1->SetSprite(*sprite);
            if (const std::string* sprite = themes->GetElementInTheme(ElementTheme::StartPanel2); sprite && panel2) {
                panel2->SetSprite(*sprite);
                panel2->SetNativeSize();
            }
        }
        // Outside the default-theme check, since the default theme may name a font too.
        if (const std::string* font = themes->GetFontTheme(TextTheme::StartTxt); font && title) title->font = *font;
    } catch (const std::exception& e) {
        kLog.Error("the start banner keeps its own look: {}", e.what());
    }
}

void SkinHooks::DressHome(Node& screen) {
    // Found by the picture the layout gives it, so this has to run before a skin replaces that
    // picture.
    if (Image* background = FindImage(screen, "home/background")) {
        auto& applier = background->GetNode().Add<LoadBackground>();
        applier.skinType = SkinType::Background;
    }
    if (Node* play = screen.FindById("play")) {
        // The border becomes a child of the Play button. Its component hides it in themes that
        // name no border.
        Node& border = Layouts::Instantiate("skins/play_border", *play);
        border.Add<LoadThemeElement>().elementType = ElementTheme::PlayBtnBorder;
    }
    if (Node* skinButton = screen.FindById("skin")) {
        Node& badge = Layouts::Instantiate("skins/skin_badge", *skinButton);
        // SkinNoti is given the inner "skin-noti" node, while the component itself sits on the
        // badge around it.
        badge.Add<SkinNoti>().noti = Ref<Node>(&badge.Require("skin-noti"));
    }
    if (Node* home = screen.FindById("home")) {
        Node& effects = Layouts::Instantiate("skins/theme_effects", *home);
        // Places the effects right after Home's first child in sibling order.
        effects.SetSiblingIndex(1);
        auto& handle = effects.Add<ThemeEffectHandle>();
        // The order of the layout's children decides the theme: child 0 belongs to theme 0, child
        // 1 to theme 1. Moving a child in the layout changes which theme shows it.
        for (const auto& child : effects.Children()) handle.themeEfx.push_back(child.get());
        // Called by hand because the list is filled after the component was added; a refresh
        // before this point would have found it empty.
        handle.LoadEffect();
    }
}

void SkinHooks::DressLoading(Node& screen) {
    // Fields whose node is not found stay null, and the handler tests each one before using it.
    auto& handler = screen.Add<ThemeComponentHandler>();
    handler.bg = FindImage(screen, "loading/background");
    if (Node* logo = screen.FindById("logo")) {
        handler.tittle = logo->Get<Image>();
        // The title's seasonal rig plays around the logo and lands with it; it has no data, and so shows
        // nothing, until a theme with a title animation gives it one.
        Node& title = logo->AddChild("title-anim");
        // Both anchors at one half tie the rig to the middle of the logo.
        title.anchorMin = title.anchorMax = {0.5f, 0.5f};
        handler.anim = &title.Add<Rig>();
        title.Add<RigGraphic>().raycastTarget = false;
    }
}

void SkinHooks::DressLevel(Node& screen) {
    if (Node* table = screen.FindById("table")) table->Add<LoadBackground>().skinType = SkinType::Background;
    // The Board kind does not listen for skin changes, so the wood is refreshed only when its node
    // becomes active.
    if (BoardSprite* panel = FindBoardSprite(screen, "board/board"))
        panel->GetNode().Add<LoadBackground>().skinType = SkinType::Board;
    std::vector<Level*> levels;
    screen.GetInChildren(levels, true);
    auto& skins = DataPlayer::GetModule<PlayerSkinsData>();
    for (Level* level : levels) {
        // The ids are copied into each level found now; a skin chosen later does not reach these
        // levels from here.
        level->screwSkin = skins.GetIDSkinIsUsing(SkinType::Screw);
        level->boardSkin = skins.GetIDSkinIsUsing(SkinType::Board);
    }
}

}  // namespace cv
