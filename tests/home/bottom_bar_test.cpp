/*
 * Drives the home screen's tab bar by taps and checks what switching tabs does to both the new tab
 * and the one that was on. The fixture puts a mode object, one shared highlight node and tabs with
 * hidden panels under the same root. A test selects or clicks a tab, runs frames so the highlight
 * can finish its move, and only then reads the panels, sprites, icon scale and the highlight's
 * parent.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/bottom/home_select_mode.h"
#include "home/bottom/light_home_switch_bottom.h"
#include "home/bottom/switch_home_bottom.h"
#include "home_fixture.h"

namespace cv::test {
namespace {

struct BottomBar : HomeRun {
    Node* light = nullptr;
    HomeSelectMode* mode = nullptr;

    BottomBar() {
        mode = &root->Add<HomeSelectMode>();
        light = &root->AddChild("light");
        light->size = {0, 250};
        light->Add<Image>();
        light->Add<LightHomeSwitchBottom>();
    }
    SwitchHomeBottom& Tab(HomeState state) {
        Node& node = root->AddChild("tab");
        Node& panel = root->AddChild("panel");
        panel.SetActive(false);
        auto& tab = node.Add<SwitchHomeBottom>();
        tab.homeState = state;
        tab.view = &node.Add<Image>();
        tab.select = "tab-on";
        tab.unSelect = "tab-off";
        tab.title = &node.AddChild("title");
        tab.icon = &node.AddChild("icon");
        // Both pointers name one node, so the checks on icon->scale hold whichever of them the tab
        // scales through.
        tab.iconRect = tab.icon;
        tab.viewPanel = &panel;
        return tab;
    }
};

TEST_F(BottomBar, ATabTurnsThePreviousOneOffAndTakesTheHighlight) {
    SwitchHomeBottom& home = Tab(HomeState::Home);
    SwitchHomeBottom& challenge = Tab(HomeState::Challenge);
    home.Select();
    Frames(30);
    EXPECT_TRUE(home.isOn);
    EXPECT_TRUE(home.viewPanel->ActiveSelf());
    EXPECT_EQ(light->Parent(), &home.GetNode());
    // Being a child is not enough: the highlight must stand ahead of the title and icon, which
    // were added to the tab earlier.
    EXPECT_EQ(home.GetNode().Children().front().get(), light);
    EXPECT_EQ(SpriteName(*home.view), "tab-on");
    EXPECT_EQ(home.icon->scale, (Vec2{1.5f, 1.5f}));

    challenge.OnClick();
    Frames(30);
    EXPECT_FALSE(home.isOn);
    EXPECT_FALSE(home.viewPanel->ActiveSelf());
    EXPECT_FALSE(home.title->ActiveSelf());
    EXPECT_EQ(SpriteName(*home.view), "tab-off");
    EXPECT_EQ(home.icon->scale, (Vec2{1, 1}));
    EXPECT_TRUE(challenge.isOn);
    EXPECT_EQ(light->Parent(), &challenge.GetNode());
    EXPECT_EQ(light->size, (Vec2{0, 250}));
    EXPECT_FALSE(mode->isBusy);

    // The tab that is on, or any tab while the highlight moves, takes no tap.
    challenge.OnClick();
    EXPECT_TRUE(challenge.isOn);
    // Set by hand to stand for a moving highlight. Home is off at this point, so only this flag
    // can hold its tap back.
    mode->isBusy = true;
    home.OnClick();
    EXPECT_FALSE(home.isOn);
}

}  // namespace
}  // namespace cv::test
