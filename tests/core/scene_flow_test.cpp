#include <gtest/gtest.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_links.h"
#include "core/game/game_manager.h"
#include "core/prefs/key_utils.h"
#include "core/scene/black_screen.h"
#include "core/scene/custom_scene_manager.h"
#include "core/scene/empty_scene.h"
#include "core/scene/loading_handle.h"
#include "core/scene/scene_transition.h"
#include "core/scene/scene_ui_base.h"
#include "core/scene/screen_fit.h"
#include "core/util/utility_manager.h"
#include "core/windows/message_popup.h"
#include "core/windows/windows_manager.h"
#include "engine/anim/tween.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "save_fixture.h"

namespace cv {
namespace {

constexpr double kFrame = 1.0 / 60;

// Marks a content scene so a test can tell which one is up.
struct SceneMark : Component {
    std::string name;
};

// The main scene of a run with three content scenes that are only marked, and links that record what
// the flow asked of the ads.
struct SceneFlow : test::SaveRun {
    SceneLoader* loader = nullptr;
    CustomSceneManager* manager = nullptr;
    BlackScreen* black = nullptr;
    SceneTransition* transition = nullptr;
    TransitionPanel* iris = nullptr;
    std::vector<std::string> asked;
    std::set<std::string> broken;
    std::string fatal;

    SceneFlow() { Build(false); }

    // Builds the main scene in the current world; with `realLoading` the loading screen is the game's.
    void Build(bool realLoading) {
        world->time.maximumDeltaTime = 10;
        world->Root().pivot = {0, 0};
        world->Root().size = {1080, 1920};
        loader = &EmptyScene::Load(*world);
        for (const char* name : {"Loading", "Home", "Gameplay"}) {
            loader->Register(SceneAddress(name), [this, name](Node& root) {
                if (broken.contains(name)) throw std::runtime_error("damaged scene");
                root.Add<SceneMark>().name = name;
                root.Add<SceneUIBase>();
            });
        }
        GameLinks& links = GameLinks::Of(*world);
        links.hideBannerAndAudioAd = [this] { asked.push_back("hide banner"); };
        links.showBanner = [this] { asked.push_back("show banner"); };
        links.showBannerFrame = [this] { asked.push_back("banner frame"); };
        // The black and the transitions are the game's own layouts, put together as the main scene does.
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Node& main = world->Root().AddChild("main");
        main.anchorMin = {0, 0};
        main.anchorMax = {1, 1};
        Node& transitions = Layouts::Instantiate("system/transitions", main);
        transition = &transitions.Add<SceneTransition>();
        iris = &transitions.Add<TransitionPanel>();
        black = &Layouts::Instantiate("system/black_screen", main).Add<BlackScreen>();
        manager = &main.AddChild("flow").Add<CustomSceneManager>();
        manager->onFatal = [this](const std::string& why) { fatal = why; };
        if (!realLoading) return;
        loader->Register(SceneAddress("Loading"), [](Node& root) {
            Layouts::Instantiate("scenes/loading", root).Add<LoadingHandle>();
            root.Add<SceneMark>().name = "Loading";
        });
        main.AddChild("game").Add<GameManager>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(kFrame);
    }
    void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) world->Step(kFrame);
    }
    // The marked scenes that are live now.
    std::vector<std::string> Shown() {
        std::vector<SceneMark*> marks;
        world->Root().GetInChildren(marks, false);
        std::vector<std::string> names;
        for (SceneMark* mark : marks) names.push_back(mark->name);
        return names;
    }
    void Ask(SceneName name) { MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, name); }
    float Black() { return black->img->GetNode().ActiveInHierarchy() ? black->img->color.a : 0.f; }
};

using Names = std::vector<std::string>;

TEST_F(SceneFlow, TheLoadingScreenComesFirstAndTheFirstRealScreenFollowsWithoutAFade) {
    Frames(4);
    EXPECT_EQ(Shown(), Names{"Loading"});
    EXPECT_EQ(manager->CurrentScene(), SceneName::Loading);
    Ask(SceneName::Home);
    EXPECT_EQ(Black(), 0.f);
    Frames(4);
    EXPECT_EQ(Shown(), Names{"Home"});
    EXPECT_FALSE(black->isLoadingScene);
    EXPECT_EQ(Black(), 0.f);
    EXPECT_EQ(asked, Names{"hide banner"});
}

TEST_F(SceneFlow, EachObjectOfTheMainScenePublishesItselfAlone) {
    Frames(1);
    EXPECT_EQ(BlackScreen::instance(), black);
    EXPECT_EQ(SceneTransition::instance(), transition);
    EXPECT_EQ(TransitionPanel::instance(), iris);
}

TEST_F(SceneFlow, LaterChangesFadeToBlackAndBackAndTheBannerComesOnlyAfterTheFade) {
    Frames(4);
    Ask(SceneName::Home);
    Frames(4);
    asked.clear();

    Ask(SceneName::Gameplay);
    Seconds(0.35);
    EXPECT_NEAR(Black(), 0.5f, 0.05f);
    EXPECT_EQ(Shown(), Names{"Home"});
    Seconds(0.4);  // black, the old scene going and the new one coming
    Frames(3);
    EXPECT_EQ(Shown(), Names{"Gameplay"});
    EXPECT_GT(Black(), 0.8f);
    EXPECT_TRUE(asked.empty());
    Seconds(0.72);
    EXPECT_EQ(Black(), 0.f);
    EXPECT_EQ(asked, (Names{"show banner", "banner frame"}));

    // With ads switched off the level shows no banner.
    store->SetInt("AdEnabled", 0);
    Ask(SceneName::Home);
    Seconds(2);
    asked.clear();
    Ask(SceneName::Gameplay);
    Seconds(2);
    EXPECT_EQ(Shown(), Names{"Gameplay"});
    EXPECT_TRUE(asked.empty());
}

TEST_F(SceneFlow, TheBlackTakesEveryPressWhileItShowsAndNoneOtherwise) {
    EventSystem events(world->Root());
    const Vec2 middle{540, 960};
    Frames(4);
    Ask(SceneName::Home);
    EXPECT_EQ(events.Pick(middle), nullptr);  // the first change passes unseen
    Frames(4);
    Ask(SceneName::Gameplay);
    Seconds(0.1);
    EXPECT_EQ(events.Pick(middle), black->img.TryGet());
    Seconds(0.7);
    Frames(3);  // black over the change itself
    EXPECT_EQ(events.Pick(middle), black->img.TryGet());
    Seconds(0.8);
    EXPECT_EQ(events.Pick(middle), nullptr);
}

TEST_F(SceneFlow, WindowsGoWithTheSceneTheyWereOpenedInAndTheNextSceneTakesTouches) {
    Node& main = *manager->GetNode().Parent();
    auto& windows = main.AddChild("windows").Add<WindowsManager>();
    windows.parents[0] = &main.AddChild("lower");
    windows.parents[1] = &main.AddChild("upper");
    WindowsManager::Register<MessagePopup>("windows/message");
    auto open = [] {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup, Action{});
    };
    auto canvasTakesTouches = [this] {
        std::vector<SceneUIBase*> canvases;
        world->Root().GetInChildren(canvases, false);
        return canvases.size() == 1 && canvases[0]->graphicRaycaster->Enabled();
    };
    Frames(4);
    Ask(SceneName::Gameplay);
    Seconds(2);
    open();
    Frames(2);
    EXPECT_EQ(windows.MadeWindows(), 1u);
    // A second box is asked for just as the old scene starts to go: its making is cancelled, with the
    // canvas it had switched off.
    GameLinks::Of(*world).hideBannerAndAudioAd = open;
    Ask(SceneName::Home);
    Seconds(2);
    EXPECT_EQ(Shown(), Names{"Home"});
    EXPECT_EQ(windows.MadeWindows(), 0u);
    EXPECT_TRUE(windows.parents[0]->Children().empty() && windows.parents[1]->Children().empty());
    EXPECT_TRUE(canvasTakesTouches());
}

TEST_F(SceneFlow, LosingTheManagerLeavesItReachable) {
    Frames(2);
    EXPECT_EQ(CustomSceneManager::Instance(), manager);
    manager->GetNode().Destroy();
    Frames(1);
    // Its own destroy hook stands in for the singleton's, so a new one can be had.
    EXPECT_NE(CustomSceneManager::Instance(), nullptr);
}

TEST_F(SceneFlow, WhatTheOldSceneStartedStopsWhereItStandsWhenItHasGone) {
    Frames(4);
    Ask(SceneName::Home);
    Frames(4);
    Node& spinning = world->Root().AddChild("spinning");
    Tween spin = DoRotate(spinning, 360, 10);
    struct Counter {
        static Routine Count(int* ticks) {
            for (;;) {
                ++*ticks;
                co_await NextFrame();
            }
        }
    };
    int ticks = 0;
    UtilityManager::Instance()->Host(Counter::Count(&ticks));
    Ask(SceneName::Gameplay);
    Seconds(1);
    EXPECT_FALSE(spin.Active());
    float stoppedAt = spinning.rotation;
    EXPECT_GT(stoppedAt, 0.f);
    EXPECT_LT(stoppedAt, 360.f);
    int ticksAtUnload = ticks;
    Seconds(1);
    EXPECT_EQ(ticks, ticksAtUnload);
    EXPECT_EQ(spinning.rotation, stoppedAt);
}

// A level after a level draws the same pages. They must still be loaded when the new level shows: the
// change covers everything in black for several frames, and releasing what was not drawn then would
// leave the new scene to decode all its pages again on its first frame, behind the black.
TEST_F(SceneFlow, PagesTheNewSceneDrawsStayLoadedThroughTheChange) {
    AssetStore assets("");
    TextureStore& pages = assets.textures;
    TextureId board = pages.AddFile("board.png");
    TextureId home = pages.AddFile("home.png");
    auto frame = [&](std::initializer_list<TextureId> drawn) {
        world->Step(kFrame);
        pages.NextFrame();
        for (TextureId id : drawn) pages.MarkUsed(id);
    };
    Frames(4);
    Ask(SceneName::Home);
    for (int i = 0; i < 8; ++i) frame({home});
    Ask(SceneName::Gameplay);
    for (int i = 0; i < 20; ++i) frame({home});  // the fade to black, Home still under it
    // The level loads and shows behind the black; meanwhile nothing but the black is drawn.
    for (int i = 0; i < 120 && Shown() != Names{"Gameplay"}; ++i) frame({});
    ASSERT_EQ(Shown(), Names{"Gameplay"});
    EXPECT_TRUE(pages.Get(home).resident);
    for (int i = 0; i < 60 && manager->Changing(); ++i) frame({board});
    EXPECT_FALSE(manager->Changing());
    EXPECT_TRUE(pages.Get(board).resident);
    EXPECT_FALSE(pages.Get(home).resident);  // the scene that has gone gives its pages back

    // Into the next level: its board page is the same, and is never released on the way.
    Ask(SceneName::Gameplay);
    bool kept = true;
    for (int i = 0; i < 200 && (manager->Changing() || i == 0); ++i) {
        frame(Black() > 0.99f ? std::initializer_list<TextureId>{} : std::initializer_list<TextureId>{board});
        kept = kept && pages.Get(board).resident;
    }
    EXPECT_FALSE(manager->Changing());
    EXPECT_TRUE(kept);
}

TEST_F(SceneFlow, ARequestDuringAChangeWaitsUnlessItNamesTheSceneBeingEntered) {
    Frames(4);
    Ask(SceneName::Home);
    Frames(4);
    Ask(SceneName::Gameplay);
    Seconds(0.2);
    Ask(SceneName::Gameplay);  // dropped: that is where the change goes
    Ask(SceneName::Home);      // replaced by the next one
    Ask(SceneName::Loading);
    Seconds(1.1);  // fading in: the change has not ended
    EXPECT_EQ(Shown(), Names{"Gameplay"});
    EXPECT_TRUE(manager->Changing());
    Seconds(0.5);
    EXPECT_EQ(Shown(), Names{"Loading"});
    Seconds(3);
    EXPECT_EQ(Shown(), Names{"Loading"});
    EXPECT_FALSE(manager->Changing());
}

TEST_F(SceneFlow, ASceneThatFailsGivesHomeAndAFailedHomeStopsTheGame) {
    broken = {"Gameplay"};
    Frames(4);
    Ask(SceneName::Home);
    Frames(4);
    Ask(SceneName::Gameplay);
    Seconds(3);
    EXPECT_EQ(Shown(), Names{"Home"});
    EXPECT_EQ(manager->CurrentScene(), SceneName::Home);
    EXPECT_TRUE(fatal.empty());

    broken = {"Gameplay", "Home"};
    Ask(SceneName::Gameplay);
    Seconds(3);
    EXPECT_TRUE(Shown().empty());
    EXPECT_NE(fatal.find("damaged scene"), std::string::npos);
}

// The real loading screen's layout over a run of the flow.
struct LoadingScreen : SceneFlow {
    LoadingScreen() {
        Restart();
        Build(true);
    }
    LoadingHandle& Screen() {
        std::vector<LoadingHandle*> screens;
        world->Root().GetInChildren(screens, false);
        return *screens.at(0);
    }
    Text& Label() { return *Screen().txtLoading; }
    float Bar() { return Screen().fill->fillAmount; }
};

TEST_F(LoadingScreen, TheFirstRunGoesStraightIntoTheFirstLevelAndLaterRunsGoHome) {
    Frames(3);
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::Loading);
    EXPECT_EQ(Label().Value(), "Loading.");
    Seconds(0.2);
    EXPECT_EQ(Label().Value(), "Loading..");
    // The logo lands (0.75 s), the bar comes up (0.5 s) and after 0.15 s fills over 2 s.
    Seconds(1.1);
    EXPECT_EQ(Bar(), 0.f);
    Seconds(0.5);
    EXPECT_GT(Bar(), 0.5f);
    EXPECT_LT(Bar(), 0.99f);
    Seconds(1.4);
    EXPECT_EQ(Shown(), Names{"Loading"});
    EXPECT_FALSE(GameManager::Instance()->isLoadingCompleted);
    Seconds(0.4);
    EXPECT_TRUE(GameManager::Instance()->isLoadingCompleted);
    EXPECT_EQ(store->GetInt(KeyUtils::GameCount, 0), 1);
    Frames(4);
    EXPECT_EQ(Shown(), Names{"Gameplay"});

    Restart();
    Build(true);
    Seconds(3.6);
    Frames(4);
    EXPECT_EQ(Shown(), Names{"Home"});
}

TEST(ScreenFit, TheContentScaleFollowsTheScreenShapeBetweenItsTwoLimits) {
    ContentScaleCamera fit;
    fit.defaultScale = 1;
    fit.targetScale = 0.8f;
    struct Case {
        float aspect;
        std::optional<float> scale;
    };
    for (Case c : {Case{0.5f, std::nullopt}, Case{0.5625f, 1.f}, Case{0.65625f, 0.9f}, Case{0.75f, 0.8f},
                   Case{0.84375f, 0.7f}}) {
        auto scale = fit.ScaleFor(c.aspect);
        ASSERT_EQ(scale.has_value(), c.scale.has_value()) << c.aspect;
        if (scale) EXPECT_NEAR(*scale, *c.scale, 1e-5f) << c.aspect;
    }
    // With the limits the other way round the test runs the other way.
    std::swap(fit.minCameraAspect, fit.maxCameraAspect);
    EXPECT_FALSE(fit.ScaleFor(0.8f).has_value());
    EXPECT_TRUE(fit.ScaleFor(0.6f).has_value());
}

TEST(ScreenFit, TheUsualMatchesLeaveTheDesignAtScaleOneAndAnotherZooms) {
    World world;
    Node& tall = world.Root().AddChild("tall");
    tall.size = {1080, 2400};
    auto& phone = tall.AddChild("canvas").Add<CanvasScaler>();
    EXPECT_FLOAT_EQ(phone.ScaleFactor(), 1);
    phone.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(phone.ScaleFactor(), 1.25f);
    Node& wide = world.Root().AddChild("wide");
    wide.size = {1440, 1920};
    auto& tablet = wide.AddChild("canvas").Add<CanvasScaler>();
    tablet.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(tablet.ScaleFactor(), 1);
    tablet.Apply();
    Rect rect = tablet.GetNode().LocalRect();
    EXPECT_FLOAT_EQ(rect.w * tablet.GetNode().scale.x, 1440);
}

}  // namespace
}  // namespace cv
