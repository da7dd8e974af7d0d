/*
 * Tests the screw challenge from the saved record to the button, its popup and the reward panel.
 * The button shows the record's progress and takes a reached step, sending the reward through
 * MessageSystem, where a listener or the real panel picks it up; the popup shows the steps without
 * taking them. Nodes are built from layouts, and frames are stepped before their state is read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../core/save_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_screw_challenge_data.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "quests/screw_challenge/screw_challenge.h"

namespace cv::test {
namespace {

struct ScrewChallengeRun : SaveRun {
    // Set before any test body runs, because the tests build their nodes from layouts by name.
    ScrewChallengeRun() { Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(1.0 / 60);
    }
    // Hears the reward panel's message as the panel would.
    struct Listener : Component {
        // One entry for each message, so the size tells how many rewards were sent.
        std::vector<RewardData> heard;
        void Hear(RewardData reward) { heard.push_back(reward); }
    };
};

TEST_F(ScrewChallengeRun, AFreshRecordShowsTheFirstStepAndItsPopupLocksTheRest) {
    Node& button = Layouts::Instantiate(std::string(ScrewChallenge::kLayout), world->Root());
    auto& challenge = button.Add<ScrewChallenge>();
    Node& popupNode = Layouts::Instantiate(std::string(ScrewChallengePopup::kLayout), world->Root());
    auto& popup = popupNode.Add<ScrewChallengePopup>();
    Frames(2);
    EXPECT_EQ(challenge.screwChallengeProgress->txtProgress->Value(), "0/10");
    EXPECT_FLOAT_EQ(challenge.screwChallengeProgress->fillProgress->fillAmount, 0.f);
    challenge.OnClick();
    const auto& rows = popup.screwChallengeRewardVerticalGroup->screwChallengeRewardDisplays;
    // Stops the test here if the rows are missing, since the next lines index into them. Of the
    // five, only the first is unlocked and has its effect on.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0]->effect->ActiveSelf());
    EXPECT_FALSE(rows[0]->lockIcon->ActiveSelf());
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i]->lockIcon->ActiveSelf()) << i;
        EXPECT_FALSE(rows[i]->effect->ActiveSelf()) << i;
    }
    EXPECT_EQ(rows[0]->rewardType, RewardType::Coin);
}

TEST_F(ScrewChallengeRun, AReachedStepIsTakenByTheButtonAloneAndTheBarMovesOn) {
    auto& record = DataPlayer::GetModule<PlayerScrewChallengeData>();
    // The first step asks for 10, so 12 is past it by 2. The checks below expect a count of 0 and
    // not 2: the extra is not carried into the next step, which asks for 20.
    record.AddGoldScrew(12);
    auto& listener = world->Root().AddChild("listener").Add<Listener>();
    // Listening starts before the button exists, or the message sent in its first frames could be
    // missed.
    MessageSystem::StartListening(MessageKey::Panel::ShowScrewChallengeReward, &listener, &Listener::Hear);
    Node& button = Layouts::Instantiate(std::string(ScrewChallenge::kLayout), world->Root());
    auto& challenge = button.Add<ScrewChallenge>();
    // No click is made: the button takes the step by itself within half a second.
    Frames(30);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].rewardType, RewardType::Coin);
    EXPECT_EQ(record.GetIndexCurrent(), 1);
    EXPECT_TRUE(record.GetIsReceivedReward(0));
    EXPECT_EQ(record.GetCurrentGoldScrew(), 0);
    EXPECT_EQ(challenge.screwChallengeProgress->txtProgress->Value(), "0/20");
    // Opening the popup never takes a step, whatever the count.
    record.AddGoldScrew(25);
    Node& popupNode = Layouts::Instantiate(std::string(ScrewChallengePopup::kLayout), world->Root());
    popupNode.Add<ScrewChallengePopup>();
    Frames(1);
    // The 25 screws are past the 20 asked for, so a step is ready to be taken while the popup
    // opens. One message and index 1 must still stand after the frames.
    challenge.OnClick();
    Frames(30);
    EXPECT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(record.GetIndexCurrent(), 1);
    MessageSystem::StopListening(MessageKey::Panel::ShowScrewChallengeReward, &listener, &Listener::Hear);
}

TEST_F(ScrewChallengeRun, TheRewardPanelShowsTheStepsIconAtItsOwnSizeAndItsAmount) {
    // Every sprite of the layout is a plain frame; the two icons have sizes of their own.
    AssetStore assets("");
    assets.Attach(*world);
    // A std::map keeps its elements in place as it grows, so the pointers that the lookup hands
    // out stay good, and a name asked for twice gives the same frame.
    std::map<std::string, SpriteFrame> frames;
    auto frame = [&frames](const std::string& name) -> const SpriteFrame* {
        auto [it, added] = frames.try_emplace(name);
        if (added) {
            it->second.name = name;
            it->second.size = name == "icons/coin"       ? Vec2{256, 256}
                              : name == "icons/infinity" ? Vec2{200, 120}
                                                         : Vec2{64, 64};
        }
        return &it->second;
    };
    for (const char* name : {"icons/coin", "icons/infinity"}) assets.AddSprite(*frame(name));
    // Set before the layout is built, so that its images can find their sprites.
    Layouts::SetSpriteLookup(frame);
    Node& node = Layouts::Instantiate(std::string(ScrewChallengeRewardPanel::kLayout), world->Root());
    auto& panel = node.Add<ScrewChallengeRewardPanel>();
    Frames(1);
    struct Case {
        RewardType kind;
        int value;
        bool icon;
        const char* text;
    };
    // A LiveUnlimit value of 90 reads "1h": 90 / 60 gives one whole hour and the other 30 minutes
    // are not shown. Star has neither icon nor text, and coming last it must clear what the case
    // before it left.
    for (Case c : std::vector<Case>{{RewardType::Coin, 50, true, "x50"},
                                    {RewardType::LiveUnlimit, 90, true, "1h"},
                                    {RewardType::Star, 3, false, ""}}) {
        // No frame is stepped before the checks, so the panel has to update within this call.
        MessageSystem::TriggerEvent(MessageKey::Panel::ShowScrewChallengeReward, RewardData{c.kind, c.value});
        EXPECT_EQ(panel.rewardIcon->GetNode().ActiveSelf(), c.icon) << c.text;
        EXPECT_EQ(panel.txtValue->Value(), c.text);
        if (c.icon) EXPECT_EQ(panel.rewardIcon->GetNode().size, panel.rewardIcon->sprite->size);
    }
    // The Star case hides the icon's node but leaves its sprite, so the name is still the one set
    // for LiveUnlimit.
    EXPECT_EQ(panel.rewardIcon->sprite->name, "icons/infinity");
    // The node goes while its sprites still exist. The lookup is cleared after it because it
    // refers to the local map, which ends with this test.
    node.Destroy();
    Frames(1);
    Layouts::SetSpriteLookup(nullptr);
}

}  // namespace
}  // namespace cv::test
