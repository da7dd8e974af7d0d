/*
 * Checks what the home button shows and which page a tap on it asks for, over a real manager and a
 * listener that records the page number sent. The button takes its look from the player's level,
 * the event's window and session, and the saved record. Cases therefore arrange those first and
 * then make the button, or call DelaySetUp to have a standing one work its look out again. A tap
 * looks at the record anew, so its answer can change without another set-up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../core/save_fixture.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/mystic_brew/brew_mini_game_data.h"
#include "events/mystic_brew/mystic_brew_btn.h"
#include "events/mystic_brew/mystic_brew_manager.h"
#include "events/mystic_brew/mystic_brew_popup_part.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

// The home button over a run with the manager, the window's key heard by the fixture.
struct BrewButton : SteppedRun, Object {
    MysticBrewManager* manager = nullptr;
    Ref<MysticBrewBtn> button;
    // Empty until a page is asked for, then the number of the latest one.
    std::optional<int> sent;

    BrewButton() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        world->Root().size = {1080, 1920};
        manager = &world->Root().AddChild("brew").Add<MysticBrewManager>();
        MessageSystem::StartListening(MysticBrewManager::keyShowPopup, this, &BrewButton::Heard);
        Frames(1);
    }
    void Heard(int part) { sent = part; }
    void Open() {
        // Level 25 clears the unlock level of 20 in the list below.
        DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(25);
        manager->SetRemote({1, 3, 14, 3, 5, 20});
        Frames(2);
        ASSERT_TRUE(manager->miniGame.IsOpenEvent());
    }
    void Join() {
        manager->CreatNewEvent([] {});
    }
    MysticBrewBtn& Made() {
        Node& node = Layouts::Instantiate(std::string(MysticBrewBtn::kLayout), world->Root());
        button = Ref<MysticBrewBtn>(&node.Add<MysticBrewBtn>());
        // The button settles its look during these frames, so whatever it should read must be in
        // place before Made is called.
        Frames(2);
        return *button;
    }
    bool Shown() { return button->GetNode().ActiveSelf(); }
    std::string Label() { return button->eventState->Value(); }
    bool Badge() { return button->noti->ActiveInHierarchy(); }
    // Past the window's close, as the player would come back to it.
    void CloseWindow() {
        // Fifteen days leave a window of 1 to 14 March from any day inside it: even from the 1st
        // they lead to the 16th.
        clock.Advance(std::chrono::duration_cast<std::chrono::microseconds>(15 * 24h));
        Frames(1);
    }
};

TEST_F(BrewButton, StandsOnlyForAnUnlockedEnteredEventWithStagesLeft) {
    manager->SetRemote({1, 3, 14, 3, 5, 20});
    Frames(2);
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(5);
    Made();
    EXPECT_FALSE(Shown()) << "below the unlock level";

    // The first button was made for a locked player. It is destroyed, and a frame passes, before
    // another is made for the new level.
    button->GetNode().Destroy();
    Frames(1);
    Open();
    Made();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Label(), "Open");
    EXPECT_TRUE(Badge());
    button->OnClickBtn();
    EXPECT_EQ(sent, static_cast<int>(MysticPart::Start));

    // Every stage brewed: nothing left to do here.
    BrewMiniGameData(3, manager->brewConfig.TotalStage()).Save();
    button->DelaySetUp();
    EXPECT_FALSE(Shown());
}

TEST_F(BrewButton, ASessionCountsDownToTheCloseAndOpensTheBoardInItsStagesCauldron) {
    Open();
    Join();
    BrewMiniGameData(4, 2).Save();
    // Changed before the button is made, so that its set-up already finds a cauldron numbered 7
    // for the record's stage.
    manager->brewConfig.stageDatas[2].Brew = 7;
    Made();
    Frames(61);
    EXPECT_FALSE(Badge());
    std::string label = Label();
    // Looks only for the letter of the days part, so the case does not depend on how many days
    // remain.
    EXPECT_NE(label.find('d'), std::string::npos) << label;
    EXPECT_EQ(button->iconState, MysticBrewBtn::kTopSkin) << "a later cauldron shows the top skin";
    button->OnClickBtn();
    EXPECT_EQ(sent, static_cast<int>(MysticPart::Main));
}

TEST_F(BrewButton, AfterTheCloseATapOpensTheLastPlayOrTheFinishedPage) {
    Open();
    Join();
    // The row's price is read from the shipped stage, so the limit between the two pages follows
    // the data: exactly slots elixirs still buy one row, one fewer buys none.
    const int slots = static_cast<int>(manager->brewConfig.GetStage(2).orderBrew.size());
    BrewMiniGameData(slots, 2).Save();
    Made();
    CloseWindow();
    button->DelaySetUp();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Label(), "Finished");
    EXPECT_TRUE(Badge());
    button->OnClickBtn();
    EXPECT_EQ(sent, static_cast<int>(MysticPart::FinishLastPlay));
    EXPECT_TRUE(BrewMiniGameData::HasData()) << "the last play keeps the record until its window closes";

    // One elixir short of a row: the event goes for good.
    BrewMiniGameData(slots - 1, 2).Save();
    // No set-up runs after the smaller record is saved. The tap itself finds the row too dear,
    // hides the button, and drops both the record and the event's key.
    button->OnClickBtn();
    EXPECT_EQ(sent, static_cast<int>(MysticPart::Finish));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(BrewMiniGameData::HasData());
    EXPECT_FALSE(manager->IsEnterMysticEvent());
}

}  // namespace
}  // namespace cv::test
