#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/linear_layout.h"
#include "home/buttons/column_fit.h"
#include "home_fixture.h"

namespace cv::test {
namespace {

struct HomeColumnFit : HomeRun {
    Node* column = nullptr;
    Node* floor = nullptr;

    // A column of feature buttons from y 196 down, and the play button's top at y 1480.
    void Make(int buttons) {
        Node& screen = root->AddChild("screen");
        screen.anchorMin = {0, 0};
        screen.anchorMax = {1, 1};
        column = &screen.AddChild("col");
        column->anchorMin = column->anchorMax = column->pivot = {0, 0};
        column->position = {30, 196};
        auto& layout = column->Add<LinearLayout>();
        layout.gap = 44;
        layout.fitWidth = layout.fitHeight = true;
        for (int i = 0; i < buttons; ++i) column->AddChild("button").size = {180, 180};
        floor = &screen.AddChild("play");
        floor->anchorMin = floor->anchorMax = floor->pivot = {0, 0};
        floor->position = {230, 1480};
        floor->size = {620, 190};
        auto& fit = column->Add<ColumnFit>();
        fit.column = column;
        fit.floors = {floor};
    }
    float Bottom() const {
        Rect rect = column->LocalRect();
        return column->WorldMatrix().Apply({rect.x, rect.y + rect.h}).y;
    }
};

TEST_F(HomeColumnFit, ShrinksOnlyWhenTheButtonsWouldReachThePlayButton) {
    Make(4);
    Frames(2);
    EXPECT_FLOAT_EQ(column->scale.y, 1) << "four buttons fit as they are";

    for (int i = 0; i < 3; ++i) column->AddChild("button").size = {180, 180};
    Frames(2);
    EXPECT_LT(column->scale.y, 1);
    EXPECT_LE(Bottom(), 1480 - 40 + 0.5f) << "seven buttons shrink to stay above the play button";
    EXPECT_NEAR(column->WorldMatrix().Apply({0, 0}).y, 196, 0.01) << "about the column's top";

    // Events end: the buttons go, and the column grows back.
    const auto& children = column->Children();
    for (size_t i = children.size() - 3; i < children.size(); ++i) children[i]->SetActive(false);
    Frames(2);
    EXPECT_FLOAT_EQ(column->scale.y, 1);

    // With no floor standing the column is left as it is; and it never shrinks past its floor scale.
    EXPECT_FLOAT_EQ(ColumnFit::FitScale(196, 4000, 1480, 40, 0.62f), 0.62f);
    EXPECT_FLOAT_EQ(ColumnFit::FitScale(196, 0, 1480, 40, 0.62f), 1);
}

// Past its smallest scale the column does not run on over the play button: the buttons that still do not
// fit stand in a second column beside the first, towards the middle (leftwards for the right column).
TEST_F(HomeColumnFit, PastItsSmallestScaleTheRestWrapsIntoASecondColumn) {
    Make(10);
    Frames(2);
    EXPECT_FLOAT_EQ(column->scale.y, 0.8f);
    float bottom = 0, left = 1e9f, right = -1e9f;
    for (const auto& button : column->Children()) {
        Rect rect = button->LocalRect();
        Affine world = button->WorldMatrix();
        bottom = std::max(bottom, world.Apply({rect.x, rect.y + rect.h}).y);
        left = std::min(left, world.Apply({rect.x, rect.y}).x);
        right = std::max(right, world.Apply({rect.x + rect.w, rect.y}).x);
    }
    EXPECT_LE(bottom, 1480 - 40 + 0.5f) << "no button reaches the play button";
    EXPECT_NEAR(left, 30, 0.01) << "the first column stays at the screen's edge";
    EXPECT_NEAR(right, 30 + 0.8f * (180 * 2 + 44), 0.5f) << "the second stands one gap beside it";

    // With room again it is one column once more.
    const auto& children = column->Children();
    for (size_t i = 5; i < children.size(); ++i) children[i]->SetActive(false);
    Frames(2);
    EXPECT_FLOAT_EQ(column->scale.y, 1);
    EXPECT_FLOAT_EQ(column->Get<LinearLayout>()->wrapAt, 0);
}

// Wrapped lines take their own breadth; from the end, the first line stands at the far side.
TEST(LinearLayoutWrap, LinesFollowEachOtherAcrossFromEitherSide) {
    World world;
    Node& root = world.Root();
    Node& column = root.AddChild("column");
    column.anchorMin = column.anchorMax = column.pivot = {0, 0};
    auto& layout = column.Add<LinearLayout>();
    layout.gap = 10;
    layout.fitWidth = layout.fitHeight = true;
    layout.wrapAt = 250;
    Node* buttons[5];
    for (Node*& button : buttons) {
        button = &column.AddChild("button");
        button->size = {100, 100};
    }
    layout.Apply(true);
    // Two fit in 250 (100 + 10 + 100), so five make three lines.
    EXPECT_FLOAT_EQ(column.size.x, 3 * 100 + 2 * 10);
    EXPECT_FLOAT_EQ(column.size.y, 210);
    EXPECT_FLOAT_EQ(buttons[0]->position.x, 50);
    EXPECT_FLOAT_EQ(buttons[2]->position.x, 160);
    EXPECT_FLOAT_EQ(buttons[4]->position.x, 270);
    EXPECT_FLOAT_EQ(buttons[1]->position.y, 160);

    layout.wrapFromEnd = true;
    layout.wrapJustify = LayoutAlign::Center;
    layout.Apply(true);
    EXPECT_FLOAT_EQ(buttons[0]->position.x, 270) << "the first line at the far side";
    EXPECT_FLOAT_EQ(buttons[4]->position.x, 50);
    EXPECT_FLOAT_EQ(buttons[4]->position.y, 105) << "a short later line stands halfway along";
}

}  // namespace
}  // namespace cv::test
