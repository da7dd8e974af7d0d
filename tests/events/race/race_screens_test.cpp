/*
 * Drives the race's screens through whole sessions: the race window with its chest and lose views,
 * the banner, the home button and icon, the intro, the how-to and the toast. The fixture builds
 * one manager and one race window, and tests set the order of the racers directly through
 * Standings instead of waiting for rivals to play. The race state decides what a screen shows, so
 * a test changes the state first, then opens or refreshes the screen, then lets time pass. Frames
 * and Pass move the clock and the world together, which keeps event dates and animations in step.
 * Many checks sit just before or just after the end of an animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/save_fixture.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/tutorial/tutorial_panel.h"
#include "core/util/utility_manager.h"
#include "core/widgets/countdown_labels.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/race/btn_race_home.h"
#include "events/race/intro_race_panel.h"
#include "events/race/line_user_race_ui.h"
#include "events/race/notice_race_ui.h"
#include "events/race/race_btn.h"
#include "events/race/race_entry.h"
#include "events/race/race_manger.h"
#include "events/race/race_panel.h"
#include "events/race/race_tut_panel.h"
#include "events/race/reward_race_ui.h"
#include "events/race/sky_race_banner.h"
#include "events/race/sky_race_banner_handler.h"
#include "platform/random.h"
#include "rewards/currency_manager.h"
#include "shop/profile/user_data.h"

namespace cv::test {
namespace {

// Hears the places the race window reports when its chest closes.
struct PlaceEar : Component {
    // Places count from 0, so 0 is the winner. An empty list means that no chest view has reported
    // its close yet.
    std::vector<int> places;
    void OnActivated() override { MessageSystem::StartListening("SkyRace.EndRace", this, &PlaceEar::Heard); }
    void Heard(int place) { places.push_back(place); }
};

// The race's screens over its manager, on the 1080 x 1920 canvas with the shipped layouts and race data.
struct RaceScreens : SaveRun {
    // These point into the current world. Build sets them again, and after a Restart nothing taken
    // from the earlier world may be used.
    RaceManger* manager = nullptr;
    RacePanel* panel = nullptr;
    PlaceEar* ear = nullptr;
    // A fixed seed keeps runs repeatable. The generator belongs to the fixture and not to a world,
    // so a second Build goes on with its sequence and does not begin it again.
    Random random{7};

    RaceScreens() {
        Layouts::SetDataRoot(CINDERVALE_SOURCE_DATA);
        Build();
    }
    // Fills an empty world and must follow every Restart. The managers are added before the race
    // window, and the closing frame runs them once before a test touches them.
    void Build() {
        Device::Of(*world).random = &random;
        RigLibrary::Of(*world).SetFolder(CINDERVALE_SOURCE_DATA);
        // Set well above the 0.05 s steps used by Pass, so the limit on a single step does not
        // come into play.
        world->time.maximumDeltaTime = 10;
        Node& root = world->Root();
        root.pivot = {0, 0};
        root.size = {1080, 1920};
        root.AddChild("game").Add<GameManager>().gameMode = GameMode::Normal;
        root.AddChild("currency").Add<CurrencyManager>();
        root.AddChild("utility").Add<UtilityManager>();
        ear = &root.AddChild("ear").Add<PlaceEar>();
        manager = &root.AddChild("race").Add<RaceManger>();
        panel = &RacePanel::Place(root);
        Frames(1);
    }
    // Short steps for letting a change take effect. The clock moves before the world does, so a
    // component that reads the time during the step sees the new time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world->Step(1.0 / 60);
        }
    }
    void Pass(double seconds) {
        // The small margin absorbs rounding in the running sum, so Pass(0.45) takes nine steps and
        // not a tenth. A length that is no multiple of 0.05 is rounded up to the next step.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            clock.AdvanceSeconds(0.05);
            world->Step(0.05);
        }
    }
    // The event must be offered before it can be joined: SetRemote supplies its settings, two
    // frames let the manager act on them, and CreatNewEvent then starts the race with the player
    // in it. A race here is won at ten levels.
    void OpenAndJoin() {
        manager->SetRemote({3, 60, 30, 15, 8, 10}, date::floor<date::days>(clock.LocalNow()));
        Frames(2);
        manager->CreatNewEvent(nullptr);
    }
    // Sets the standings: levels by race position, the player at `playerAt`; the first `finished` take places.
    void Standings(int playerAt, std::vector<int> levels, int finished) {
        RaceInfor& race = manager->GetRaceInfor();
        std::vector<UserRace> others;
        UserRace me;
        // The conditional picks where the racer is copied to. The player goes into `me`, and each
        // rival goes into a new slot of `others` in the order they had.
        for (const UserRace& racer : race.users) (racer.IsPlayer() ? me : others.emplace_back()) = racer;
        race.users.clear();
        for (size_t i = 0, other = 0; i < levels.size(); ++i) {
            // `other` advances only when a rival is placed, so the player's own position does not
            // use one up. `levels` may not be longer than the list of racers, or `others` would be
            // read past its end, and a shorter one leaves rivals out.
            UserRace racer = static_cast<int>(i) == playerAt ? me : others[other++];
            racer.levelPass = levels[i];
            racer.rank = static_cast<int>(i) < finished ? static_cast<int>(i) : UserRace::kNotFinished;
            race.users.push_back(racer);
        }
        // Matches the number of places handed out above. With `finished` at 3 the racers at 0, 1
        // and 2 hold places and the rest are marked as not finished.
        race.rank = finished;
        manager->SaveData();
    }
    int Coins() { return DataPlayer::GetModule<PlayerInventoryData>().GetCoin(); }
    bool Logged(const std::string& name) const {
        for (const std::string& event : events)
            if (event == name) return true;
        return false;
    }
    // Looks the button up from the chest view's own node, so that a tap goes to the chest and not
    // to another view of the window.
    Button& CloseOfWin() { return panel->winRace->GetNode().Find<Button>("close"); }
};

TEST_F(RaceScreens, AFinishedRacePaysThePlacesChestWithTheClaimAndItsCloseOnlyReports) {
    struct Case {
        int place;
        const char* skin;
    };
    for (Case each : {Case{0, "gold"}, Case{1, "metal"}, Case{2, "wood"}}) {
        SCOPED_TRACE(each.place);
        // The store is emptied before the restart, so that each place starts from a new player and
        // no claim from the previous round is read back.
        store->DeleteAll();
        Restart();
        Build();
        OpenAndJoin();
        // Three have landed, the player at the case's place; the rest are short of the target of ten.
        std::vector<int> levels{10, 10, 10, 4, 2};
        Standings(each.place, levels, 3);
        // Has to be read before the window is shown, because showing a finished race already pays
        // the chest.
        const int before = Coins();
        int chest = 0;
        // The expected sum comes from the loaded race data, indexed by place, so the test still
        // holds when the rewards are changed. Only coins are added up, as only the coin balance is
        // compared.
        for (const BrennicRewardData& reward :
             manager->collectConfig()->GetRewards()[static_cast<size_t>(each.place)].ToBrennicData())
            if (reward.rewardType == BrennicRewardType::Coin) chest += reward.value;
        ASSERT_GT(chest, 0);
        panel->ShowPuplic();
        Frames(1);
        // Shown and claimed at once: a fresh race rests, and the chest is already paid.
        EXPECT_EQ(manager->EventState(), EventState::Standby);
        EXPECT_FALSE(manager->IsStartRace());
        EXPECT_TRUE(Logged("Sky_Race_Win"));
        EXPECT_EQ(Coins(), before + chest) << "paid with the claim";
        EXPECT_FALSE(panel->canClose);
        // Asking to close is refused while canClose is false, so the player cannot skip the chest
        // view.
        panel->HidePuplic();
        EXPECT_TRUE(panel->isShowing) << "closing waits for the chest";
        Pass(2.6);
        ASSERT_TRUE(panel->winRace->GetNode().ActiveInHierarchy());
        ASSERT_TRUE(panel->winRace->chest);
        EXPECT_EQ(panel->winRace->chest->Skin(), each.skin);
        // The first tap opens the chest once its control is back; the next, after two more seconds, closes.
        Pass(3);
        CloseOfWin().Click();
        EXPECT_TRUE(panel->winRace->isClaimed);
        // A second tap straight after the first must do nothing. Once 2.6 s have passed, longer
        // than the two-second wait, the same tap closes the view and sends the place.
        CloseOfWin().Click();
        EXPECT_TRUE(ear->places.empty()) << "not before the close control is back";
        Pass(2.6);
        CloseOfWin().Click();
        Pass(1);
        EXPECT_EQ(ear->places, std::vector<int>{each.place});
        EXPECT_EQ(Coins(), before + chest) << "the close pays nothing more";
        EXPECT_FALSE(panel->isShowing) << "the chest's close closes the window";
    }
}

TEST_F(RaceScreens, AQuitBeforeTheChestIsOpenedKeepsTheChestPaidOnce) {
    OpenAndJoin();
    Standings(0, {10, 3, 3, 2, 1}, 1);
    // Run out: the player leads, not at the target, and takes the gold chest.
    manager->GetRaceInfor().endDate = EventTime::Format(clock.LocalNow() - std::chrono::seconds(1));
    manager->SaveData();
    const int before = Coins();
    panel->ShowPuplic();
    Pass(3);
    const int paid = Coins();
    EXPECT_GT(paid, before);
    // The quit comes before any tap on the chest, so the coins can only have come from the claim
    // made when the window was shown.
    world->Quit();
    Restart();
    Build();
    EXPECT_EQ(Coins(), paid) << "nothing lost, nothing paid twice";
    EXPECT_FALSE(manager->IsStartRace());
}

// With three places taken, a player at index 3 or 4 gets none. `place` stays empty, no coins are
// paid and no place is reported, but the race is still put to rest.
TEST_F(RaceScreens, FourthOrFifthShowsTheLoseViewAndResetClosesIt) {
    for (int at : {3, 4}) {
        SCOPED_TRACE(at);
        store->DeleteAll();
        Restart();
        Build();
        OpenAndJoin();
        Standings(at, {10, 10, 10, 1, 0}, 3);
        const int before = Coins();
        panel->ShowPuplic();
        Frames(1);
        EXPECT_TRUE(Logged("Sky_Race_Lose"));
        EXPECT_FALSE(panel->place.has_value());
        Pass(2.6);
        // Checked on both sides of the fade: about 2.6 s after showing the window still refuses to
        // close, and half a second later it allows it.
        EXPECT_FALSE(panel->canClose) << "while the lose view fades in";
        Pass(0.5);
        EXPECT_TRUE(panel->canClose);
        EXPECT_TRUE(panel->loseRace->GetNode().ActiveInHierarchy());
        panel->GetNode().Find<Button>("lose-ok").Click();
        Pass(1);
        EXPECT_FALSE(panel->isShowing);
        EXPECT_FALSE(panel->loseRace->GetNode().ActiveSelf());
        EXPECT_TRUE(ear->places.empty());
        EXPECT_EQ(Coins(), before);
        EXPECT_EQ(manager->EventState(), EventState::Standby);
    }
}

// The levels give three kinds of flight on a track of ten: index 0 is at the target, index 1
// exactly halfway, and the last two have not moved. The player sits at index 2 with 3 levels.
TEST_F(RaceScreens, TheLinesFollowTheRaceOrderAndFlyAsFarAsEachRacerHasCome) {
    OpenAndJoin();
    // Ten to win: the leader at the target, the next at half of it.
    Standings(2, {10, 5, 3, 0, 0}, 1);
    panel->ShowPuplic();
    Frames(1);
    EXPECT_TRUE(panel->canClose) << "a running race only shows";
    EXPECT_NE(panel->content->Value().find("10 levels"), std::string::npos);
    const RaceInfor& race = manager->GetRaceInfor();
    for (size_t i = 0; i < race.users.size(); ++i) {
        LineUserRaceUI& line = *panel->lineRaceUsers[i];
        EXPECT_EQ(line.user.idUser, race.users[i].idUser);
        EXPECT_EQ(line.amountLevelWin->Value(), std::to_string(race.users[i].levelPass));
        // The badge depends on the line's position alone. Indexes 1 and 2 show one although only
        // the leader has finished.
        EXPECT_EQ(line.badge->GetNode().ActiveSelf(), i < 3);
    }
    // The player's line takes its name from the profile helper and not from the name kept in the
    // race data.
    EXPECT_EQ(panel->lineRaceUsers[2]->nameUser->Value(), RacePlayerName());
    LineUserRaceUI& leader = *panel->lineRaceUsers[0];
    LineUserRaceUI& half = *panel->lineRaceUsers[1];
    LineUserRaceUI& last = *panel->lineRaceUsers[4];
    const float start = half.sPos->position.x;
    const float finish = half.fPos->position.x;
    // Line k's plane scales in after 0.5 + 0.2 k s and starts to move after 1 + 0.2 k s.
    Pass(0.45);
    EXPECT_LT(leader.plane->scale.x, 0.01f);
    Pass(0.6);
    EXPECT_GT(leader.plane->scale.x, 0.5f);
    // At about 1.07 s the last line, k = 4, is still waiting, since 0.5 + 0.2 * 4 is 1.3 s.
    EXPECT_LT(last.plane->scale.x, 0.01f);
    Pass(0.25 + 0.55);
    EXPECT_NEAR(half.plane->position.x, start + (finish - start) * 0.5f, 1.f) << "half the target, halfway in 0.55 s";
    Pass(1);
    EXPECT_NEAR(leader.plane->position.x, LineUserRaceUI::kFinishX, 1.f) << "at the target, past the flag";
    EXPECT_NEAR(last.plane->position.x, start, 1.f);
    Pass(3);
    EXPECT_NEAR(leader.badgeBox->position.x, leader.fPosBadge->position.x, 1.f) << "the medal lands on the winner";
    // The second racer has not finished, so the medal stays where it started, although the line
    // has a badge.
    EXPECT_NEAR(half.badgeBox->position.x, half.sPosBadge->position.x, 1.f);
    panel->HidePuplic();
    Pass(1);
    EXPECT_FALSE(panel->isShowing);
}

// Up to ten characters a name is kept whole. A longer one is cut to seven followed by three dots,
// so 11 letters become "Abcdefg...". The accented name shows that characters are counted and not
// bytes. The name "my" stands for the player and is replaced by the profile name with its outer
// spaces removed.
TEST_F(RaceScreens, TheBannerShortensLongNamesAndShowsThePlayersOwn) {
    UserData::Info().name = "  Skye  ";
    struct Case {
        std::string name, shown;
    };
    for (const Case& each : {Case{"my", "Skye"}, Case{"Abcdefghij", "Abcdefghij"}, Case{"Abcdefghijk", "Abcdefg..."},
                             Case{"Zoë Ångström", "Zoë Ång..."}}) {
        EXPECT_EQ(SkyRaceMiniPlayer::ShortName(each.name), each.shown) << each.name;
    }
}

// Takes the banner through its parts in the order a player meets them. The test calls SetUp after
// changing the race behind the banner's back, since it checks the new state at once without
// stepping a frame.
TEST_F(RaceScreens, TheBannerShowsJoinThenTheMiniLeaderboardThenTheEnd) {
    using Part = SkyRaceBannerHandler::Part;
    EXPECT_EQ(SkyRaceBannerHandler::PartToShow(), Part::None) << "no race record";
    Node& bannerNode = Layouts::Instantiate(std::string(SkyRaceBannerHandler::kLayout), world->Root());
    auto& banner = SkyRaceBannerHandler::Attach(bannerNode);
    auto& mini = *banner.MiniLB->Get<SkyRaceBanner>();
    Frames(1);
    EXPECT_FALSE(banner.banner->ActiveSelf());
    manager->SetRemote({3, 60, 30, 15, 8, 10}, date::floor<date::days>(clock.LocalNow()));
    Frames(2);
    banner.SetUp();
    EXPECT_TRUE(banner.banner->ActiveSelf());
    EXPECT_TRUE(banner.Join->ActiveSelf());
    banner.joinBtn->Click();
    Frames(1);
    EXPECT_TRUE(manager->IsStartRace());
    EXPECT_TRUE(banner.MiniLB->ActiveSelf());
    EXPECT_FALSE(banner.Join->ActiveSelf());
    EXPECT_EQ(store->GetInt(std::string(RacePanel::kTutorialKey), 0), 1) << "the first join from the banner";
    // The rows list the racers in race order, with levels over the target.
    Standings(1, {4, 3, 2, 1, 0}, 0);
    mini.SetUp();
    ASSERT_EQ(mini.players.size(), 5u);
    EXPECT_EQ(mini.players[0]->rank->Value(), "1");
    EXPECT_EQ(mini.players[0]->race->Value(), "4/10");
    // Four levels of ten fill 0.4 of the row, the same ratio as the text beside it.
    EXPECT_FLOAT_EQ(mini.players[0]->fill->fillAmount, 0.4f);
    EXPECT_EQ(mini.players[1]->name->Value(), SkyRaceMiniPlayer::ShortName("my"));
    // Rivals done while the session still runs: the banner keeps its leaderboard.
    Standings(1, {10, 10, 10, 1, 0}, 3);
    banner.SetUp();
    EXPECT_TRUE(banner.MiniLB->ActiveSelf());
    // Only the end of the event switches the banner to its last part. The same standings a moment
    // earlier, with three racers through, left the leaderboard in place.
    manager->collect.EndEvent();
    banner.SetUp();
    EXPECT_TRUE(banner.End->ActiveSelf());
    banner.viewRewardBtn->Click();
    Frames(1);
    EXPECT_TRUE(panel->isShowing);
    // Here the whole banner node is switched off and not just one of its parts, because the race
    // window has taken over.
    EXPECT_FALSE(bannerNode.ActiveSelf());
}

TEST_F(RaceScreens, TheHomeButtonFollowsTheRaceAndTheIntroJoinsWithTheTutorialLater) {
    manager->SetRemote({3, 60, 30, 15, 0, 10}, date::floor<date::days>(clock.LocalNow()));
    Frames(2);
    Node& buttonNode = Layouts::Instantiate(std::string(RaceBtn::kLayout), world->Root());
    RaceBtn& button = RaceBtn::Attach(buttonNode);
    IntroRacePanel& intro = IntroRacePanel::Place(world->Root());
    Frames(2);
    EXPECT_TRUE(button.body->ActiveSelf());
    EXPECT_EQ(button.eventState->Value(), "Open");
    manager->ShowIntro();
    Frames(1);
    EXPECT_TRUE(intro.isShowing);
    EXPECT_NE(intro.contentTxt->Value().find("10 levels"), std::string::npos);
    // The join button does several things at once: it starts the race, logs the join, and opens
    // the race window, which stays locked until the tutorial is up.
    intro.GetNode().Find<Button>("join").Click();
    Frames(1);
    EXPECT_TRUE(manager->IsStartRace());
    EXPECT_TRUE(Logged("Sky_Race_Join"));
    EXPECT_TRUE(panel->isShowing);
    EXPECT_FALSE(panel->canClose) << "the tutorial's delay";
    Pass(2.2);
    EXPECT_TRUE(panel->canClose);
    EXPECT_TRUE(panel->tut->isShowing);
    Pass(1.2);
    // A label with minutes in it shows that the button now counts down and no longer says "Open".
    EXPECT_NE(button.eventState->Value().find("m "), std::string::npos)
        << "the time left: " << button.eventState->Value();
    // The rivals finish while the session runs: "Finished", frozen until tapped.
    Standings(3, {10, 10, 10, 1, 0}, 3);
    button.DelaySetUp();
    EXPECT_EQ(button.eventState->Value(), "Finished");
    // While this is false the countdown does not write over "Finished".
    EXPECT_FALSE(button.canUpdateBtnState);
    // The claim rests the race: the button goes.
    manager->OnClaimReward(false);
    Frames(1);
    EXPECT_FALSE(button.body->ActiveSelf());
}

TEST_F(RaceScreens, TheOwnHowToClosesOnlyOnceItsCloseHasComeBack) {
    Node& node = Layouts::Instantiate("events/race/tutorial", world->Root());
    auto& how = node.Add<RaceTutPanel>();
    Frames(1);
    EXPECT_FALSE(how.parent->ActiveSelf()) << "hidden until asked";
    how.ShowPublic();
    Frames(2);
    EXPECT_TRUE(how.isShowing);
    Button& close = node.Find<Button>("close");
    // With the two frames before it this makes about 1.43 s, just under the 1.5 s after which the
    // close button appears.
    Pass(1.4);
    EXPECT_LT(close.GetNode().scale.x, 0.01f) << "the close waits 1.5 s";
    // The click reaches the handler although the button is scaled to nothing, so the refusal has
    // to come from canClose. That turns true somewhere between 1.9 and 2.1 s after opening.
    close.Click();
    Pass(0.5);
    EXPECT_TRUE(how.isShowing) << "a close before it has come back is refused";
    EXPECT_FALSE(how.canClose);
    Pass(0.2);
    EXPECT_TRUE(how.canClose);
    close.Click();
    Pass(1);
    EXPECT_FALSE(how.isShowing);
    EXPECT_FALSE(how.parent->ActiveSelf());
}

TEST_F(RaceScreens, AToastTellsOfOneRivalAtATimeAndNeverOfThePlayer) {
    Node& node = Layouts::Instantiate("events/race/toast", world->Root());
    auto& toast = node.Add<NoticeRaceUI>();
    Frames(1);
    // Both heights come from marker nodes in the layout, so the test follows the layout when it is
    // moved. They must differ, or the checks for hidden and shown would mean nothing.
    const float hidden = toast.posInit->position.y;
    const float shown = toast.posTarGet->position.y;
    ASSERT_NE(hidden, shown);
    EXPECT_FLOAT_EQ(toast.rect->position.y, hidden) << "out of sight until a rival moves";
    UserRace me, rival, other;
    me.nameUser = "my";
    rival.idUser = 3;
    rival.nameUser = "  Mira ";
    other.idUser = 4;
    other.nameUser = "Tomasz";
    // Both entry points are tried with the player, as each has to turn the player away by itself.
    toast.SetUp(me);
    toast.SetUpPriority(me);
    EXPECT_FALSE(toast.isShowing);
    // This entry announces a rival who has completed the race, while SetUp announces a single
    // match won. The name is trimmed before it goes into the text.
    toast.SetUpPriority(rival);
    const std::string completed =
        "Your opponent <color=#4B971D>Mira</color>, has completed the <color=#4B971D>Zez Avez</color> event";
    EXPECT_EQ(toast.content->Value(), completed);
    // Whichever way it comes, a second toast while one shows is dropped.
    toast.SetUp(other);
    toast.SetUpPriority(other);
    EXPECT_EQ(toast.content->Value(), completed);
    // The toast is in place after 0.6 s, still there at 2.4 s and gone by 3.4 s, which leaves room
    // for the slides around its two-second stay.
    Pass(0.6);
    EXPECT_NEAR(toast.rect->position.y, shown, 1.f);
    Pass(1.8);
    EXPECT_NEAR(toast.rect->position.y, shown, 1.f) << "it stays two seconds";
    Pass(1);
    EXPECT_NEAR(toast.rect->position.y, hidden, 1.f);
    EXPECT_FALSE(toast.isShowing);
    // With the toast hidden again a new one is accepted, which shows that the earlier one was
    // dropped and not queued.
    toast.SetUp(other);
    EXPECT_EQ(toast.content->Value(),
              "Your opponet <color=#4B971D>Tomasz</color> , has just claimed <color=#4B971D>Victory</color> in a "
              "match winthin the event <color=#4B971D>Zez Avez</color>");
}

TEST_F(RaceScreens, TheHomeIconFliesItsMarkerHomeAndThenSaysWhenThePlayerIsThrough) {
    OpenAndJoin();
    Standings(0, {1, 0, 0, 0, 0}, 0);
    Node& node = Layouts::Instantiate(std::string(BtnRaceHome::kLayout), world->Root());
    auto& icon = BtnRaceHome::Attach(node);
    Frames(1);
    ASSERT_TRUE(node.ActiveSelf()) << "a joined race shows its icon";
    // Start and end are read before the animation runs, so the checks compare with fixed points
    // taken from the layout.
    const Vec2 from = icon.iniPos->position;
    const Vec2 to = icon.targetPos->position;
    icon.RunAnimation();
    EXPECT_TRUE(icon.raceAnim->ActiveSelf());
    // At 0.25 s the marker is fully scaled but has not left, as its flight begins at 0.3 s.
    Pass(0.25);
    EXPECT_NEAR(icon.raceAnim->scale.x, 1.f, 0.05f) << "scaled in over 0.2 s";
    EXPECT_NEAR(icon.raceAnim->position.x, from.x, 1.f) << "it waits 0.3 s before it flies";
    Pass(0.2);
    // Now 0.15 s into the flight, the marker must be more than halfway. Taking the absolute value
    // keeps the check valid whichever way the layout makes it fly.
    EXPECT_GT(std::abs(icon.raceAnim->position.x - from.x), 0.5f * std::abs(to.x - from.x));
    // 0.2 s into its flight the home icon answers and the marker fades out over 0.2 s.
    Pass(0.35);
    // The fade starts at 0.3 + 0.2 = 0.5 s and ends at 0.7 s, and the check falls at 0.8 s.
    EXPECT_FALSE(icon.raceAnim->ActiveSelf());
    EXPECT_FALSE(icon.eventState->GetNode().ActiveSelf()) << "a running race shows its clock";
    // The player lands first: the next run says so.
    Standings(0, {10, 0, 0, 0, 0}, 1);
    // The new standings reach the icon through another run of the animation. The text then takes
    // the place of the clock, and the notice mark comes on.
    icon.RunAnimation();
    Pass(1.5);
    EXPECT_TRUE(icon.eventState->GetNode().ActiveSelf());
    EXPECT_EQ(icon.eventState->Value(), "Finished");
    EXPECT_FALSE(icon.clock->GetNode().ActiveSelf());
    EXPECT_TRUE(icon.noti->ActiveSelf());
}

}  // namespace
}  // namespace cv::test
