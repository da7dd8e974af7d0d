/*
 * Builds the real home scene at a chosen level and checks its path labels, buttons and locks.
 * Requests listens on the message bus in place of the scene flow and the window manager, so a tap
 * is judged by the scenes and windows it asks for. HomeScreen::Open sets the level, builds the
 * canvas and keeps the scene's handle; frames must then pass before the play button answers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/key_utils.h"
#include "core/save/player_live_data.h"
#include "core/scene/scene_name.h"
#include "core/windows/placement.h"
#include "engine/scene/component.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "home/buttons/float_noti.h"
#include "home/buttons/home_feature_buttons.h"
#include "home/home_scene.h"
#include "home/home_ui_handle.h"
#include "home/path/level_select_display.h"
#include "home_fixture.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

// Hears what the home screen asks of the scene flow and the windows.
class Requests : public Component {
public:
    std::vector<SceneName> scenes;
    std::vector<Placement> windows;
    int completedShown = 0;

    void OnCreated() override {
        MessageSystem::StartListening(MessageKey::SceneManager::ChangeScene, this, &Requests::Scene);
        MessageSystem::StartListening(MessageKey::Windows::ShowWindows, this, &Requests::Window);
        MessageSystem::StartListening(MessageKey::Popup::ShowCompletedAllLevel, this, &Requests::Completed);
    }
    void Scene(SceneName name) { scenes.push_back(name); }
    // The callback runs at once, as if the window were ready, so messages sent from it, such as
    // the one counted in completedShown, arrive within the same tap.
    void Window(Placement placement, Action callback) {
        windows.push_back(placement);
        if (callback) callback();
    }
    void Completed() { ++completedShown; }
};

// The real home screen from the shipped layout and level catalogue, every sprite it names made up.
struct HomeScreen : HomeRun {
    Requests* requests = nullptr;
    HomeUIHandle* home = nullptr;

    HomeScreen() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        AssetStore* store = assets.get();
        // A sprite the fixture did not add is created on first request, so the shipped layout
        // loads without its pictures.
        Layouts::SetSpriteLookup([store](const std::string& name) -> const SpriteFrame* {
            if (const SpriteFrame* known = store->TrySprite(name)) return known;
            SpriteFrame frame;
            frame.name = name;
            frame.size = {180, 180};
            return &store->AddSprite(frame);
        });
        requests = &root->Add<Requests>();
    }
    // The lookup is shared by all layouts and holds a pointer to this fixture's store, so it must
    // be removed before that store goes.
    ~HomeScreen() override { Layouts::SetSpriteLookup(nullptr); }

    void Open(int level) {
        // The level is set before the scene is built, as the path takes its labels from it.
        AtLevel(level);
        Node& canvas = world->Root().AddChild("canvas");
        canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0, 0};
        canvas.size = {1080, 1920};
        BuildHomeScene(canvas);
        home = HomeUIHandle::Instance();
        // A failed ASSERT here leaves Open but not the calling test, which would go on with a null
        // handle.
        ASSERT_NE(home, nullptr);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (LevelSelectDisplay* node : home->levelSelectDisplays) labels.push_back(node->txtLevel->Value());
        return labels;
    }
};

TEST_F(HomeScreen, AtTheFirstLevelThePathStartsAtOneAndStaysPut) {
    Open(1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(home->txtPlayLevel->Value(), "Level 1");
    // A tap before the path is set up is dropped.
    home->OnClickPlay();
    EXPECT_TRUE(requests->scenes.empty());
    Frames(2);
    float rest = home->contentLevels->position.y;
    Frames(60);
    EXPECT_EQ(home->contentLevels->position.y, rest);
    ASSERT_TRUE(home->canclick);
    home->OnClickPlay();
    EXPECT_EQ(requests->scenes, (std::vector<SceneName>{SceneName::Gameplay}));
    // The default of -1 tells a flag written as 0 from one that was never written.
    EXPECT_EQ(store->GetInt(KeyUtils::PlayerPlayRandomLevel, -1), 0);
}

TEST_F(HomeScreen, LaterThePathStartsOneBelowAndMovesUpByOneStep) {
    // The path's resting place at its bottom, as a first visit puts it.
    Open(1);
    Frames(2);
    float bottom = home->contentLevels->position.y;
    // The first screen is removed, and given a frame to go, before Open asks Instance() for the
    // second.
    home->GetNode().Destroy();
    Frames(1);

    Open(5);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"4", "5", "6", "7", "8", "9", "10", "11"}));
    Frames(10);
    // No level was won in this run: it is placed at once, 280 lower on the canvas.
    EXPECT_FLOAT_EQ(home->contentLevels->position.y, bottom + HomeUIHandle::kPathShift);
}

TEST_F(HomeScreen, PastTheCatalogueTheNodesComeSoonAndPlayOpensTheAllDoneWindow) {
    // The nodes start one below the player's level: 98, 99, 100, and then the catalogue has ended.
    Open(99);
    std::vector<std::string> labels = Labels();
    EXPECT_EQ(labels[0], "98");
    EXPECT_EQ(labels[2], "100");
    EXPECT_EQ(labels[3], "Coming\n soon");
    home->GetNode().Destroy();
    Frames(1);

    // Level 101 is past the last one, so play asks for a window and starts no scene; the window's
    // callback sends the all-done message.
    Open(101);
    Frames(3);
    home->OnClickPlay();
    EXPECT_TRUE(requests->scenes.empty());
    EXPECT_EQ(requests->windows, (std::vector<Placement>{Placement::GameCompletePopup}));
    EXPECT_EQ(requests->completedShown, 1);
}

TEST_F(HomeScreen, ShopAndSkinQueueTheirStatesAndAskForTheirWindows) {
    Open(3);
    Frames(3);
    home->OnClickShop();
    home->OnClickSkin();
    EXPECT_EQ(requests->windows, (std::vector<Placement>{Placement::ShopPanel, Placement::SkinShopPanel}));
    // Shop came first and is current, while Skin waits behind it. Setting Home ends Shop and
    // brings up the waiting Skin, so the state does not read Home.
    EXPECT_EQ(home->homeState(), HomeState::Shop);
    home->SetHomeState(HomeState::Home);
    EXPECT_EQ(home->homeState(), HomeState::Skin);
}

TEST_F(HomeScreen, PlayDropsEarlyTapsThenNeedsALifeToStartTheLevel) {
    Open(6);
    home->OnClickPlay();  // the path is not set up yet: dropped, not queued
    Frames(3);
    EXPECT_TRUE(requests->scenes.empty());
    // Set to 1 so that the 0 read after the tap can be told from a leftover value.
    store->SetInt(KeyUtils::PlayerPlayRandomLevel, 1);
    home->OnClickPlay();
    EXPECT_EQ(requests->scenes, (std::vector<SceneName>{SceneName::Gameplay}));
    EXPECT_EQ(store->GetInt(KeyUtils::PlayerPlayRandomLevel, -1), 0);

    auto& lives = DataPlayer::GetModule<PlayerLiveData>();
    while (lives.GetLiveCurrent() > 0) lives.ReduceLive();
    home->OnClickPlay();
    // The count of scenes stays at the one from the earlier tap: without a life, play asks for the
    // lives window.
    EXPECT_EQ(requests->scenes.size(), 1u);
    EXPECT_EQ(requests->windows, (std::vector<Placement>{Placement::MoreLivesPopup}));
}

TEST_F(HomeScreen, ALockedFeatureTapFloatsItsLevelAndName) {
    store->SetString(FeatureBtn::kLockIconKey, "1,1");
    // The first number is the level that unlocks the feature; at level 12 the tap floats a text
    // with that 20 and opens no window.
    store->SetString("Lucky_Spin", "20,10");
    Open(12);
    Frames(3);
    SpinBtn* spin = home->GetNode().Require("btn-spin").Get<SpinBtn>();
    ASSERT_NE(spin, nullptr);
    spin->OnClick();
    EXPECT_EQ(home->floatNoti->floatText->Value(), "Reach level 20 to\nunlock Lucky Spin");
    EXPECT_TRUE(requests->windows.empty());
}

}  // namespace
}  // namespace cv::test
