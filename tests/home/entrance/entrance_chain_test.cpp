#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_starter_data.h"
#include "entrance_fixture.h"
#include "gameplay/results/result_links.h"
#include "home/entrance/entrance_links.h"
#include "home/entrance/win_progress_listener.h"
#include "home/icons/add_progress_icon.h"
#include "home/icons/home_icon_anim.h"
#include "platform/preferences.h"

namespace cv::test {
namespace {

using Shown = std::vector<std::string>;

// The one-time offers of a visit from a level have had their turn, so the rotating list decides.
void UseUpOneTimeOffers(Preferences& prefs) {
    prefs.SetInt(ShowPopUpHandle::kFirstTimeShowHome, 1);
    prefs.SetInt(ShowPopUpHandle::kSecondTimeShowHome, 1);
}

TEST_F(EntranceRun, OffersStartAboveTheRemoteLevel) {
    // Level 5 with the defaults: the visit goes straight to the event intro, and the chain ends.
    AtLevel(5);
    StartHandler();
    Visit(SceneName::Gameplay);
    EXPECT_TRUE(ear->windows.empty());
    EXPECT_EQ(intros, 1);
    EXPECT_EQ(home->homePopupOrder, HomePopupOrder::End);
    EXPECT_EQ(handle->countShow, 0);

    // Level 6: the first such visit of the install brings the remove-ads offer, and marks it used.
    AtLevel(6);
    Visit(SceneName::Gameplay);
    EXPECT_EQ(ear->windows, std::vector<Placement>{Placement::RemoveAdsPopup});
    EXPECT_EQ(ear->shown, Shown{"remove-ads"});
    EXPECT_EQ(store->GetInt(ShowPopUpHandle::kFirstTimeShowHome, 0), 1);
    // The event intro waits for the offer's close.
    EXPECT_EQ(intros, 1);
    home->SetEventViewPopup();
    EXPECT_EQ(intros, 2);
}

TEST_F(EntranceRun, TheRotatingListCountsVisitsFromLevels) {
    UseUpOneTimeOffers(*store);
    AtLevel(10);
    StartHandler();
    std::vector<Shown> visits;
    for (int visit = 1; visit <= 12; ++visit) {
        ear->Clear();
        Visit(SceneName::Gameplay);
        visits.push_back(ear->shown);
    }
    // The starter pack is not yet offered at level 10; ads are on, so the list is the season pass, the
    // flash sale, the special offer and remove-ads: every third visit shows the next one.
    EXPECT_EQ(visits, (std::vector<Shown>{
                          {}, {}, {"pack 2"}, {}, {}, {"flash-sale"}, {}, {}, {"pack 0"}, {}, {}, {"remove-ads"}}));
    EXPECT_EQ(handle->countShow, 12);
    EXPECT_EQ(handle->preShow, 12);
}

TEST_F(EntranceRun, WithAdsRemovedNoVisitOffersRemoveAds) {
    store->SetInt("AdEnabled", 0);
    store->SetInt(ShowPopUpHandle::kSecondTimeShowHome, 1);
    AtLevel(10);
    StartHandler();
    // The first qualifying visit of the run: straight to the event intro, with no window.
    Visit(SceneName::Gameplay);
    EXPECT_TRUE(ear->windows.empty());
    EXPECT_EQ(intros, 1);
    EXPECT_EQ(store->GetInt(ShowPopUpHandle::kFirstTimeShowHome, 0), 1);

    std::vector<Shown> offers;
    for (int visit = 2; visit <= 12; ++visit) {
        ear->Clear();
        Visit(SceneName::Gameplay);
        if (!ear->shown.empty()) offers.push_back(ear->shown);
    }
    // Three candidates: after the special offer the list starts again with the season pass.
    EXPECT_EQ(offers, (std::vector<Shown>{{"pack 2"}, {"flash-sale"}, {"pack 0"}, {"pack 2"}}));
}

TEST_F(EntranceRun, TheStarterPackHasOneTurnAndAReadySpinComesNext) {
    store->SetInt(ShowPopUpHandle::kFirstTimeShowHome, 1);
    AtLevel(20);
    StartHandler();
    auto& links = EntranceLinks::Of(*world);
    links.spinTickets = [] { return 1; };
    links.spinStackLevel = [] { return 0; };
    Visit(SceneName::Gameplay);  // the run's first qualifying visit
    ear->Clear();
    Visit(SceneName::Gameplay);
    EXPECT_EQ(ear->shown, Shown{"pack 1"});
    EXPECT_EQ(store->GetInt(ShowPopUpHandle::kSecondTimeShowHome, 0), 1);
    EXPECT_TRUE(DataPlayer::GetModule<PlayerStarterData>().IsHaveCountDownPack());

    // Next visit: a spin is ready, so the wheel opens and the event intro runs beside it.
    ear->Clear();
    int before = intros;
    Visit(SceneName::Gameplay);
    EXPECT_EQ(ear->windows, std::vector<Placement>{Placement::SpinPanel});
    EXPECT_EQ(ear->shown, Shown{"spin"});
    EXPECT_EQ(intros, before + 1);
}

TEST_F(EntranceRun, TheSpinButtonsCloseOnlyReArmsTheEventIntro) {
    AtLevel(3);
    StartHandler();
    Visit(SceneName::Gameplay);
    ASSERT_EQ(intros, 1);
    // Opened from its home button, the wheel's close asks for the intro: none comes, the flag is back.
    HomeUIHandle::canShowEventPopup() = false;
    home->homePopupOrder = HomePopupOrder::CheerPopup;
    home->SetEventViewPopup();
    Frames(2);
    EXPECT_EQ(intros, 1);
    EXPECT_TRUE(HomeUIHandle::canShowEventPopup());
    EXPECT_EQ(home->homePopupOrder, HomePopupOrder::CheerPopup);
    // The next call runs the intro and ends the chain; a later step cannot move it on.
    home->SetEventViewPopup();
    EXPECT_EQ(intros, 2);
    EXPECT_EQ(home->homePopupOrder, HomePopupOrder::End);
    home->SetNextHomeViewPopup();
    EXPECT_EQ(home->homePopupOrder, HomePopupOrder::End);
}

TEST_F(EntranceRun, AFreshStartGoesToTheIntroThenToTheFocusOffers) {
    AtLevel(10);
    StartHandler();
    ASSERT_EQ(ShowPopUpHandle::TimeSession(), 1);
    Visit(SceneName::Loading, 3);
    // The very first start: no offer, on to the event intro; the blocker is lifted.
    EXPECT_TRUE(ear->windows.empty());
    EXPECT_EQ(intros, 1);
    EXPECT_FALSE(home->rayCast->raycastTarget);

    // Next start: the chain ends and the season pass offer opens; its close brings the intro.
    home->GetNode().Parent()->Destroy();
    home = nullptr;
    Frames(1);
    handle->GetNode().Destroy();
    Frames(1);
    StartHandler();
    ASSERT_EQ(ShowPopUpHandle::TimeSession(), 2);
    Visit(SceneName::Loading, 3);
    EXPECT_EQ(ear->shown, Shown{"pack 2"});
    EXPECT_EQ(home->homePopupOrder, HomePopupOrder::End);
    EXPECT_FALSE(home->rayCast->GetNode().ActiveInHierarchy());
    EXPECT_EQ(intros, 1);
    home->SetEventViewPopup();
    EXPECT_EQ(intros, 2);

    // Another entry in the run moves the focus list on: the special offer.
    ear->Clear();
    Visit(SceneName::None, 3);
    EXPECT_EQ(ear->shown, Shown{"pack 0"});

    // A daily gift waiting comes first, with no window request and no Daily state.
    auto& links = EntranceLinks::Of(*world);
    links.dailyGiftUnlocked = [] { return true; };
    links.dailyGiftWaiting = [] { return true; };
    ear->Clear();
    Visit(SceneName::None, 3);
    EXPECT_EQ(ear->shown, Shown{"daily-gift"});
    EXPECT_TRUE(ear->windows.empty());
    EXPECT_EQ(home->homeState(), HomeState::Home);
}

TEST_F(EntranceRun, ARemoteTextThatIsNotThreeNumbersGivesTheDefaults) {
    StartHandler();
    struct Case {
        const char* text;
        int level, interval;
    };
    for (Case c : {Case{"7,2,1", 7, 2}, Case{"8,4", 5, 3}, Case{"x,4,1", 5, 3}, Case{"9,,1", 5, 3}, Case{"", 5, 3},
                   Case{"10, 6 ,0", 10, 6}}) {
        store->SetString(ShowPopUpHandle::kRemoteKey, c.text);
        handle->levelShowRemoveAd = handle->levelIntervalShowIAP = -1;
        handle->LoadRemote();
        EXPECT_EQ(handle->levelShowRemoveAd, c.level) << c.text;
        EXPECT_EQ(handle->levelIntervalShowIAP, c.interval) << c.text;
    }
}

TEST_F(EntranceRun, AWonLevelStartsTheVisitWithTheFlyInALostOneDoesNot) {
    AtLevel(3);
    StartHandler();
    auto& listener = root->AddChild("results").Add<WinProgressListener>();
    ResultLinks::Of(*world).listeners.push_back(&listener);

    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        for (LevelResultListener* each : std::vector<LevelResultListener*>(ResultLinks::Of(*world).listeners))
            each->OnLevelResult(LevelResult{won, 3, 4, 6});
        int before = intros;
        Visit(SceneName::Gameplay, 0.25f);
        Node& star = home->GetNode().Require("fly-normal").Require("fly-icon");
        EXPECT_EQ(star.ActiveInHierarchy(), won);
        // Blocked while the icons fly; the chain goes on a second after they start.
        if (won) {
            EXPECT_TRUE(home->rayCast->raycastTarget);
            EXPECT_EQ(home->homePopupOrder, HomePopupOrder::IconEfx);
            EXPECT_EQ(intros, before);
        }
        Seconds(1.5f);
        EXPECT_FALSE(star.ActiveInHierarchy());
        EXPECT_EQ(intros, before + 1);
        // The event step lifted the blocker and the chain is over.
        EXPECT_EQ(home->homePopupOrder, HomePopupOrder::End);
        EXPECT_FALSE(home->rayCast->raycastTarget);
    }
    // The listener leaves the result screen's list with its object.
    listener.GetNode().Destroy();
    Frames(1);
    EXPECT_TRUE(ResultLinks::Of(*world).listeners.empty());
}

TEST_F(EntranceRun, FlyIconsRunOnlyForTheirRunningEvents) {
    AtLevel(3);
    StartHandler();
    Visit(SceneName::None, 0.1f);
    HomeIconAnim* anim = HomeIconAnim::Instance();
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->flyIcons.size(), 8u);
    auto allowed = [&] {
        std::vector<IconHomeType> types;
        for (AddProgressIcon* icon : anim->flyIcons)
            if (icon->AllowToRunAnim()) types.push_back(icon->iconHomeType);
        return types;
    };
    // No event is running: only the plain star.
    EXPECT_EQ(allowed(), std::vector<IconHomeType>{IconHomeType::Normal});

    auto& links = EntranceLinks::Of(*world);
    int boltScore = 0;
    bool joined = false;
    links.masterPassUnlocked = [] { return true; };
    links.goldenCupInEvent = [] { return true; };
    links.boltRushInEvent = [] { return true; };
    links.boltRushScore = [&] { return boltScore; };
    links.raceInEvent = [] { return true; };
    links.raceStarted = [&] { return joined; };
    // Dive Zozi with a score of 0 and a race not joined stay hidden.
    EXPECT_EQ(allowed(),
              (std::vector<IconHomeType>{IconHomeType::Normal, IconHomeType::MasterPass, IconHomeType::GoldenCup}));
    boltScore = 3;
    joined = true;
    links.mysticBrewInEvent = links.pumpkinInEvent = links.skyRiseInEvent = [] { return true; };
    EXPECT_EQ(allowed().size(), 8u);
}

TEST_F(EntranceRun, TheSeasonPassIconOpensThePassOnlyBeforeItsTutorial) {
    AtLevel(3);
    StartHandler();
    Visit(SceneName::None, 0.1f);
    auto& links = EntranceLinks::Of(*world);
    int opened = 0;
    bool tutorialStarted = false;
    links.masterPassUnlocked = [] { return true; };
    links.masterPassTutorialStarted = [&] { return tutorialStarted; };
    links.showMasterPassPanel = [&] { ++opened; };
    AddProgressIcon* pass = nullptr;
    for (AddProgressIcon* icon : HomeIconAnim::Instance()->flyIcons)
        if (icon->iconHomeType == IconHomeType::MasterPass) pass = icon;
    ASSERT_NE(pass, nullptr);

    pass->RunAnimation();
    Seconds(1.2f);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(pass->icon->ActiveInHierarchy());
    tutorialStarted = true;
    pass->RunAnimation();
    Seconds(1.2f);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace cv::test
