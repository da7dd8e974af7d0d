/*
 * Checks the two developer tools that act on a running game: the console's cheats and the panel
 * that sets the level. The console hangs on the world's root, so it exists before Open builds a
 * scene and can be tried with no level at all. Its hideConsole hook only counts, which tells a
 * command that was carried through from one that was ignored.
 */
#include <gtest/gtest.h>

#include "core/save/player_inventory_data.h"
#include "engine/ui/text_input.h"
#include "flow_fixture.h"
#include "gameplay/flow/cheat_options.h"
#include "gameplay/flow/dev_settings.h"
#include "services/root/master_control.h"

namespace cv {
namespace {

struct DebugTools : test::FlowRun {
    CheatOptions* options = nullptr;
    int hidden = 0;
    DebugTools() {
        Layout(1, 1);
        Layout(2, 2);
        Catalogue({{1, 0, 0}, {2, 0, 0}});
        options = &world->Root().AddChild("console").Add<CheatOptions>();
        options->hideConsole = [this] { ++hidden; };
    }
};

TEST_F(DebugTools, TheConsoleActsOnALevelOnlyInsideOneAndIgnoresANegativeLevel) {
    // On the home screen: nothing that needs a level happens, and the console stays open.
    options->WinLevel();
    options->WinStage();
    options->LoseLevel();
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(windows->shown.empty());

    options->Value = 250;
    // Compared with the balance before, so the starting amount does not matter.
    int coins = DataPlayer::GetModule<PlayerInventoryData>().GetCoin();
    options->IncreaseGold();
    EXPECT_EQ(DataPlayer::GetModule<PlayerInventoryData>().GetCoin(), coins + 250);
    int level = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
    options->Level = -3;
    options->PlayLevel();
    EXPECT_EQ(DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent(), level);
    // Gold and PlayLevel each close the console, the latter even though it refused level -3. The
    // count runs on: three more commands inside a level bring it to 5.
    EXPECT_EQ(hidden, 2);

    Open(1);
    options->WinStage();
    EXPECT_EQ(Shown("CongratPopup"), 1) << "a stage won by hand goes through the congrats banner";
    EXPECT_EQ(windows->results, std::vector<bool>{true});
    // A fresh level for the second win; the first one already has its result.
    manager->LoadLevel(2, false);
    options->WinLevel();
    EXPECT_EQ(Shown("CongratPopup"), 1) << "a level won by hand skips the banner";
    EXPECT_EQ(windows->results, (std::vector<bool>{true, true}));
    options->LoseLevel();
    EXPECT_EQ(Game().gameState, GameState::GameLose);
    EXPECT_EQ(hidden, 5);
}

TEST_F(DebugTools, TheDeveloperPanelIsThereInTheTestBuildOnly) {
    Open(1);
    Node& panel = scene->Require("dev-settings");
    EXPECT_FALSE(panel.ActiveSelf()) << "no services root, no test build";

    world->Root().AddChild("services").Add<MasterControl>(MasterControlState::Unlock);
    // Activated again now that the test build state is there; the panel has to stay on through the
    // next step.
    panel.SetActive(true);
    Step();
    ASSERT_TRUE(panel.ActiveSelf());
    auto* dev = panel.Get<DevSettings>();
    dev->txtNumber->SetValue("2x");
    // Despite its name, this writes the typed number as the current level, and leaves the level
    // alone when the text is not a number.
    dev->ChangeScrewReady();
    EXPECT_EQ(DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent(), 1) << "not a whole number";
    dev->txtNumber->SetValue("7");
    dev->ChangeScrewReady();
    EXPECT_EQ(DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent(), 7);

    for (auto [text, number] : {std::pair{"12", 12}, std::pair{"-4", -4}, std::pair{"0", 0}})
        EXPECT_EQ(DevSettings::WholeNumber(text), number);
    // The whole text must be the number: a leading space or a fraction is refused, and 99999999999
    // is beyond a 32-bit int, whose largest value is 2147483647.
    for (const char* text : {"", "1.5", " 3", "level", "99999999999"}) EXPECT_FALSE(DevSettings::WholeNumber(text));
}

}  // namespace
}  // namespace cv
