#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/buttons/tooltip_btn.h"
#include "shop/profile/edit_profile.h"
#include "shop/profile/flag_btn.h"
#include "shop/profile/frame_data.h"
#include "shop/profile/profile_manager.h"
#include "shop/profile/profile_popup.h"
#include "shop/profile/user_data.h"

namespace cv::test {
namespace {

TEST(RenameRules, NamesAreJudgedByLengthCharactersAndTheCurrentName) {
    using V = EditProfile::Verdict;
    struct Case {
        const char* name;
        V verdict;
    };
    for (Case c : {Case{"Jo", V::WrongLength}, Case{"", V::WrongLength}, Case{"abcdefghijklmnop", V::WrongLength},
                   Case{"ab-cd", V::WrongCharacter}, Case{"a<b>c", V::WrongCharacter}, Case{"Ann.", V::WrongCharacter},
                   Case{"Mia ", V::SameName}, Case{" Mia", V::SameName}, Case{"abc 12", V::Valid},
                   Case{"Иван", V::Valid}, Case{"東京太郎", V::Valid}, Case{"abcdefghijklmno", V::Valid}})
        EXPECT_EQ(EditProfile::Judge(c.name, "Mia"), c.verdict) << c.name;
}

// The profile window over the shipped catalogue, with every catalogue sprite in the store by name.
struct ProfileWindow : SaveRun {
    std::unique_ptr<AssetStore> assets;
    ProfilePopUp* popup = nullptr;

    ProfileWindow() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        assets = std::make_unique<AssetStore>("");
        assets->Attach(*world);
        ProfileManager::Place(world->Root());
        Frames(1);
        Node& node = Layouts::Instantiate("profile/profile", world->Root());
        popup = &node.Add<ProfilePopUp>();
        Frames(1);
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowProfile);
        Frames(90);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(1.0 / 60);
    }
    FlagBtn& Cell(int index) { return *popup->flagLists.at(size_t(index)); }
    void Tap(int index) {
        Cell(index).btn->Click();
        Frames(1);
    }
    PlayerInventoryData& Inventory() { return DataPlayer::GetModule<PlayerInventoryData>(); }
};

TEST_F(ProfileWindow, OpensOnTheFlagsWithACellForEveryCountry) {
    ProfileManager& profile = *ProfileManager::Instance();
    EXPECT_EQ(popup->currentTab, 0);
    EXPECT_EQ(popup->flagLists.size(), size_t(profile.TotalFlag()));
    Tap(5);
    EXPECT_EQ(UserData::COUNTRY(), profile.GetCountry(5));
    EXPECT_NE(std::find(events.begin(), events.end(), "Profile_Country_05"), events.end());
    // Fewer avatars than cells: the rest are hidden.
    popup->SetUpList(1);
    EXPECT_TRUE(Cell(profile.TotalAva() - 1).GetNode().ActiveSelf());
    EXPECT_FALSE(Cell(profile.TotalAva()).GetNode().ActiveSelf());
}

TEST_F(ProfileWindow, EveryCellHasPoppedInBeforeAQuickScrollReachesIt) {
    // The window opened 1.5 s ago: the first cells pop in one after another, and the last flag of the long
    // list is there too rather than seconds later.
    const int last = ProfileManager::Instance()->TotalFlag() - 1;
    EXPECT_FLOAT_EQ(Cell(0).GetNode().scale.x, 1.f);
    EXPECT_FLOAT_EQ(Cell(last).GetNode().scale.x, 1.f);
    popup->SetUpList(0);
    Frames(12);
    EXPECT_GT(Cell(0).GetNode().scale.x, Cell(12).GetNode().scale.x);
}

TEST_F(ProfileWindow, AWindowClosedBeforeItsCellsWereAllMadeMakesTheRestAtItsNextOpening) {
    // Its batches stop with it: closed a frame after it was made, the next opening still ends with a cell
    // for every flag, the last one set up for the flags.
    Node& node = Layouts::Instantiate("profile/profile", world->Root());
    ProfilePopUp& other = node.Add<ProfilePopUp>();
    Frames(1);
    node.SetActive(false);
    Frames(10);
    const size_t all = size_t(ProfileManager::Instance()->TotalFlag());
    ASSERT_LT(other.flagLists.size(), all);
    node.SetActive(true);
    other.SetUpList(0);
    Frames(30);
    ASSERT_EQ(other.flagLists.size(), all);
    EXPECT_TRUE(other.flagLists.back()->GetNode().ActiveSelf());
}

TEST_F(ProfileWindow, ABubbleShowsInsideTheGridAndGoesWithItsTab) {
    popup->SetUpList(2);
    Frames(60);
    // Frame 1, in the top row, is won elsewhere: its bubble opens below the cell, where the grid shows it.
    Tap(1);
    Frames(30);
    Node& tip = *Cell(1).tooltip->target;
    ASSERT_TRUE(tip.ActiveSelf());
    auto canvasTop = [](const Node& node) {
        return node.WorldMatrix().Apply({node.LocalRect().x, node.LocalRect().y}).y;
    };
    ASSERT_NE(popup->content->GetInParent<ScrollView>(), nullptr);
    const Node& view = popup->content->GetInParent<ScrollView>()->GetNode();
    EXPECT_GE(canvasTop(tip), canvasTop(view));
    EXPECT_GT(canvasTop(tip), canvasTop(Cell(1).GetNode()));
    // Another tab: the bubble does not stay over an avatar it does not tell of.
    popup->SetUpList(1);
    EXPECT_FALSE(tip.ActiveSelf());
}

TEST_F(ProfileWindow, CellsUnlockByTheirRule) {
    Inventory().AddCoin(1000 - Inventory().GetCoin());
    popup->SetUpList(2);
    Frames(60);
    // Frame 2 costs 600: paid, recorded, logged and picked at once.
    Tap(2);
    EXPECT_EQ(Inventory().GetCoin(), 400);
    EXPECT_TRUE(FrameData::IsUnlock(2));
    EXPECT_EQ(UserData::Info().frame, 2);
    EXPECT_NE(std::find(events.begin(), events.end(), "Buy_Frame_02"), events.end());
    EXPECT_FALSE(Cell(2).lockUI->ActiveSelf());
    // Frame 4 costs 1500: too dear, nothing changes.
    Tap(4);
    EXPECT_EQ(Inventory().GetCoin(), 400);
    EXPECT_FALSE(FrameData::IsUnlock(4));
    EXPECT_EQ(UserData::Info().frame, 2);
    // Frame 1 is won elsewhere: a tap tells where, and picks nothing.
    Tap(1);
    EXPECT_EQ(UserData::Info().frame, 2);
    EXPECT_TRUE(Cell(1).tooltip->target->ActiveSelf());
    EXPECT_EQ(Cell(1).tooltipMess->Value(), ProfileManager::Instance()->frameInfos[1].unlockMess);

    // A free avatar is used at once without being recorded as unlocked.
    popup->SetUpList(1);
    Frames(60);
    Tap(1);
    EXPECT_EQ(UserData::Info().extra.ava, 1);
    EXPECT_FALSE(AvataData::IsUnLock(1));
    // Reopening the grid reads the stores again: the bought frame stays open.
    popup->SetUpList(2);
    EXPECT_FALSE(Cell(2).lockUI->ActiveSelf());
    EXPECT_TRUE(Cell(4).lockUI->ActiveSelf());
}

}  // namespace
}  // namespace cv::test
