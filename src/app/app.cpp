#include "app/app.h"
#include "app/side_boards.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_links.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/scene/black_screen.h"
#include "core/scene/custom_scene_manager.h"
#include "core/scene/empty_scene.h"
#include "core/scene/loading_handle.h"
#include "core/scene/scene_name.h"
#include "core/scene/scene_transition.h"
#include "core/scene/scene_ui_base.h"
#include "core/scene/screen_fit.h"
#include "core/sound/audio_manager.h"
#include "core/widgets/reward_icons.h"
#include "core/widgets/widget_clock.h"
#include "core/windows/message_popup.h"
#include "core/windows/panel.h"
#include "core/windows/placement.h"
#include "core/windows/windows_manager.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_device.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "events/banners/banner_win_manager.h"
#include "events/bolt_rush/bolt_rush_btn.h"
#include "events/bolt_rush/bolt_rush_manager.h"
#include "events/bolt_rush/bolt_rush_popup.h"
#include "events/framework/event_links.h"
#include "events/golden_cup/golden_cup_manager.h"
// The party.
#include "events/party/party_place.h"
// The daily challenge.
#include "quests/daily_challenge/daily_challenge_place.h"
// Zerevu Devi.
#include "events/mystic_brew/mystic_brew_place.h"
// Zerevu Devi's home button and window.
#include "events/mystic_brew/mystic_brew_btn.h"
#include "events/mystic_brew/mystic_brew_popup.h"
#include "events/race/btn_race_home.h"
#include "events/race/intro_race_panel.h"
#include "events/race/race_btn.h"
#include "events/race/race_manger.h"
#include "events/race/race_panel.h"
#include "events/race/sky_race_banner_handler.h"
#include "events/scheduler/progress_event_manager.h"
#include "events/sky_rise/sky_rise_place.h"
// Treasure Hunt.
#include "events/treasure_hunt/treasure_hunt_place.h"
#include "events/ui/event_slots.h"
#include "gameplay/authoring/level_builder.h"
#include "gameplay/boosters/tutorial_booster_popup.h"
#include "gameplay/boosters/tutorial_booster_popup_ver1.h"
#include "gameplay/flow/debug_console.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/flow/gameplay_scene.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/results/congrats_panel.h"
#include "gameplay/results/giveup_popup.h"
#include "gameplay/results/lose_popup.h"
#include "gameplay/results/result_links.h"
#include "gameplay/results/win_popup.h"
#include "home/entrance/entrance_links.h"
#include "home/entrance/show_pop_up_handle.h"
#include "home/entrance/win_progress_listener.h"
#include "home/game_completed_all_level_popup.h"
#include "home/gifts/daily_reward_manager.h"
#include "home/gifts/my_timer_t.h"
#include "home/home_links.h"
#include "home/home_scene.h"
#include "home/home_ui_handle.h"
#include "home/lives/live_group_display.h"
#include "home/lives/live_offer_popup.h"
#include "home/lives/more_lives_popup.h"
#include "home/piggy/reward_cheats.h"
#include "home/settings/settings_gameplay_popup.h"
#include "home/settings/settings_links.h"
#include "home/spin/spin_controller.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "quests/daily/daily_quest_place.h"
#include "rewards/currency_manager.h"
#include "rewards/milestones/level_progress_manger.h"
#include "rewards/reward_effect_manager.h"
#include "rewards/reward_remote_manager.h"
#include "rewards/reward_ui.h"
#include "rewards/reward_window_links.h"
#include "rewards/sprite_holder.h"
#include "services/ads/admob_manager.h"
#include "services/ads/house_ads.h"
#include "services/ads/iron_souce_manager.h"
#include "services/ads/master_ads_controller.h"
#include "services/consent/ad_break_panel.h"
#include "services/consent/banner_panel.h"
#include "services/consent/gdpr_handler.h"
#include "services/consent/house_consent.h"
#include "services/consent/no_ads.h"
#include "services/fire_base_manager.h"
#include "services/native/audio_ad_manager.h"
#include "services/native/house_audio_icon.h"
#include "services/native/house_native_ad.h"
#include "services/native/native_ad_object.h"
#include "services/notify/facebook_manager.h"
#include "services/notify/game_review_controller.h"
#include "services/notify/house_review.h"
#include "services/notify/local_notification_manager.h"
#include "services/notify/local_social.h"
#include "services/notify/notification_data.h"
#include "services/outside_sheets.h"
#include "services/root/master_control.h"
#include "services/service_links.h"
#include "services/store/purchase_links.h"
#include "services/store/sandbox_store.h"
#include "shop/leaderboard/leader_board_btn.h"
#include "shop/leaderboard/leader_board_pop_up.h"
#include "shop/leaderboard/leaderboard_links.h"
#include "shop/offers/offer_shop_pack.h"
#include "shop/profile/edit_profile.h"
#include "shop/profile/profile_btn.h"
#include "shop/profile/profile_manager.h"
#include "shop/profile/profile_popup.h"
#include "shop/profile/user_data.h"
#include "shop/screens/shop_windows.h"
#include "shop/store/bundle_attach.h"
#include "shop/store/game_purchasing_manager.h"
#include "shop/store/purchasing_completed_popup.h"
#include "shop/themes/skin_hooks.h"
#include "shop/themes/theme_manager.h"

// Revez Ovede and the home win-streak widget.
#include "events/quest_pin/quest_pin_place.h"
#include "events/win_streak/win_streak_panel.h"

// The season pass.
#include "quests/master_pass/master_pass_place.h"

#ifndef CINDERVALE_VERSION
#define CINDERVALE_VERSION "0.0.0"
#endif
#ifndef CINDERVALE_SOURCE_DATA
#define CINDERVALE_SOURCE_DATA "data"
#endif

namespace cv {

namespace {
constexpr LogTag kLog{"app"};
// A frame whose own work took less than this has room for glyphs rasterised ahead, this long at most.
constexpr auto kQuietFrame = std::chrono::milliseconds(6);
constexpr double kGlyphWarmMs = 0.6;

// The data folder beside the program when installed, else the source tree's.
std::filesystem::path DataFolder(const std::string& setting) {
    if (!setting.empty()) return setting;
    std::string assets = AssetStore::Locate();
    if (!assets.empty()) {
        auto installed = std::filesystem::path(assets).parent_path() / "data";
        if (std::filesystem::exists(installed / "layouts")) return installed;
    }
    return CINDERVALE_SOURCE_DATA;
}

// The live events: their managers (each publishes itself as it is made), then the weekly scheduler,
// which finds them by id; and what the lower floors left open for them.
void PlaceEvents(Node& root) {
    Node& events = root.AddChild("events");
    auto& boltRush = events.AddChild("BoltRushManager").Add<BoltRushManager>();
    auto& goldenCup = events.AddChild("GoldenCupManager").Add<GoldenCupManager>();
    events.AddChild("RaceManger").Add<RaceManger>();
    events.AddChild("ProgressEventManager").Add<ProgressEventManager>();
    // Treasure Hunt: its manager, its window over the level's end and the result screens' links.
    PlaceTreasureHunt(events);
    // Each event's home layouts (button, icon, windows) take their root component by layout name:
    // EventSlots::Current().Register<Component>("events/<event>/button"), one line for each.
    // The race's home button, home icon, intro and window.
    EventSlots::Current().Register<RaceBtn>(RaceBtn::kLayout);
    EventSlots::Current().Register<BtnRaceHome>(BtnRaceHome::kLayout);
    EventSlots::Current().Register<IntroRacePanel>(IntroRacePanel::kLayout);
    EventSlots::Current().Register<RacePanel>(RacePanel::kLayout);

    // The player's row in the events' rankings is the profile's.
    EventLinks& links = EventLinks::Current();
    links.player = [] {
        LB_UserInfo info = UserData::Info();
        ProfileManager* profile = ProfileManager::Instance();
        int flag = profile ? profile->GetIndexOfCountry(info.country) : -1;
        return EventPlayerInfo{info.name, info.extra.ava, info.frame, flag};
    };
    links.totalAva = [] { return ProfileManager::Instance() ? ProfileManager::Instance()->TotalAva() : 1; };
    links.totalFrame = [] { return ProfileManager::Instance() ? ProfileManager::Instance()->TotalFrame() : 1; };
    links.totalFlag = [] { return ProfileManager::Instance() ? ProfileManager::Instance()->TotalFlag() : 1; };

    // A won level feeds Dive Zozi first, then Zarezo Rov; the race hears the win itself.
    ResultLinks& results = ResultLinks::Current();
    results.listeners.push_back(&boltRush);
    results.listeners.push_back(&goldenCup);
    // Dive Zozi's button and window on Home, its window over the level screen, and the result's banners.
    EventSlots::Current().Register<BoltRushBtn>(BoltRushBtn::kLayout);
    EventSlots::Current().Register<BoltRushPopup>(BoltRushPopup::kLayout);
    WindowsManager::Register<BoltRushPopup>(std::string(BoltRushPopup::kLayout));
    results.placeBanners = [](Node& area) { BannerWinManager::Place(area); };
    BannerWinManager::RegisterBanner(std::string(SkyRaceBannerHandler::kLayout),
                                     [](Node& made) { SkyRaceBannerHandler::Attach(made); });

    // The party: its manager, and its place after the competitions on a won level.
    PlaceParty(events);

    // The entrance chain's event step and the progress fly-in ask the events.
    auto inEvent = [](LiveEventManager* manager) { return manager && manager->EventState() == EventState::InEvent; };
    EntranceLinks& entrance = EntranceLinks::Current();
    entrance.goldenCupInEvent = [inEvent] { return inEvent(GoldenCupManager::instance()); };
    entrance.boltRushInEvent = [inEvent] { return inEvent(BoltRushManager::instance()); };
    entrance.boltRushScore = [] {
        return BoltRushManager::instance() ? BoltRushManager::instance()->PlayerStage() : 0;
    };
    entrance.raceInEvent = [inEvent] { return inEvent(RaceManger::instace()); };
    entrance.raceStarted = [] { return RaceManger::instace() && RaceManger::instace()->IsStartRace(); };
    entrance.setupIntroEvent = [] {
        if (ProgressEventManager* scheduler = ProgressEventManager::instance()) scheduler->SetupIntroEvent();
    };

    // The scheduler's first home intro is the Christmas theme's, once per device.
    SchedulerLinks& scheduler = SchedulerLinks::Of(World::Current());
    scheduler.newThemeIntroDue = [] {
        ThemeManager* themes = ThemeManager::Instance();
        if (!themes) return false;
        // Asked whatever the season, so that the end of one clears the mark of the last.
        bool fresh = themes->IsIntroNewTheme();
        return themes->RemoteTheme() == 2 && fresh;
    };
    scheduler.showNewThemeIntro = [] {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::NewThemeIntro,
                                    Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowThemeIntro); }));
    };
    scheduler.blockHomeInput = [](bool block) {
        if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetTouchBlocker(block);
    };

    // Ror Izev and the win streak: their managers, the result screen's first listener and the home links.
    PlaceSkyRise(events);
    // Revez Ovede: its manager, the level's pins and the scheduler's renewal of its period.
    PlaceQuestPin(events);
    // Zerevu Devi: its manager, the last result listener, and the entrance's question.
    PlaceMysticBrew(events);

    // Zerevu Devi's home button and window.
    EventSlots::Current().Register<MysticBrewBtn>(MysticBrewBtn::kLayout);
    EventSlots::Current().Register<MysticBrewPopup>(MysticBrewPopup::kLayout);
}

}  // namespace

std::string App::Version() {
    return CINDERVALE_VERSION;
}

App::App(AppOptions options) : options_(std::move(options)) {
    PlatformOptions platformOptions;
    if (!options_.home.empty()) platformOptions.home = options_.home;
    platformOptions.handleSignals = options_.handleSignals;
    platformOptions.seed = options_.seed;
    if (options_.simulatedTime) {
        auto start = ParseLocalTime(options_.now);
        if (!start) throw std::invalid_argument("--now takes a local time such as 2026-03-02T10:00:00");
        auto clock = std::make_unique<SimulatedClock>(*start, Zone(options_.zone));
        simulatedClock_ = clock.get();
        platformOptions.clock = std::move(clock);
    }
    platform_ = std::make_unique<Platform>(std::move(platformOptions));
    if (options_.onSaveOpened) options_.onSaveOpened(platform_->preferences);
    kLog.Info("Cindervale {} starting", Version());

    world_ = std::make_unique<World>();
    // The game's lasting state reaches this run's store and clock through the world.
    Device& device = Device::Of(*world_);
    device.preferences = &platform_->preferences;
    device.clock = platform_->clock.get();
    // The count-down labels read the same clock as the game, so that a driven run's time moves them too.
    SetWidgetsClock(device.clock);
    device.random = &platform_->random;
    // The given locale, else the desktop's as the C library reads it: the first of these that is set.
    device.locale = options_.locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); device.locale.empty() && value && *value) device.locale = value;
    device.logEvent = [](std::string_view name) {
        if (FireBaseManager* analytics = FireBaseManager::Instance()) analytics->LogEvent(std::string(name));
    };
    world_->onUncaught = [](const std::exception_ptr& error, std::string_view where) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            kLog.Error("uncaught in {}: {}", where, e.what());
        } catch (...) {
            kLog.Error("uncaught in {}", where);
        }
    };

    Window::Options windowOptions;
    windowOptions.width = options_.width;
    windowOptions.height = options_.height;
    windowOptions.offscreen = options_.offscreen;
    try {
        window_ = std::make_unique<Window>(windowOptions);
    } catch (const NoDisplay& e) {
        kLog.Error("{}", e.what());
        throw;
    }

    assets_ = std::make_unique<AssetStore>(AssetStore::Locate(platform_->settings.GetString("assets")));
    assets_->Attach(*world_);
    try {
        assets_->LoadAtlas();
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
    if (!window_->Offscreen() && !window_->SetIcon((std::filesystem::path(assets_->Folder()) / "icon.png").string()))
        kLog.Warn("no window icon in {}", assets_->Folder());
    renderer_ = std::make_unique<Renderer>(*window_, assets_->textures);
    try {
        if (!assets_->Folder().empty())
            renderer_->Pages().ReadGroups((std::filesystem::path(assets_->Folder()) / "atlas.json").string());
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }

    Layouts::SetDataRoot(DataFolder(platform_->settings.GetString("data")));
    kLog.Info("art from {}, data from {}", assets_->Folder(), Layouts::DataRoot().string());
    if (!options_.mode.empty()) {
        if (std::string why = CheckSideBoard(options_.mode, options_.level); !why.empty())
            throw std::runtime_error(why);
    }
    ConnectServices(*platform_, DataFolder(platform_->settings.GetString("data")));
    Layouts::SetSpriteLookup([store = assets_.get()](std::string_view name) { return store->TrySprite(name); });
    RigLibrary::Of(*world_).SetFolder(Layouts::DataRoot());
    RigGraphic::SetDefaultLookup(*world_,
                                 [store = assets_.get()](std::string_view name) { return store->TrySprite(name); });

    world_->Root().pivot = {0, 0};
    world_->Root().size = window_->CanvasSize();
    events_ = std::make_unique<EventSystem>(world_->Root());
    scenes_ = &EmptyScene::Load(*world_);
    WindowsManager::Register<MessagePopup>("windows/message");
    WindowsManager::Register<CongratsPanel>("windows/congrats");
    WindowsManager::RegisterBehaviour("windows/result", [](Node& window) {
        window.Add<WinPopup>();
        if (Node* lives = window.FindById("lives")) lives->Add<LiveGroupDisplay>();
        // The result screen's native ad slot, with the house view behind it.
        if (Node* slot = window.FindById("native-ad")) {
            slot->Add<HouseNativeAd>();
            slot->Add<NativeAdObject>();
        }
    });
    WindowsManager::RegisterBehaviour("windows/lose", [](Node& window) {
        window.Add<LosePopup>();
        BundleAttach::Strip(window, true);
    });
    WindowsManager::Register<GiveupPopup>("windows/giveup");
    WindowsManager::Register<TutorialBoosterPopup>("windows/tutorial_booster");
    WindowsManager::Register<TutorialBoosterPopupVer1>("windows/tutorial_booster_v1");
    WindowsManager::Register<GameCompletedAllLevelPopup>("windows/game_completed");
    HomeLinks::Of(*world_).touching = [events = events_.get()] { return events->Pressing(); };
    RewardWindowLinks::Of().homeState = []() -> std::optional<int> {
        HomeUIHandle* home = HomeUIHandle::Instance();
        if (!home) return std::nullopt;
        return static_cast<int>(home->homeState());
    };
    RegisterHomeWindows();
    WindowsManager::Register<RewardUI>("rewards/reward_window");
    RegisterScenes();

    // Over every scene: what the game must tell the player whatever it is showing.
    overlay_ = &world_->Root().AddChild("overlay");
    overlay_->anchorMin = {0, 0};
    overlay_->anchorMax = {1, 1};
    overlay_->overrideSorting = true;
    overlay_->sortingOrder = 1000;
    overlay_->Add<Raycaster>();
    if (options_.testBuild) RewardCheats::Build(DebugConsole::Build(*overlay_).GetNode(), *overlay_);

    // With no sound device the game runs silent; the device says so once in the log.
    audio_ = std::make_unique<AudioDevice>();
    if (!assets_->Folder().empty()) audio_->SetAssetFolder(assets_->Folder());
    SetRunningAudioDevice(audio_.get());

    // The boot scene brings the main scene, which opens the loading screen (or, when looking at one
    // screen on its own, nothing more).
    scenes_->LoadAsync(SceneAddress("Boot"), true);
    if (!options_.screen.empty()) ShowScreen(options_.screen);
}

void App::RegisterHomeWindows() {
    SettingsLinks::Of(*world_).version = Version();
    WindowsManager::Register<SettingsPopup>("settings/settings");
    WindowsManager::RegisterBehaviour("settings/pause", [](Node& window) {
        window.Add<SettingsGameplayPopup>();
        // The pause window's native ad slot, with the house view behind it.
        if (Node* slot = window.FindById("native-ad")) {
            slot->Add<HouseNativeAd>();
            slot->Add<NativeAdObject>();
        }
    });
    WindowsManager::Register<LiveOfferPopup>("lives/live_offer");
    WindowsManager::RegisterBehaviour("lives/more_lives", [](Node& window) {
        window.Add<MoreLivesPopup>();
        BundleAttach::Strip(window, false);
    });
    WindowsManager::Register<PurchasingCompletedPopup>("store/purchasing_completed");
    WindowsManager::Register<ProfilePopUp>("profile/profile");
    WindowsManager::Register<EditProfile>("profile/edit_profile");
    ShopWindows::Register();
    WindowsManager::Register<LeaderBoardPopUp>("leaderboard/leaderboard");
}

void App::RegisterScenes() {
    scenes_->Register(SceneAddress("Boot"),
                      [](Node& root) { root.AddChild("boot").Add<EmptyScene>().scene = SceneAddress("Main"); });
    scenes_->Register(SceneAddress("Main"), [this](Node& root) { BuildMainScene(root); });
    scenes_->Register(SceneAddress(SceneName::Loading), [](Node& root) {
        Node& canvas = ContentCanvas(root);
        Node& screen = Layouts::Instantiate("scenes/loading", canvas);
        screen.Add<LoadingHandle>();
        SkinHooks::DressLoading(screen);
    });
    // The level scene: the board, and the HUD over it, connected to the level flow before the stage loads.
    scenes_->Register(SceneAddress(SceneName::Gameplay), [this](Node& root) {
        Node& screen = BuildGameplayScene(ContentCanvas(root));
        // Revez Ovede's pins rise from the collected screws.
        PlaceQuestPinInLevel(screen);
        SkinHooks::DressLevel(screen);
        if (Node* buyBooster = screen.FindByName("buy-booster-popup")) BundleAttach::BoosterList(*buyBooster);
        if (options_.layout > 0) AddTestRun(screen);
    });
    // The home screen: the level path, Play and the feature buttons.
    scenes_->Register(SceneAddress(SceneName::Home), [](Node& root) {
        Node& home = BuildHomeScene(ContentCanvas(root));
        ProfileBtn::Attach(home);
        SkinHooks::DressHome(home);
        ShopWindows::PlaceInHome(home);
        home.Require("btn-leaderboard").Add<LeaderBoardBtn>();
        // The live events' buttons and windows, each from its own layout.
        EventSlots::Current().Fill(home);
        // The daily quests' panel and button, and their tab on the daily gift.
        PlaceDailyQuestsInHome(home);
        // The season pass's button, window and offer.
        PlaceMasterPassInHome(home);
        // The win-streak widget stands hidden over Home; nothing in the game enters it yet.
        WinStreakPanel::Place(home);
        // The daily challenge's button.
        PlaceDailyChallengeInHome(home);
    });
    scenes_->Register("Viewer", [this](Node& root) { BuildViewer(root); });
    // A side board on its own, over the main scene's windows and sound; its loss's leave ends the run.
    scenes_->Register("Mode", [this](Node& root) {
        const SideBoard* board = FindSideBoard(options_.mode);
        if (!board) return Fail(CheckSideBoard(options_.mode, options_.level));
        ResultLinks::Current().sideBoardLeave = [this] { Quit(); };
        std::string error;
        if (!board->build(ContentCanvas(root), options_.level, error)) Fail(error);
    });
}

Node& App::ContentCanvas(Node& root) {
    // Every content scene draws on one canvas that fits the design to the screen and whose touch
    // receiver the windows switch off while they are being made.
    Node& canvas = root.AddChild("canvas");
    canvas.Add<CanvasScaler>();
    canvas.Add<CanvasAutoScaler>();
    canvas.Add<CheckMobile>();
    canvas.Add<SceneUIBase>();
    return canvas;
}

void App::AddTestRun(Node& screen) {
    // The level maker's test run: the stage loader stays idle and the tool's component has it load
    // the chosen layout when the scene starts.
    std::vector<LevelManager*> levels;
    screen.GetInChildren(levels, true);
    if (levels.empty()) return;
    levels.front()->isTestScene = true;
    auto& builder = screen.AddChild("LevelBuilder").Add<LevelBuilder>();
    builder.levelIndex = options_.layout;
    builder.resourceSaveFolderName =
        options_.layoutFolder.empty() ? Layouts::DataRoot() / "levels" : options_.layoutFolder;
}

void App::BuildMainScene(Node& root) {
    // What lives for the whole run: the game state, the scene flow and its black, the windows and their
    // two layers, the panels and the sound.
    // The game state asks the season pass for the life cap as it is made.
    ConnectMasterPassLinks();
    root.AddChild("game").Add<GameManager>();
    auto& windows = root.Add<WindowsManager>();
    for (int layer = 0; layer < 2; ++layer) {
        Node& parent = root.AddChild(layer == 0 ? "windows" : "windows-upper");
        parent.anchorMin = {0, 0};
        parent.anchorMax = {1, 1};
        parent.overrideSorting = true;
        parent.sortingOrder = 100 + 100 * layer;
        parent.Add<Raycaster>();
        windows.parents[layer] = &parent;
    }
    Node& panels = root.AddChild("panels");
    panels.anchorMin = {0, 0};
    panels.anchorMax = {1, 1};
    panels.overrideSorting = true;
    panels.sortingOrder = 100;
    panels.Add<Raycaster>();
    panels.Add<PanelManager>();
    root.Add<AudioManager>();
    // The currency table with the counters' groups, and the fly effect's layer over every window.
    root.Add<CurrencyManager>();
    Layouts::Instantiate("rewards/fly_effect", root).Add<RewardEffectManager>();

    // The services root: its children first, since it finds them when it is made.
    Node& services = root.AddChild("MasterControl");
    Node& ads = services.AddChild("MasterAdsController");
    ads.Add<MasterAdsController>();
    // The mediation chain, in priority order: the app-open and collapsible-banner network, then the
    // interstitial and rewarded one.
    ads.AddChild("AdmobManager").Add<AdmobManager>();
    ads.AddChild("IronSouceManager").Add<IronSouceManager>();
    services.AddChild("FireBaseManager").Add<FireBaseManager>();
    Node& audioAds = services.AddChild("AudioAdManager");
    audioAds.Add<HouseAudioIcon>();
    AudioAdManager& audioAdManager = audioAds.Add<AudioAdManager>();
    services.Add<MasterControl>(options_.testBuild ? MasterControlState::Unlock : MasterControlState::AdsProduction);
    BuildAdScreens(root, audioAdManager);
    ConnectGameAndAds();
    BuildStore(root);
    // The reward windows' ribbons, and the reward tables chosen by the remote value (after the remote
    // service, which gives the choice).
    root.AddChild("SpriteHolder").Add<SpriteHolder>();
    root.AddChild("RewardRemoteManager").Add<RewardRemoteManager>();
    // The icon of every reward kind, which reward boxes and chests draw.
    try {
        root.AddChild("ManageSpriteGift").Add<ManageSpriteGift>().LoadTable(ManageSpriteGift::DefaultTable());
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
    root.AddChild("LevelProgressManger").Add<LevelProgressManger>();
    // The skins and the seasonal themes, after the sound manager, whose home music the theme chooses.
    SkinHooks::InstallMain(root);
    SpinController::Place(root);
    // The player's profile: its catalogue, and the record it loads; a won level raises its score.
    ProfileManager::Place(root);
    FlowLinks::Current().updateFinishLevel = [] {
        if (ProfileManager* profile = ProfileManager::Instance()) profile->UpdateFinishLevel();
    };
    // The leaderboard publishes the profile's record and draws its pictures.
    LeaderboardLinks& leaderboard = LeaderboardLinks::Current();
    leaderboard.player = [] {
        LB_UserInfo info = UserData::Info();
        info.score = UserData::SCORE();
        return std::optional<LeaderboardRow>(std::move(info));
    };
    leaderboard.saveUserInfo = [] { UserData::SaveUserInfo(); };
    auto spriteName = [](const SpriteFrame* sprite) { return sprite ? sprite->name : std::string(); };
    leaderboard.avatarSprite = [spriteName](int id) {
        ProfileManager* profile = ProfileManager::Instance();
        return spriteName(profile ? profile->GetAvaAt(id) : nullptr);
    };
    leaderboard.flagSprite = [spriteName](const std::string& country) {
        ProfileManager* profile = ProfileManager::Instance();
        return spriteName(profile ? profile->GetFlag(country) : nullptr);
    };
    leaderboard.frameSprite = [spriteName](int id) {
        ProfileManager* profile = ProfileManager::Instance();
        return spriteName(profile ? profile->GetFrame(id) : nullptr);
    };
    // What opens over the home screen at each visit; a won level lets the visit start with its fly-in.
    ShowPopUpHandle& entrance = ShowPopUpHandle::Build(root);
    ResultLinks::Current().listeners.push_back(&entrance.GetNode().Add<WinProgressListener>());
    EntranceLinks& entranceLinks = EntranceLinks::Current();
    entranceLinks.spinTickets = [] { return SpinController::Instance() ? SpinController::Instance()->GetTicket() : 0; };
    entranceLinks.spinStackLevel = [] {
        return SpinController::Instance() ? SpinController::Instance()->StackLevel() : 0;
    };
    entranceLinks.dailyGiftUnlocked = [] {
        return DailyRewardManager::Instance() && DailyRewardManager::Instance()->IsUnlockDailyGift();
    };
    entranceLinks.dailyGiftWaiting = [] {
        return DailyRewardManager::Instance() && DailyRewardManager::Instance()->HasUnclaimGift();
    };
    // The day's online time, counted across scene changes.
    MyTimerT::Place(root);
    PlaceEvents(root);
    // The daily quests: their counter of play, the day's quests and the toast, after the scheduler.
    PlaceDailyQuests(root);
    // The season pass: its manager, its place among the result's listeners, the store's pass product.
    PlaceMasterPass(root);
    // The daily challenge: its records, and the level flow, result screen and scheduler links.
    PlaceDailyChallenge(root);

    Node& transitions = Layouts::Instantiate("system/transitions", root);
    transitions.Add<Raycaster>();
    transitions.Add<SceneTransition>();
    transitions.Add<TransitionPanel>();
    Layouts::Instantiate("system/black_screen", root).Add<BlackScreen>();

    auto& flow = root.AddChild("scene-flow").Add<CustomSceneManager>();
    if (!options_.screen.empty()) flow.firstScene = SceneName::None;
    if (options_.layout > 0) flow.firstScene = SceneName::Gameplay;
    // A side board takes the content scenes' place, loaded after the main scene so that it lies over it.
    if (!options_.mode.empty()) {
        flow.firstScene = SceneName::None;
        scenes_->LoadAsync("Mode", true);
    }
    flow.onFatal = [this](const std::string& why) { Fail(why); };
    // While the old scene fades out, the new one's pages decode on a worker, rather than on its first frame
    // behind the black. The art names each scene's pages after it (art/pages.txt). A run that draws no
    // frames would decode them for nothing.
    if (options_.drawEveryFrame) {
        flow.onChangeBegins = [this](SceneName next) {
            if (next == SceneName::Home) renderer_->Pages().Prefetch("home");
            // A level draws its kit, icons and windows from Home's page too.
            if (next == SceneName::Gameplay) {
                renderer_->Pages().Prefetch("gameplay");
                renderer_->Pages().Prefetch("home");
            }
        };
    }
}

Node& App::ScreenLayer(Node& parent, const std::string& layout, int sortingOrder) {
    Node& layer = layout.empty() ? parent.AddChild("layer") : Layouts::Instantiate(layout, parent);
    layer.anchorMin = {0, 0};
    layer.anchorMax = {1, 1};
    layer.overrideSorting = true;
    layer.sortingOrder = sortingOrder;
    layer.Add<Raycaster>();
    return layer;
}

void App::BuildAdScreens(Node& root, AudioAdManager& audioAdManager) {
    // The banner's frame under the level's buttons; the audio icon's place over the level, under the windows.
    ScreenLayer(root, "ads_ui/banner", -1).Add<BannerPanel>();
    Node& audioPlace = ScreenLayer(root, "ads_ui/audio_icon_place", 96);
    audioAdManager.canvas = &audioPlace;
    audioAdManager.rect = &audioPlace.Require("audio-icon-place");
    // Over every screen: the ad break, then the platform's own sheets, the consent form and the review.
    ScreenLayer(root, "ads_ui/ad_break", 900).Add<ADBreakPanel>();
    // A run that only looks at one screen asks for no consent, and so starts no ad.
    if (options_.screen.empty()) {
        Node& consent = ScreenLayer(root, "", 950);
        consent.name = "GDPRHandler";
        consent.Add<HouseConsent>();
        consent.Add<GDPRHandler>();
    }
    Node& review = ScreenLayer(root, "", 950);
    review.name = "GameReviewController";
    review.Add<HouseReview>();
    review.Add<GameReviewController>();

    auto& notifications = root.AddChild("LocalNotificationManager").Add<LocalNotificationManager>();
    notifications.notificationDatas = NotificationData::LoadList(Layouts::DataRoot() / "notify" / "reminders.json");
    Node& social = root.AddChild("FacebookManager");
    social.Add<LocalSocial>();
    social.Add<FacebookManager>();
}

void App::ConnectGameAndAds() {
    // The services root, as the game state and the scene flow ask for it.
    GameLinks& game = GameLinks::Current();
    game.firstLevelShowInter = []() -> std::optional<int> {
        MasterControl* root = MasterControl::Instance();
        if (!root || !root->adsController) return std::nullopt;
        return root->adsController->GetFirstLevelShowInter();
    };
    game.hideBannerAndAudioAd = [] {
        if (MasterControl* root = MasterControl::Instance()) root->HideBannerAndAudioAd();
    };
    game.showBanner = [] {
        if (MasterControl* root = MasterControl::Instance()) root->ShowBanner();
    };
    game.sheetOpen = [] { return OutsideSheets::Count() > 0; };
    game.showBannerFrame = [] {
        if (BannerPanel* frame = BannerPanel::instance()) frame->OnShow();
    };
    ResultLinks::Current().showReview = [] {
        if (GameReviewController* review = GameReviewController::Instance()) review->ShowReview();
    };
}

void App::BuildStore(Node& root) {
    // The pack catalogue and the pending grant, then the store's sheet over everything, house ads
    // included, as a platform's own sheet is: an ad break that was counting down when the player
    // pressed buy comes up behind it, not over it.
    GamePurchasingManager::Place(root);
    // The offer windows' and the shop's pack views sell through it.
    OfferShopPack::Connect(World::Current());
    Node& layer = ScreenLayer(root, "", 3100);
    layer.name = "SandboxStore";
    auto& store = layer.Add<SandboxStore>();
    store.listings = StoreListings::Load(Layouts::DataRoot() / "shop" / "products.json");
    store.onPurchased = [](const StoreProduct& product) {
        if (MasterControl* services = MasterControl::Instance()) services->OnPurchased(product);
    };
    PurchaseLinks& purchases = PurchaseLinks::Current();
    purchases.rewardIAPPack = [](const StoreProduct& product) {
        if (GamePurchasingManager* manager = GamePurchasingManager::Instance()) manager->RewardIAPPack(product);
    };
    purchases.rewardFreeSaleIAP = [] { GamePurchasingManager::RewardFreeSaleIAP(); };
    std::string token = platform_->settings.GetString("purchase_attribution_token");
    if (!token.empty()) purchases.fallbackToken = token;
    // The remove-ads button's offer comes before the home screen's next event intro.
    NoAdsLinks::Current().skipNextEventIntro = [] { HomeUIHandle::canShowEventPopup() = false; };
    NoAdsLinks::Current().showPurchasingCompleted = [] {
        GamePurchasingManager* manager = GamePurchasingManager::Instance();
        if (!manager || manager->shopDataSO.shopDatas.empty()) return;
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowPurchasingCompleted, manager->shopDataSO.shopDatas.front());
    };
}

void App::Fail(const std::string& why) {
    kLog.Error("the game cannot go on: {}", why);
    failure_ = why;
    Quit();
}

void App::ShowScreen(const std::string& layout) {
    options_.screen = layout;
    // The screen stands on its own: the content scene goes, and with it whatever it would open next.
    std::vector<SceneHandle> loaded = scenes_->Handles();
    for (const SceneHandle& handle : loaded)
        for (SceneName content : {SceneName::Loading, SceneName::Home, SceneName::Gameplay})
            if (handle->address == SceneAddress(content)) scenes_->UnloadAsync(handle);
    if (viewer_) scenes_->UnloadAsync(viewer_);
    viewer_ = scenes_->LoadAsync("Viewer", true);
}

App::~App() {
    // The world goes first, while everything it drew on still stands: what its components do as they go
    // (a quest row hidden mid-claim claims and shows its claimed look) still finds the assets, the
    // renderer and the audio.
    world_.reset();
}

Preferences& App::Prefs() {
    return platform_->preferences;
}

void App::BuildViewer(Node& root) {
    // A screen on its own, over the wood the game sits on. Taps on its buttons go to the log, which is
    // what the real-window check looks for.
    root.Add<Raycaster>();
    auto& backdrop = root.Add<Image>();
    backdrop.color = {0.36f, 0.21f, 0.09f, 1};
    backdrop.raycastTarget = true;
    Node& screen = Layouts::Instantiate(options_.screen, root);
    kLog.Info("showing {}", options_.screen);
    std::vector<Button*> buttons;
    screen.GetInChildren(buttons, true);
    for (Button* button : buttons) {
        std::string name = button->GetNode().id.empty() ? button->GetNode().name : "#" + button->GetNode().id;
        button->OnClick(root, [name] { kLog.Info("pressed {}", name); });
    }
}

void App::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::Minimised:
            platform_->lifeCycle.Post(LifeEvent::Pause);
            break;
        case Type::Restored:
            platform_->lifeCycle.Post(LifeEvent::Resume);
            break;
        case Type::FocusGained:
            platform_->lifeCycle.Post(LifeEvent::FocusGained);
            break;
        case Type::FocusLost:
            platform_->lifeCycle.Post(LifeEvent::FocusLost);
            break;
        case Type::CloseRequested:
            platform_->lifeCycle.Post(LifeEvent::Quit);
            break;
        case Type::Resized:
            break;
        default:
            if (DebugConsole::TakesKey(event)) break;
            events_->Feed(event);
            break;
    }
}

void App::DrainLife() {
    while (auto event = platform_->lifeCycle.Next()) {
        switch (*event) {
            case LifeEvent::Pause:
                paused_ = true;
                world_->Pause(true);
                platform_->preferences.Sync();
                break;
            case LifeEvent::Resume:
                paused_ = false;
                world_->Pause(false);
                break;
            case LifeEvent::FocusGained:
                world_->Focus(true);
                break;
            case LifeEvent::FocusLost:
                world_->Focus(false);
                break;
            case LifeEvent::Quit:
                Quit();
                return;
        }
    }
}

void App::Frame(double seconds) {
    if (!running_) return;
    auto frameStart = std::chrono::steady_clock::now();
    polled_.clear();
    window_->Poll(polled_, !window_->Offscreen());
    for (const InputEvent& event : polled_) Handle(event);
    for (const InputEvent& event : injected_) Handle(event);
    injected_.clear();
    DrainLife();
    if (!running_) return;

    if (simulatedClock_) simulatedClock_->AdvanceSeconds(seconds);
    // In the background the game gets no frames, as on a phone; its clock still runs.
    if (paused_) return;
    platform_->BeginFrame();
    world_->Root().size = window_->CanvasSize();
    assets_->pixelScale = window_->Mapping().scale;
    // A window that shows the canvas at half size or less draws every page at half size or less: the
    // pages load halved, for a quarter of their memory, and sample as finely as the screen shows them.
    assets_->textures.SetReduction(assets_->pixelScale <= 0.5f + 1e-3f ? 2 : 1);
    // The ad networks answer between frames. While an app-open ad is up the game gets no frames, as
    // behind the platform's own screen on a phone; the ad still takes its taps.
    HouseAds& houseAds = HouseAds::Current();
    houseAds.Pump(static_cast<float>(seconds));
    if (!houseAds.HoldsTheGame()) world_->Step(seconds);
    audio_->Update(static_cast<float>(seconds));
    platform_->EndFrame();
    ShowNotices();

    frame_.Build(world_->Root());
    events_->UseFrame(&frame_);
    if (options_.drawEveryFrame && !window_->Minimised()) {
        // In play a window's page decodes behind the frames; behind the black of a change and on the
        // loading screen it decodes at once, so that nothing shows without its art.
        const CustomSceneManager* scenes = CustomSceneManager::Find();
        renderer_->decodeBehind =
            scenes && !scenes->Changing() &&
            (scenes->CurrentScene() == SceneName::Home || scenes->CurrentScene() == SceneName::Gameplay);
        renderer_->BeginFrame();
        renderer_->Submit(frame_.List());
        renderer_->Present();
    }
    if (world_->time.frame % 600 == 0) assets_->CollectUnused();
    // Glyphs the screens will want soon are rasterised in what is left of a quiet frame, never in the
    // first one, so a window's counters and a label's next letters need not be made on the frame they show.
    if (world_->time.frame > 1 && std::chrono::steady_clock::now() - frameStart < kQuietFrame)
        assets_->glyphs.Warm(kGlyphWarmMs);
}

void App::Run() {
    constexpr auto kFrame = std::chrono::microseconds(16'667);
    auto last = std::chrono::steady_clock::now();
    while (running_) {
        auto now = std::chrono::steady_clock::now();
        double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        Frame(seconds);
        auto spent = std::chrono::steady_clock::now() - now;
        if (spent < kFrame - std::chrono::milliseconds(1)) std::this_thread::sleep_for(kFrame - spent);
    }
}

void App::ShowNotices() {
    // One at a time, in the order raised; the next shows when the player has read this one.
    if (notice_) return;
    auto notice = platform_->notices.Next();
    if (!notice) return;
    kLog.Warn("telling the player: {}", notice->text);
    try {
        Node& window = Layouts::Instantiate("system/notice", *overlay_);
        window.Find<Text>("message").Set(notice->text);
        window.Find<Button>("ok").OnClick(window, [this] { CloseNotice(); });
        window.Find<Button>("notice-close").OnClick(window, [this] { CloseNotice(); });
        notice_ = Ref<Node>(&window);
    } catch (const std::exception& e) {
        // Without its screen the notice still reaches the log, and the game goes on.
        kLog.Error("cannot show the notice: {}", e.what());
    }
}

void App::CloseNotice() {
    if (Node* window = notice_.TryGet()) window->Destroy();
    notice_.Reset();
}

PixelImage App::Shot() {
    frame_.Build(world_->Root());
    // A picture shows every page it draws.
    renderer_->decodeBehind = false;
    renderer_->BeginFrame();
    renderer_->Submit(frame_.List());
    return renderer_->ReadPixels();
}

void App::Quit() {
    if (!running_) return;
    world_->Quit();
    platform_->preferences.Sync();
    running_ = false;
    kLog.Info("quit");
}

}  // namespace cv
