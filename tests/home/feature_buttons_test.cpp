/*
 * Checks how feature buttons lock, how their columns are sorted and animated, and how tooltips
 * share the screen. The lock tests store a lock setting and a player level first and then make
 * buttons, whose state follows from those two and the button's own unlock level. The column tests
 * pass such buttons to the manager, either as a plain list to sort or as two column nodes whose
 * icons it wakes in turn. The tooltip tests need no levels: they tap bubbles in one group and run
 * frames between taps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/grey_out.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/buttons/feature_btn.h"
#include "home/buttons/feature_unlock_manager.h"
#include "home/buttons/tool_tip_parent.h"
#include "home/buttons/tooltip_btn.h"
#include "home_fixture.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

// A feature that opens at a fixed level.
class FixedFeature : public FeatureBtn {
public:
    // Both values come in through the constructor, so they are set before any later call on the
    // component can read them.
    explicit FixedFeature(int level, bool eventButton = false) : level_(level) { isEventBtn = eventButton; }
    // Replaces the loading step with a constant, so a test's unlock level comes from Make and not
    // from stored settings.
    void LoadRemote() override { levelUnlock = level_; }

private:
    int level_;
};

struct FeatureButtons : HomeRun {
    // A button as the home layout draws one: its icon and name, and the locked face with its level.
    FixedFeature& Make(Node& parent, int level, bool eventButton = false) {
        Node& node = parent.AddChild("feature");
        node.AddChild("unlocked").id = "unlocked";
        Node& icon = node.Require("unlocked").AddChild("icon");
        icon.id = "icon";
        icon.Add<Image>();
        Node& locked = node.AddChild("locked");
        locked.id = "locked";
        locked.SetActive(false);
        Node& label = locked.AddChild("unlock-level");
        label.id = "unlock-level";
        label.Add<Text>();
        // The component goes on last, when the children and their ids exist, because tests read
        // the button's state right after Make with no frame in between.
        return node.Add<FixedFeature>(level, eventButton);
    }
    static bool Grey(FeatureBtn& button) {
        GreyOut* grey = button.icoImg.front()->GetNode().Get<GreyOut>();
        // An icon without a GreyOut and one whose GreyOut is switched off both count as not grey.
        return grey && grey->Enabled();
    }
};

TEST_F(FeatureButtons, TheRemoteLockDecidesHiddenGreyOrOpen) {
    struct Case {
        const char* lockIcon;  // nullptr: never fetched ("0,25")
        int player, unlock;
        bool eventButton;
        bool shown, locked;
    };
    const Case cases[] = {
        {nullptr, 12, 30, false, false, false},
        {nullptr, 30, 30, false, true, false},
        {"1,25", 12, 30, false, false, false},  // below the second number, a far feature hides
        {"1,25", 25, 30, false, true, true},    // from it, grey with its level
        {"1,25", 30, 30, false, true, false},
        {"1,25", 1, 20, false, true, true},    // a feature nearer than the second number shows grey at once
        {"2,25", 40, 30, true, false, false},  // event buttons hide whatever the level
        {"2,25", 25, 30, false, true, true},
        {"x,25", 12, 30, false, false, false},  // unreadable: Hide and 25
        {"1", 12, 20, false, false, false},     // one number alone is no lock setting either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lockIcon ? c.lockIcon : "default") + " at " + std::to_string(c.player));
        if (c.lockIcon)
            store->SetString(FeatureBtn::kLockIconKey, c.lockIcon);
        else
            store->DeleteKey(FeatureBtn::kLockIconKey);
        // The setting and the player level must both be in place before Make, since the checks
        // below follow it directly. Buttons of earlier rows stay under the root, so each row looks
        // only at its own node.
        AtLevel(c.player);
        FixedFeature& button = Make(*root, c.unlock, c.eventButton);
        Node& node = button.GetNode();
        EXPECT_EQ(node.ActiveSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(node.Require("locked").ActiveSelf(), c.locked);
        EXPECT_EQ(node.Require("unlocked").ActiveSelf(), !c.locked);
        if (c.locked) EXPECT_EQ(node.Find<Text>("unlock-level").Value(), "Lv." + std::to_string(c.unlock));
        // The row with no stored setting skips this check. Of the "1,25" rows that get here,
        // player level 25 against unlock level 30 must be grey, and level 30 against 30 must not.
        if (c.lockIcon && c.lockIcon[0] != 'x') EXPECT_EQ(Grey(button), c.locked);
    }
}

TEST_F(FeatureButtons, IsLockHoldsBackALockedTapOnly) {
    AtLevel(10);
    // With 1 as the second number, a player at level 10 is already past it, so the feature at 20
    // is shown locked instead of hidden.
    store->SetString(FeatureBtn::kLockIconKey, "1,1");
    FixedFeature& locked = Make(*root, 20);
    FixedFeature& open = Make(*root, 5);
    EXPECT_TRUE(locked.IsLock("Lucky Spin"));
    EXPECT_FALSE(open.IsLock("Daily Gift"));
}

TEST_F(FeatureButtons, AColumnSortsByUnlockLevelOnlyWhenOneIsLocked) {
    store->SetString(FeatureBtn::kLockIconKey, "1,1");
    // Level 50 is past 30, 10 and 20, so nothing is locked and the unsorted order must survive.
    AtLevel(50);
    Node& left = root->AddChild("left");
    std::vector<FeatureBtn*> open = {&Make(left, 30), &Make(left, 10), &Make(left, 20)};
    std::vector<FeatureBtn*> kept = open;
    FeatureUnlockManager::SortByLevelUnlock(kept);
    EXPECT_EQ(kept, open);

    // At level 15 only b, which opens at 10, is unlocked. Sorting 30, 10, 30, 20 gives b, d, a, c,
    // with a still ahead of c.
    AtLevel(15);
    Node& right = root->AddChild("right");
    FeatureBtn& a = Make(right, 30);
    FeatureBtn& b = Make(right, 10);
    FeatureBtn& c = Make(right, 30);
    FeatureBtn& d = Make(right, 20);
    std::vector<FeatureBtn*> column = {&a, &b, &c, &d};
    FeatureUnlockManager::SortByLevelUnlock(column);
    // Equal levels keep their order, and the column is laid out in the new order.
    EXPECT_EQ(column, (std::vector<FeatureBtn*>{&b, &d, &a, &c}));
    for (size_t i = 0; i < column.size(); ++i) EXPECT_EQ(right.Children()[i].get(), &column[i]->GetNode());
}

TEST_F(FeatureButtons, TheColumnsWakeOneShownUnlockedIconAtATime) {
    store->SetString(FeatureBtn::kLockIconKey, "1,1");
    AtLevel(10);
    Node& left = root->AddChild("left");
    Node& right = root->AddChild("right");
    FeatureBtn& first = Make(left, 1);
    FeatureBtn& locked = Make(left, 40);
    FeatureBtn& hidden = Make(right, 1);
    FeatureBtn& last = Make(right, 1);
    // Hidden directly and not by its lock: it still counts towards the four icons but must be
    // passed over when they wake.
    hidden.GetNode().SetActive(false);
    auto& manager = root->Add<FeatureUnlockManager>();
    manager.leftColumn = &left;
    manager.rightColumn = &right;
    Frames(2);
    // The indexes checked below run over this combined list, so a different total would make them
    // meaningless.
    ASSERT_EQ(manager.totalIcons, 4);
    std::vector<int> woken;
    // AnimIcon is called by hand. From 0 it passes 1 (locked) and 2 (hidden) to reach 3, then
    // wraps round to 0, so four calls go through the list twice.
    for (int i = 0; i < 4; ++i) {
        manager.AnimIcon();
        woken.push_back(manager.id);
    }
    // Sorted left column (first, locked), then right (hidden, last): only the first and the last wake.
    EXPECT_EQ(woken, (std::vector<int>{0, 3, 0, 3}));
    (void)first;
    (void)locked;
    (void)last;
}

struct Tooltips : HomeRun {
    TooltipBtn& MakeTip(Node& parent) {
        Node& node = parent.AddChild("tip");
        Node& bubble = node.AddChild("tooltip");
        bubble.id = "tooltip";
        Node& text = bubble.AddChild("tooltip-text");
        text.id = "tooltip-text";
        text.Add<Text>();
        return node.Add<TooltipBtn>();
    }
};

TEST_F(Tooltips, AtMostOneBubbleIsOpen) {
    Node& group = root->AddChild("group");
    TooltipBtn& a = MakeTip(group);
    TooltipBtn& b = MakeTip(group);
    // Added once both tips are children of the group; a frame then runs before their targets are
    // read.
    group.Add<ToolTipParent>();
    Frames(1);
    Node& bubbleA = *a.target;
    Node& bubbleB = *b.target;
    EXPECT_FALSE(bubbleA.ActiveSelf());
    a.OnClick();
    // Thirty frames give the bubble time to finish opening or closing, so the active flag is read
    // at rest.
    Frames(30);
    EXPECT_TRUE(bubbleA.ActiveSelf());
    // This bubble opens through a message instead of a tap, and it must still close the other one.
    b.OnShowMsg("Unlock in 3 event");
    Frames(30);
    EXPECT_FALSE(bubbleA.ActiveSelf());
    EXPECT_TRUE(bubbleB.ActiveSelf());
    EXPECT_EQ(b.toolTipMsg->Value(), "Unlock in 3 event");
    // A second tap on the open one closes it.
    b.OnClick();
    Frames(30);
    EXPECT_FALSE(bubbleB.ActiveSelf());
    a.OnClick();
    // No frame runs between the tap and HideAll, so this also covers a bubble that has only just
    // been told to open.
    a.HideAll();
    Frames(30);
    EXPECT_FALSE(bubbleA.ActiveSelf());
}

}  // namespace
}  // namespace cv::test
