#include <gtest/gtest.h>

#include "../screens_fixture.h"
#include "core/prefs/device.h"
#include "core/prefs/game_constant.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/lives/live_group_display.h"
#include "home/lives/live_offer_popup.h"
#include "home/lives/lives_clock.h"
#include "home/lives/more_lives_popup.h"

namespace cv::test {
namespace {

using namespace std::chrono_literals;

struct LivesRun : ScreensRun {
    // The running world's modules: a reopened app has new ones.
    static PlayerLiveData& Lives() { return DataPlayer::GetModule<PlayerLiveData>(); }
    static PlayerLiveOfferData& Offer() { return DataPlayer::GetModule<PlayerLiveOfferData>(); }
    static PlayerInventoryData& Inventory() { return DataPlayer::GetModule<PlayerInventoryData>(); }

    // Lives lost one after another now, as levels lost in a row leave them.
    void SetLives(int count) {
        while (Lives().GetLiveCurrent() > count) Lives().ReduceLive();
        if (Lives().GetLiveCurrent() < count) Lives().AddLive(false, count - Lives().GetLiveCurrent());
    }
    LiveGroupDisplay& Display() {
        Node& screen = Layouts::Instantiate("lives/display", world->Root());
        auto& display = screen.Require("lives").Add<LiveGroupDisplay>();
        Frames(1);
        return display;
    }
    static std::string Time(LiveGroupDisplay& display) { return display.txtTimeCountDown->Value(); }
    static std::string Count(LiveGroupDisplay& display) { return display.txtLive->Value(); }
};

using LivesTest = LivesRun;

TEST_F(LivesTest, AfterALongAbsenceOnlyTheLivesThatAreDueComeBackAndNeverPastTheCap) {
    SetLives(1);  // four lives to come, at 30, 60, 90 and 120 minutes
    Reopen();
    Advance(65min);
    auto& display = Display();
    EXPECT_EQ(Count(display), "3");
    // Twenty-five minutes to the next life; the count takes its second off before it shows.
    EXPECT_EQ(Time(display), "24:59");
    EXPECT_TRUE(display.bonusIco->ActiveSelf());

    Reopen();
    Advance(10h);
    auto& later = Display();
    EXPECT_EQ(Lives().GetLiveCurrent(), 5);
    EXPECT_EQ(Count(later), "5");
    EXPECT_EQ(Time(later), "Full");
    EXPECT_FALSE(later.bonusIco->ActiveSelf());
    // At the cap the plus does nothing.
    later.OnClickMoreLive();
    EXPECT_TRUE(ear->asked.empty());
}

TEST_F(LivesTest, TwoDisplaysPayOneLifeAndFollowTheClockThroughASuspension) {
    SetLives(2);
    auto& home = Display();
    auto& result = Display();
    result.GetNode().SetActive(false);  // counting on while hidden
    Pass(3);
    EXPECT_EQ(Time(home), "29:56");
    // The app sleeps for ten minutes: no frames, only the clock.
    Advance(10min);
    Pass(1);
    EXPECT_EQ(Time(home), "19:55");
    Pass(20 * 60);
    EXPECT_EQ(Lives().GetLiveCurrent(), 3);
    EXPECT_EQ(Count(home), "3");
    EXPECT_EQ(Count(result), "3");
    // Hidden, it counted on to the same next life.
    EXPECT_EQ(Time(result).substr(0, 4), "29:5");
    Pass(30 * 60);
    EXPECT_EQ(Lives().GetLiveCurrent(), 4);
    EXPECT_EQ(Count(home), "4");
}

TEST_F(LivesTest, AClockSetBackDaysStillBringsTheNextLifeWithinAPeriodAndNoneBeyondTheCap) {
    SetLives(2);    // three lives to come, at 30, 60 and 90 minutes
    Advance(-72h);  // the device's clock put back three days
    auto& display = Display();
    EXPECT_EQ(Time(display), "29:59");
    Pass(90 * 60 + 1);
    EXPECT_EQ(Lives().GetLiveCurrent(), 5);
    EXPECT_EQ(Time(display), "Full");
    // And set right again: the cap holds.
    Advance(72h);
    Pass(2);
    EXPECT_EQ(Lives().GetLiveCurrent(), 5);
}

TEST_F(LivesTest, TheCountDownTexts) {
    struct Case {
        double seconds;
        std::string minutes, unlimited, hours;
    };
    std::vector<Case> cases = {
        {0, "00:00", "0m 0s", "00:00:00"},       {-5, "00:00", "0m 0s", "00:00:00"},
        {899, "14:59", "14m 59s", "00:14:59"},   {7200, "120:00", "2h 0m", "02:00:00"},
        {21599, "359:59", "5h 59m", "05:59:59"}, {172800 + 3700, "2941:40", "2d 1h", "49:01:40"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LivesClock::MinutesSeconds(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(LivesClock::UnlimitedLeft(c.seconds), c.unlimited) << c.seconds;
        EXPECT_EQ(LivesClock::HoursMinutesSeconds(c.seconds), c.hours) << c.seconds;
    }
    // A count shows the time left less the second it is about to wait, and 00:00 in its last second.
    EXPECT_EQ(LivesClock::UnlimitedLeft(LivesClock::ShownSeconds(900)), "14m 59s");
    EXPECT_EQ(LivesClock::MinutesSeconds(LivesClock::ShownSeconds(0.4)), "00:00");
    EXPECT_EQ(LivesClock::ShownSeconds(-3), 0);
}

TEST_F(LivesTest, UnlimitedLivesShowTheirOwnCountDownAndAGrantExtendsIt) {
    SetLives(0);
    auto& display = Display();
    Offer().AddMoreTimeUnlimitLive(10);
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, true);
    Frames(1);
    EXPECT_FALSE(display.liveOn->ActiveSelf());
    EXPECT_TRUE(display.liveUnlimit->ActiveSelf());
    EXPECT_EQ(display.txtTimeUnlimitCountDown->Value(), "9m 59s");
    Offer().UsingLiveOffer();
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, true);
    EXPECT_EQ(Offer().GetTimeRemaining(), Device::Now() + 25min);
    EXPECT_EQ(display.txtTimeUnlimitCountDown->Value(), "24m 59s");
    Offer().AddMoreTimeUnlimitLive(95);
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, true);
    EXPECT_EQ(display.txtTimeUnlimitCountDown->Value(), "1h 59m");
    // The plus sells nothing while they run; when they end the hearts come back.
    display.OnClickMoreLive();
    EXPECT_TRUE(ear->asked.empty());
    Pass(2 * 3600 + 1);
    EXPECT_TRUE(display.liveOn->ActiveSelf());
    EXPECT_FALSE(display.liveUnlimit->ActiveSelf());
    display.OnClickMoreLive();
    EXPECT_TRUE(ear->Asked(Placement::MoreLivesPopup));
}

TEST_F(LivesTest, ADisplayGoneDuringTheDropGivesTouchBack) {
    struct TouchEar : Component {
        std::vector<bool> heard;
        void OnActivated() override {
            MessageSystem::StartListening(MessageKey::GameConsole::EnableCanvasRaycast, this, &TouchEar::Heard);
        }
        void Heard(bool on) { heard.push_back(on); }
    };
    auto& touch = world->Root().AddChild("touch").Add<TouchEar>();
    auto& display = Display();
    MessageSystem::TriggerEvent(MessageKey::UI::PlayDropLifeAnimation);
    EXPECT_TRUE(display.lifeDrop->ActiveSelf());
    Frames(60);
    EXPECT_FALSE(display.lifeDrop->ActiveSelf());
    EXPECT_EQ(touch.heard, (std::vector<bool>{false, true}));
    MessageSystem::TriggerEvent(MessageKey::UI::PlayDropLifeAnimation);
    display.GetNode().Destroy();
    Frames(2);
    EXPECT_EQ(touch.heard, (std::vector<bool>{false, true, false, true}));
}

TEST_F(LivesTest, TheRefillIsOfferedAtNoLivesAndGivesFiveEvenUnderTheSeasonPassCap) {
    GameConstant::maxLive() = 8;
    SetLives(0);
    Inventory().AddTicket(10);
    auto& popup = Open<MoreLivesPopup>("lives/more_lives");
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMoveLives);
    Frames(2);
    EXPECT_EQ(popup.price, 3);
    EXPECT_EQ(popup.txtLives->Value(), "0");
    EXPECT_TRUE(popup.btnTicket->GetNode().ActiveSelf());
    EXPECT_EQ(popup.heartIcon->sprite, popup.noheartSprite);
    popup.OnClickTicket();
    EXPECT_EQ(Lives().GetLiveCurrent(), 5);
    EXPECT_EQ(Inventory().GetTicket(), 7);
    EXPECT_EQ(events.back(), "Buy_Lives");
    GameConstant::maxLive() = 5;
}

TEST_F(LivesTest, WithSomeLivesLeftOnlyTheVideoIsOfferedAndTicketsMustSuffice) {
    SetLives(2);
    auto& popup = Open<MoreLivesPopup>("lives/more_lives");
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMoveLives);
    Frames(2);
    EXPECT_TRUE(popup.btnGroup->ActiveSelf());
    EXPECT_FALSE(popup.fullGroup->ActiveSelf());
    EXPECT_FALSE(popup.btnTicket->GetNode().ActiveSelf());
    // With no lives display about, the window follows the clock itself.
    Pass(3.5);
    EXPECT_EQ(popup.txtTimeCountDown->Value(), "29:56");
    MessageSystem::TriggerEvent(MessageKey::UI::MoreLivesUpdateTimeCountDown, 65.0);
    EXPECT_EQ(popup.txtTimeCountDown->Value(), "01:05");
    // With too few tickets nothing is taken or given.
    SetLives(0);
    int tickets = Inventory().GetTicket();
    popup.price = tickets + 1;
    popup.OnClickTicket();
    EXPECT_TRUE(ear->Asked(Placement::MessagePopup));
    EXPECT_EQ(Inventory().GetTicket(), tickets);
    EXPECT_EQ(Lives().GetLiveCurrent(), 0);
}

TEST_F(LivesTest, InRetryModeClosingPlaysOnAndBuyingOutsidePlayStartsTheLevel) {
    SetLives(0);
    game->gameState = GameState::Pause;
    auto& popup = Open<MoreLivesPopup>("lives/more_lives");
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMoveLives, true);
    Frames(2);
    EXPECT_TRUE(popup.isRetry);
    popup.OnClickClose();
    EXPECT_FALSE(popup.isRetry);
    EXPECT_EQ(game->gameState, GameState::Playing);
    EXPECT_TRUE(ear->scenes.empty());

    // From a lost level's result (not playing, not home) the video's unlimited lives start the level,
    // and the window takes no further taps.
    game->gameState = GameState::GameLose;
    auto& again = Open<MoreLivesPopup>("lives/more_lives");
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMoveLives);
    Frames(2);
    again.OnReward();
    EXPECT_TRUE(Offer().GetIsUsing());
    EXPECT_EQ(ear->scenes, std::vector<SceneName>{SceneName::Gameplay});
    Inventory().AddTicket(10);
    int tickets = Inventory().GetTicket();
    again.OnClickTicket();
    EXPECT_EQ(Inventory().GetTicket(), tickets);
}

TEST_F(LivesTest, TheLiveOfferCoolsDownForSixHoursAfterItIsTaken) {
    auto& popup = Open<LiveOfferPopup>("lives/live_offer");
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowLiveOffer);
    Frames(2);
    EXPECT_TRUE(popup.buttonGroup->ActiveSelf());
    EXPECT_FALSE(popup.timeCountDownGroup->ActiveSelf());
    popup.OnReward();
    EXPECT_TRUE(Offer().GetIsUsing());
    EXPECT_FALSE(popup.buttonGroup->ActiveSelf());
    EXPECT_TRUE(popup.timeCountDownGroup->ActiveSelf());
    // Just under six hours.
    EXPECT_EQ(popup.txtTimeCountDown->Value(), "05:59:59");
    // A second reward in the cool-down gives nothing more.
    SaveTime end = Offer().GetTimeRemaining();
    popup.OnReward();
    EXPECT_EQ(Offer().GetTimeRemaining(), end);
    Pass(2);

    auto& reopened = Open<LiveOfferPopup>("lives/live_offer");
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowLiveOffer);
    Frames(2);
    EXPECT_FALSE(reopened.buttonGroup->ActiveSelf());
    EXPECT_EQ(reopened.txtTimeCountDown->Value(), "05:59:57");
    Advance(6h);
    Pass(1.5);
    EXPECT_TRUE(reopened.buttonGroup->ActiveSelf());
    EXPECT_FALSE(reopened.timeCountDownGroup->ActiveSelf());
}

}  // namespace
}  // namespace cv::test
