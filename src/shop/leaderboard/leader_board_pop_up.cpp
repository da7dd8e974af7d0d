/*
 * Builds the window's rows once and refills them from two ranked lists. One routine opens the
 * window (sync, then reveal) and another switches tabs under a timed cover; both end in ShowLB,
 * which picks the current list and redraws from its snapshot. The lists' answers come in through
 * OnUpdate, so the opening makes progress only while the window is updated.
 */
#include "shop/leaderboard/leader_board_pop_up.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "shop/leaderboard/leaderboard_links.h"
#include "shop/leaderboard/loading_lb.h"
#include "shop/leaderboard/profile_lb.h"

namespace cv {

namespace {

constexpr LogTag kLog{"leaderboard"};

}  // namespace

void LeaderBoardPopUp::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    loadingPage = &node.Require("loading");
    loadingPage->Require("loading-text").Add<LoadingLB>();
    scroll = &Find<ScrollView>("scroll");
    noData_ = &node.Require("no-data");
    content = &node.Require("rows");
    Node& players = node.Require("tab-players");
    Node& countries = node.Require("tab-countries");
    playerTab = &players.Find<Image>("on");
    countryTab = &countries.Find<Image>("on");
    playerText = &players.Find<Text>("label");
    countryText = &countries.Find<Text>("label");
    // The active look is read from the layout here because ShowLB later clears the sprite of
    // whichever tab is not shown.
    activeTab = playerTab->sprite;
    activeColor = Find<Text>("look-active").color;
    deActiveColor = Find<Text>("look-inactive").color;
    // OnClickTab plays the click itself, so the buttons play none of their own.
    for (Node* tab : {&players, &countries}) tab->Get<Button>()->silent = true;
    players.Get<Button>()->OnClick(this, &LeaderBoardPopUp::OnClickPlayers);
    countries.Get<Button>()->OnClick(this, &LeaderBoardPopUp::OnClickCountries);

    // The rows are made once and reused. Their number is also the limit LoadList asks for, so a
    // list never has more rows to show than there are views.
    for (int i = 0; i < kRows; ++i) {
        Node& row = Layouts::Instantiate("leaderboard/row", *content);
        ProfileLB& view = row.Add<ProfileLB>();
        profiles.push_back(&view);
        row.SetActive(false);
    }
    Node& mine = Layouts::Instantiate("leaderboard/row", node.Require("my-profile"));
    myProfile = &mine.Add<ProfileLB>();
    myProfile->isMySelf = true;
    mine.SetActive(false);
}

void LeaderBoardPopUp::OnDestroyed() {
    // The opening glide moves this node, so it is ended before the window goes.
    KillTweens(*content);
    Popup::OnDestroyed();
}

void LeaderBoardPopUp::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowLeaderboard, this, &LeaderBoardPopUp::Show);
}

void LeaderBoardPopUp::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowLeaderboard, this, &LeaderBoardPopUp::Show);
}

void LeaderBoardPopUp::OnUpdate(float) {
    // The lists' answers arrive here, once a frame; nothing waits for them.
    if (levelLB) levelLB->Pump();
    if (countryLB) countryLB->Pump();
}

void LeaderBoardPopUp::Show() {
    currentLBId = 0;
    PlayShowAnimation([this] { Popup::Show(); });
    WaitForLoading();
}

void LeaderBoardPopUp::WaitForLoading() {
    // Either routine ends by redrawing the list and lifting the cover, so one left over from
    // before would uncover the window in the middle of the new loading.
    opening_.Stop();
    switching_.Stop();
    opening_ = Start(Opening());
}

// Scroll momentum and the opening glide both move the content; both are ended before the position
// is set, or they would carry it away from the top again.
void LeaderBoardPopUp::ResetList() {
    scroll->StopMovement();
    KillTweens(*content);
    content->position = {0, 0};
}

Routine LeaderBoardPopUp::Opening() {
    KillTweens(*content);
    // The list glides back to the top under the cover, which shows at once: the lists are not waited for.
    DoMoveY(*content, 0, 0.5f).OnComplete([this] {
        scroll->StopMovement();
        content->position = {0, 0};
    });
    // The lists outlive a closing of the window, so a later opening fetches into the same objects.
    // They have to exist before the sync, which is built on both.
    if (!levelLB) levelLB = std::make_unique<Leaderboard>("Level");
    if (!countryLB) countryLB = std::make_unique<Leaderboard>("Country");
    loadingPage->SetActive(true);

    // This destroys the sync of the previous opening. WaitForLoading has already stopped the
    // routine that was awaiting it.
    sync_ = std::make_unique<LeaderboardSync>(*levelLB, *countryLB);
    if (std::optional<LeaderboardRow> player = LeaderboardLinks::Current().Player()) {
        co_await sync_->Run(*player);
    } else {
        // No record yet: nothing to publish, the lists are only read.
        kLog.Info("no player record yet; the leaderboards are only read");
        co_await sync_->Fetch(levelLB.get());
        co_await sync_->Fetch(countryLB.get());
        // Run was not called on this path, so the outcome is put together here. One failed list is
        // enough: Level ready and Country not gives Failed, though the Level tab still shows its
        // rows.
        sync_->outcome = levelLB->IsReady() && countryLB->IsReady() ? LeaderboardSync::Outcome::Done
                                                                    : LeaderboardSync::Outcome::Failed;
    }
    lastSync_ = sync_->outcome;
    co_await Seconds(1);
    loadingPage->SetActive(false);
    // The tab is read only now, so a switch that finished during the sync keeps its tab instead of
    // being thrown back to the players.
    ShowLB(currentLBId);
}

void LeaderBoardPopUp::OnClickTab(int tab) {
    PlaySfx(SoundSfx::Click);
    tabIdx = tab;
    loadingPage->SetActive(true);
    // A new press restarts the wait, and only the last tab pressed is shown: countries at 0 s and
    // players at 1 s shows the players at 3.5 s.
    switching_.Stop();
    switching_ = Start(SwitchTab(tab));
}

Routine LeaderBoardPopUp::SwitchTab(int tab) {
    co_await Seconds(kTabSeconds);
    ShowLB(tab);
    // The refilled rows get one more frame under the cover.
    co_await NextFrame();
    loadingPage->SetActive(false);
}

void LeaderBoardPopUp::ShowLB(int tab) {
    ResetList();
    currentLBId = tab;
    currentLB = tab == 0 ? levelLB.get() : countryLB.get();
    playerTab->GetNode().SetActive(tab == 0);
    countryTab->GetNode().SetActive(tab == 1);
    playerTab->sprite = tab == 0 ? activeTab : nullptr;
    countryTab->sprite = tab == 1 ? activeTab : nullptr;
    playerText->color = tab == 0 ? activeColor : deActiveColor;
    countryText->color = tab == 1 ? activeColor : deActiveColor;
    LoadMyProfile();
    LoadList();
    // The note follows readiness, not the number of rows: a fetch that succeeded with an empty
    // list does not bring it up.
    noData_->SetActive(!currentLB || !currentLB->IsReady());
}

void LeaderBoardPopUp::LoadMyProfile() {
    std::optional<LeaderboardRow> me = LeaderboardLinks::Current().Player();
    if (!me) {
        myProfile->GetNode().SetActive(false);
        return;
    }
    // The same record is looked up under a different key on each tab, since the players' list is
    // keyed by player id and the other by country.
    const std::string& key = currentLBId == 0 ? me->id : me->country;
    std::optional<LeaderboardChild> child;
    if (currentLB && currentLB->IsReady()) child = currentLB->GetDataWihUserID(key);
    // Inside the fetched rows the rank and the row come from the list; outside them the rank is -1
    // and the player's own record fills the row.
    if (child)
        myProfile->SetUp(currentLB->GetRank(key), child->row, currentLBId == 0);
    else
        myProfile->SetUp(-1, *me, currentLBId == 0);
}

void LeaderBoardPopUp::LoadList() {
    std::optional<std::vector<LeaderboardChild>> rows;
    if (currentLB && currentLB->IsReady()) rows = currentLB->GetData(static_cast<int>(profiles.size()));
    size_t shown = rows ? rows->size() : 0;
    for (size_t i = 0; i < profiles.size(); ++i) {
        // The index is the rank, 0 for the best, counted as GetRank counts it. Views past the
        // fetched rows are switched off, so none keeps a row of the other tab.
        if (i < shown) {
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): shown is 0 without rows
            profiles[i]->SetUp(static_cast<int>(i), (*rows)[i].row, currentLBId == 0);
        } else {
            profiles[i]->GetNode().SetActive(false);
        }
    }
}

void LeaderBoardPopUp::OnClickClose() {
    Popup::OnClickClose();
    Hide();
}

void LeaderBoardPopUp::Hide() {
    // Both routines stop first, so neither can redraw the list or touch the cover once the window
    // is closing.
    opening_.Stop();
    switching_.Stop();
    PlayHideAnimation([this] { Popup::Hide(); });
    for (ProfileLB* view : profiles) view->Clear();
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::Home);
}

}  // namespace cv
