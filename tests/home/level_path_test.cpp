#include <gtest/gtest.h>

#include "core/widgets/ui_animations.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/home_state_queue.h"
#include "home/outline.h"
#include "home/path/focus_effect.h"
#include "home/path/level_select_display.h"
#include "home_fixture.h"

namespace cv::test {
namespace {

TEST(HomeStateQueue, QueuesEachStateOnceAndHomeTakesTheOldest) {
    HomeStateQueue queue;
    EXPECT_EQ(queue.Read(), HomeState::Home);
    queue.Write(HomeState::Home);  // nothing queued: nothing happens
    EXPECT_TRUE(queue.States().empty());
    queue.Write(HomeState::Shop);
    queue.Write(HomeState::Shop);
    queue.Write(HomeState::Skin);
    EXPECT_EQ(queue.States().size(), 2u);
    EXPECT_EQ(queue.Read(), HomeState::Shop);
    // Home takes out the oldest, whoever wrote it.
    queue.Write(HomeState::Home);
    EXPECT_EQ(queue.Read(), HomeState::Skin);
    queue.Write(HomeState::Home);
    EXPECT_EQ(queue.Read(), HomeState::Home);
}

struct PathNode : HomeRun {
    LevelSelectDisplay* display = nullptr;
    Image* view = nullptr;
    Text* number = nullptr;
    Node* hardTag = nullptr;
    Node* veryHardTag = nullptr;
    Node* ring = nullptr;
    TextOutlineHandler* outline = nullptr;

    PathNode() {
        Node& node = root->AddChild("level-node");
        view = &node.AddChild("view").Add<Image>();
        number = &view->GetNode().AddChild("number").Add<Text>();
        outline = &number->GetNode().Add<TextOutlineHandler>();
        outline->text = Ref<Text>(number);
        hardTag = &node.AddChild("hard-tag");
        veryHardTag = &node.AddChild("super-hard-tag");
        ring = &node.AddChild("ring");
        auto& focus = ring->Add<FocusEffect>();
        focus.efx = &ring->Add<Image>();
        focus.normal = Color::White();
        focus.hard = Color{1, 0, 0, 1};
        focus.superhard = Color{0.5f, 0, 1, 1};
        display = &node.Add<LevelSelectDisplay>();
        display->view = view;
        display->txtLevel = number;
        display->outline = outline;
        display->unlockLevel = "unlock";
        display->lockLevel = "lock";
        display->levelCompleted = "completed";
        display->levelHard = "hard";
        display->levelSuperHard = "superhard";
        display->hardTag = hardTag;
        display->veryHardTag = veryHardTag;
        display->focusLevel = &focus;
        display->maxLevel = 100;
    }
};

TEST_F(PathNode, EachNodeTakesTheLookOfItsDifficultyAndProgress) {
    ColorManager& colors = *root->Get<ColorManager>();
    auto outlineOf = [&](OutlineColor c) { return colors.GetColor(static_cast<int>(c)); };
    struct Case {
        int level;
        DifficultyType type;
        const char* sprite;
        const char* label;
        bool hard, veryHard, focused;
        OutlineColor outlineColor;
    };
    // The player is at level 12.
    const Case cases[] = {
        {11, DifficultyType::Easy, "completed", "11", false, false, false, OutlineColor::Green},
        {12, DifficultyType::Easy, "unlock", "12", false, false, true, OutlineColor::Yellow},
        {13, DifficultyType::Easy, "lock", "13", false, false, false, OutlineColor::Brown},
        {10, DifficultyType::Hard, "completed", "10", false, false, false, OutlineColor::Green},
        {12, DifficultyType::Hard, "hard", "12", true, false, true, OutlineColor::Purple},
        // Hard and super-hard levels ahead keep their own face, never the lock.
        {15, DifficultyType::Hard, "hard", "15", true, false, false, OutlineColor::Purple},
        {9, DifficultyType::SuperHard, "completed", "9", false, false, false, OutlineColor::Green},
        {18, DifficultyType::SuperHard, "superhard", "18", false, true, false, OutlineColor::Orange},
        // Past the catalogue.
        {101, DifficultyType::Hard, "lock", "Coming\n soon", false, false, false, OutlineColor::Brown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Every node starts from a look that the next drawing must replace.
        hardTag->SetActive(true);
        veryHardTag->SetActive(true);
        ring->SetActive(true);
        number->outlineColor = Color::Clear();
        display->UpdateView(c.level, 12, c.type);
        EXPECT_EQ(SpriteName(*view), c.sprite);
        EXPECT_EQ(number->Value(), c.label);
        EXPECT_EQ(hardTag->ActiveSelf(), c.hard);
        EXPECT_EQ(veryHardTag->ActiveSelf(), c.veryHard);
        EXPECT_EQ(ring->ActiveSelf(), c.focused);
        EXPECT_EQ(number->outlineColor, outlineOf(c.outlineColor));
        // The face takes the sprite's own size.
        EXPECT_EQ(view->GetNode().size, (Vec2{180, 180}));
    }
    // The ring takes the colour of the current level's difficulty.
    display->UpdateView(12, 12, DifficultyType::SuperHard);
    EXPECT_EQ(ring->Get<Image>()->color, (Color{0.5f, 0, 1, 1}));
}

TEST_F(PathNode, OnlyTheFirstScaleCallStopsTheZoom) {
    display->ZoomLoopAnimation();
    Frames(120);
    EXPECT_NE(display->GetNode().scale, (Vec2{1, 1}));
    display->DoScaleLevelDisplay();
    EXPECT_EQ(display->GetNode().scale, (Vec2{1, 1}));
    Frames(90);
    EXPECT_EQ(display->GetNode().scale, (Vec2{1, 1}));
    // A later zoom is not stopped again.
    display->ZoomLoopAnimation();
    Frames(120);
    display->DoScaleLevelDisplay();
    EXPECT_NE(display->GetNode().scale, (Vec2{1, 1}));
}

}  // namespace
}  // namespace cv::test
