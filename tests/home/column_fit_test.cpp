#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cv::test
