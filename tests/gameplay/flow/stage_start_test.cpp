/*
 * Checks what happens as a stage starts: which booster tutorial opens, which boosters become
 * unlocked and how the camera fits the board into the view. These tests open a level from a
 * ten-level catalogue and read the tutorials shown, the unlock flags in the store and the camera's
 * height and zoom. The remaining tests parse unlock levels and level catalogues directly,
 * including the shipped ones, and cover malformed text and indexes out of range.
 */
#include <gtest/gtest.h>

#include "core/prefs/key_utils.h"
#include "engine/scene/camera.h"
#include "engine/ui/raycaster.h"
#include "flow_fixture.h"
#include "gameplay/flow/camera_controller.h"
#include "gameplay/flow/level_stat.h"
#include "platform/preferences.h"

namespace cv {
namespace {

using test::FlowRun;

struct StageStart : FlowRun {
    StageStart() {
        // Ten levels; level 5 has a hard second stage, as the Replay tutorial needs.
        std::vector<LevelStat> stats;
        // Layout ids equal the level numbers, and level 5 alone gets a second stage, the hard
        // layout 50. The other rows hold 0 there.
        for (int n = 1; n <= 10; ++n) {
            Layout(n, 1);
            stats.emplace_back(n, n == 5 ? 50 : 0, 0);
        }
        Layout(50, 1, LevelType::Hard);
        Catalogue(stats);
    }
    bool Unlocked(std::string_view key) { return store->GetInt(key, 0) == 1; }
};

TEST_F(StageStart, EachBoosterTutorialOpensOnItsLevelOnlyUntilTheBoosterIsUnlocked) {
    struct Case {
        int level;
        BoosterType tutorial;
    };
    for (Case c : {Case{3, BoosterType::Unscrew}, Case{7, BoosterType::Undo}, Case{9, BoosterType::MoreTime},
                   Case{4, BoosterType::None}}) {
        windows->tutorials.clear();
        // Each round needs a fresh scene, so the node two levels above the old one is destroyed
        // and a frame is stepped before the next Open. The first round has no scene yet. Unlock
        // flags stay in the store from round to round.
        if (scene) scene->Parent()->Parent()->Destroy();
        Step();
        Open(c.level);
        std::vector<BoosterType> expected;
        if (c.tutorial != BoosterType::None) expected.push_back(c.tutorial);
        EXPECT_EQ(windows->tutorials, expected) << "level " << c.level;
        EXPECT_EQ(controller->IsTutBooster, c.tutorial != BoosterType::None) << "level " << c.level;
        if (c.tutorial == BoosterType::None) continue;

        // Once the booster is unlocked its tutorial never shows again.
        store->SetInt(GameplayController::UnlockPreference(c.tutorial), 1);
        windows->tutorials.clear();
        manager->LoadLevel(c.level, false);
        EXPECT_TRUE(windows->tutorials.empty()) << "level " << c.level;
    }
}

TEST_F(StageStart, TheReplayTutorialOpensOnLevelFivesHardStage) {
    Open(5);
    EXPECT_TRUE(windows->tutorials.empty());
    manager->LevelCompleted();
    Wait(0.6);
    EXPECT_EQ(windows->tutorials, std::vector<BoosterType>{BoosterType::Replay});
    EXPECT_TRUE(controller->IsTutBooster);
}

// Starting on level 10 unlocks these four at once, since their levels 9, 3, 7 and 5 all lie behind
// it. The player need not have seen their tutorials.
TEST_F(StageStart, BoostersWhoseLevelWasPassedAreUnlockedWhenALevelStarts) {
    Open(10);
    EXPECT_TRUE(Unlocked(KeyUtils::UnlockMoreTime));
    EXPECT_TRUE(Unlocked(KeyUtils::UnlockUnscrew));
    EXPECT_TRUE(Unlocked(KeyUtils::UnlockUndo));
    EXPECT_TRUE(Unlocked(KeyUtils::UnlockReplay));
    for (BoosterType type : {BoosterType::MoreTime, BoosterType::Unscrew, BoosterType::Undo, BoosterType::Replay})
        EXPECT_TRUE(controller->CheckUnlockBooster(type));
    EXPECT_FALSE(controller->CheckUnlockBooster(BoosterType::Skip));
    EXPECT_EQ(controller->GetLevelUnlock(BoosterType::MoreHole), 0);
}

TEST(BoosterUnlocks, TheRemoteListIsReadWholeOrNotAtAll) {
    using V = std::vector<int>;
    EXPECT_EQ(GameplayController::ParseUnlockLevels("9,3,7,5"), (V{9, 3, 7, 5}));
    // The order is MoreTime, Unscrew, Undo, Replay. Spaces after commas are accepted, but a list
    // that is too short or has one unreadable entry is dropped whole for the defaults, so levels
    // from two sources are never mixed.
    EXPECT_EQ(GameplayController::ParseUnlockLevels("12, 4, 8, 6"), (V{12, 4, 8, 6}));
    EXPECT_EQ(GameplayController::ParseUnlockLevels("12,4,8"), (V{9, 3, 7, 5}));
    EXPECT_EQ(GameplayController::ParseUnlockLevels("12,four,8,6"), (V{9, 3, 7, 5}));
    EXPECT_EQ(GameplayController::ParseUnlockLevels(""), (V{9, 3, 7, 5}));
}

TEST_F(StageStart, TheCameraShowsTheWholeBoardFrameOnEveryScreenShape) {
    Open(1);
    CameraController* fit = CameraController::instance();
    ASSERT_NE(fit, nullptr);
    struct Case {
        Vec2 view;
        float height;
    };
    // The board shares the view with the HUD above the banner's strip, 150 units at the bottom while ads
    // are on. A view of the frame's shape or wider keeps its height; a narrower one zooms out to its width.
    constexpr float kStrip = 150;
    for (Case c :
         {Case{{1080, 1920}, 18}, Case{{1440, 1920}, 18}, Case{{1080, 2400}, (2400 - kStrip) * 10.125f / 1080}}) {
        // The frame is 10.125 wide and 18 high, a ratio of 0.5625. At 1080x1920 the strip leaves
        // 1770, and 1080 / 1770 = 0.61 is wider, so the height stays 18. At 1080x2400 it leaves
        // 2250, and 0.48 is narrower, so the height grows to 2250 * 10.125 / 1080 = 21.09.
        scene->Parent()->size = c.view;
        Step();
        EXPECT_NEAR(fit->CameraHeight(), c.height, 1e-3) << c.view.x << "x" << c.view.y;
        Camera* camera = fit->MainCamera();
        EXPECT_NEAR(camera->Zoom() * 10.125f, std::min(c.view.x, (c.view.y - kStrip) * 10.125f / 18), 0.5f);
    }
}

TEST_F(StageStart, ASecondCameraControllerGivesWay) {
    Open(1);
    CameraController* first = CameraController::instance();
    Node& other = world->Root().AddChild("other");
    // Kept inactive while it is put together, so that the controller already has its eventSystem
    // when it is activated and can switch that raycaster off.
    other.SetActive(false);
    auto& touches = other.Add<Raycaster>();
    Node& camera = other.AddChild("camera");
    camera.Add<CameraController>().eventSystem = Ref<Raycaster>(&touches);
    other.SetActive(true);
    Step();
    EXPECT_EQ(CameraController::instance(), first);
    EXPECT_FALSE(touches.Enabled());
    // The second controller's whole node goes, not just the component, while its parent stays.
    EXPECT_EQ(other.FindByName("camera"), nullptr);
}

struct LevelCatalogues : test::SaveRun {};

TEST_F(LevelCatalogues, TheShippedCataloguesHoldEveryKindOfLevel) {
    LevelCatalogue& catalogue = LevelCatalogue::Of(*world);
    catalogue.Load(std::filesystem::path(CINDERVALE_SOURCE_DATA) / "levels");
    ASSERT_GE(catalogue.levelDatas.size(), 1u);
    for (size_t i = 0; i < catalogue.levelDatas.size(); ++i) {
        catalogue.Choose(static_cast<int>(i));
        ASSERT_GE(catalogue.GetMaxLevel(), 100);
        int kinds[3] = {};
        for (int level = 1; level <= catalogue.GetMaxLevel(); ++level)
            ++kinds[static_cast<int>(catalogue.GetLevelType(level))];
        EXPECT_GT(kinds[0], 0);
        EXPECT_GT(kinds[1], 0);
        EXPECT_GT(kinds[2], 0);
        EXPECT_TRUE(catalogue.Find(5)->HasSecondStage()) << "the Replay tutorial comes on level 5's second stage";
    }
    // An index on either side of the list, -1 or the size itself, selects catalogue 0. A level
    // past the last one counts as Normal.
    catalogue.Choose(-1);
    EXPECT_EQ(catalogue.levelControllerSO, 0u);
    catalogue.Choose(static_cast<int>(catalogue.levelDatas.size()));
    EXPECT_EQ(catalogue.levelControllerSO, 0u);
    EXPECT_EQ(catalogue.GetLevelType(catalogue.GetMaxLevel() + 1), LevelType::Normal);
}

TEST_F(LevelCatalogues, AStatsLastStageIsHardBeforeSuperHardAndAMalformedCatalogueIsRefused) {
    EXPECT_EQ(LevelStat(4, 0, 0).GetLastStageType(), LevelType::Normal);
    EXPECT_EQ(LevelStat(4, 9, 0).GetLastStageType(), LevelType::Hard);
    EXPECT_EQ(LevelStat(4, 0, 9).GetLastStageType(), LevelType::SuperHard);
    EXPECT_EQ(LevelStat(4, 8, 9).GetLastStageType(), LevelType::Hard);
    EXPECT_EQ((LevelInfo{12, LevelType::Hard}).Text(), "Hard_12");
    // Refused in turn: a row whose normal stage is 0, a row with two ids instead of three, a
    // negative id, an object without levelStats, and text that is not JSON.
    for (const char* text : {R"({"levelStats": [{"idStage": [0, 0, 0]}]})", R"({"levelStats": [{"idStage": [1, 2]}]})",
                             R"({"levelStats": [{"idStage": [1, -2, 0]}]})", R"({"levels": []})", "not json"})
        EXPECT_ANY_THROW(LevelControllerData::Parse(text, "catalogue")) << text;
}

}  // namespace
}  // namespace cv
