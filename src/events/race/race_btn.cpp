/*
 * Runs the race's button on the home screen. DelaySetUp decides on activation whether the button
 * shows at all, and OnUpdate then calls Refresh about once a second to match label and marker to
 * the manager's state. The manager's close and standby events hide the button at once while it is
 * active. A tap goes through OnClickBtn, which picks the race window, the intro or a message;
 * OnStarted makes sure that both windows exist.
 */
#include "events/race/race_btn.h"

#include "core/prefs/device.h"
#include "core/util/time_extension.h"
#include "core/widgets/countdown_labels.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/race/intro_race_panel.h"
#include "events/race/race_entry.h"
#include "events/race/race_manger.h"
#include "events/race/race_panel.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"RaceBtn"};

// The windows the button opens stand in the home screen; the first button of a visit builds them.
Node& HomeScreenOf(Node& from) {
    // Without a home handle this climbs to the node just below the root: in root > screen > column
    // > button it returns the screen.
    if (HomeUIHandle* home = HomeUIHandle::Instance()) return home->GetNode();
    Node* top = &from;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    return *top;
}
}  // namespace

RaceBtn& RaceBtn::Attach(Node& root) {
    return root.Add<RaceBtn>();
}

void RaceBtn::OnCreated() {
    Node& node = GetNode();
    isEventBtn = true;
    body = &node.Require("race-button");
    eventState = &Find<Text>("state");
    noti = &node.Require("noti");
    // The race shows no rank on its button.
    if (Node* rank = node.FindById("rank")) rank->SetActive(false);
    Button& press = *body->Get<Button>();
    // The button plays its click itself as it takes the tap.
    press.silent = true;
    press.OnClick(this, &RaceBtn::OnClickBtn);
    FeatureBtn::OnCreated();
}

void RaceBtn::OnStarted() {
    Node& screen = HomeScreenOf(GetNode());
    if (!RacePanel::instances()) RacePanel::Place(screen);
    if (!IntroRacePanel::Instance()) IntroRacePanel::Place(screen);
}

void RaceBtn::LoadRemote() {
    RaceManger* manager = RaceManger::instace();
    const RaceConfig* config = manager ? manager->collectConfig() : nullptr;
    // With no manager or no config the unlock level is 0.
    levelUnlock = config ? config->levelToUnlock : 0;
}

void RaceBtn::Connect() {
    RaceManger* manager = RaceManger::instace();
    // The flag keeps repeated activations from connecting the handlers twice.
    if (!manager || connected_) return;
    manager->collect.OnCloseEvent.Connect(*this, [this] { DeActiveBtn(); });
    manager->collect.OnStandbyEvent.Connect(*this, [this] { DeActiveBtn(); });
    connected_ = true;
}

void RaceBtn::Disconnect() {
    if (!connected_) return;
    // Cleared even when the manager is gone, so that the next activation can connect to a new one.
    connected_ = false;
    if (RaceManger* manager = RaceManger::instace()) {
        manager->collect.OnCloseEvent.Disconnect(*this);
        manager->collect.OnStandbyEvent.Disconnect(*this);
    }
}

void RaceBtn::OnActivated() {
    Connect();
    DelaySetUp();
}

void RaceBtn::OnDeactivated() {
    Disconnect();
}

void RaceBtn::DelaySetUp() {
    noti->SetActive(false);
    RaceManger* manager = RaceManger::instace();
    if (!manager) {
        isUnlock = false;
        body->SetActive(false);
        return;
    }
    // A race already started keeps the button up after the window for joining has closed.
    isUnlock = manager->RemainUntilClose().count() > 0 || manager->IsStartRace();
    // Starting at a full second makes the next update refresh the label without a wait.
    timer = 1;
    body->SetActive(isUnlock);
    // Refresh shrinks the body to nothing on standby, so its size has to be restored here.
    body->scale = {1, 1};
    if (isUnlock && manager->HasUnclaimReward()) noti->SetActive(true);
    if (manager->IsStartRace() && manager->GetRaceInfor().IsCompleteEvent(Device::Time().LocalNow())) {
        noti->SetActive(true);
        eventState->Set("Finished");
        // Holds "Finished" and the marker against the refresh in OnUpdate until the player taps
        // the button.
        canUpdateBtnState = false;
    }
}

void RaceBtn::OnUpdate(float dt) {
    if (!isUnlock || !canUpdateBtnState || !RaceManger::instace()) return;
    timer += dt;
    if (timer < 1) return;
    timer = 0;
    Refresh();
}

// Needs a manager; OnUpdate checks for one before it calls this.
void RaceBtn::Refresh() {
    RaceManger& manager = *RaceManger::instace();
    switch (manager.EventState()) {
        case EventState::Ready:
            eventState->Set("Open");
            noti->SetActive(true);
            break;
        case EventState::InEvent: {
            ts = manager.RemainUntilEnd();
            // With no time left the label keeps its last text until the manager's state changes.
            if (ts.count() == 0) break;
            eventState->Set(TimeExtension::ToMyString(ts, "d", "h", "m", "s"));
            noti->SetActive(false);
            break;
        }
        case EventState::Standby:
            // This hides the body and not the root that holds this component. Showing it again is
            // up to DelaySetUp.
            body->scale = {0, 0};
            body->SetActive(false);
            break;
        case EventState::FinishSession:
            eventState->Set("Finished");
            noti->SetActive(true);
            break;
        case EventState::None:
            break;
    }
}

void RaceBtn::DeActiveBtn() {
    body->SetActive(false);
}

void RaceBtn::OnClickBtn() {
    RaceSound(SoundSfx::Click);
    RaceVibrate();
    if (IsLock(std::string(kFeatureName))) return;
    if (!IsConnectInternet()) return;
    RaceManger* manager = RaceManger::instace();
    if (!manager) {
        kLog.Warn("the race button has no race");
        return;
    }
    // Read once, before any window opens, so both branches below judge by the same moment.
    const bool windowOver = manager->RemainUntilClose().count() <= 0;
    // A finished race comes before the check for a closed window, so its result can still be
    // opened late. The button then hides if the window is over.
    if (manager->IsStartRace() && manager->GetRaceInfor().IsCompleteEvent(Device::Time().LocalNow())) {
        canUpdateBtnState = true;
        if (RacePanel* panel = RacePanel::instances()) panel->ShowPuplic();
        if (windowOver) DeActiveBtn();
        return;
    }
    if (windowOver) {
        DeActiveBtn();
        ShowRaceMessage("Event has ended!");
        return;
    }
    if (HomeUIHandle::Instance()) HomeUIHandle::canShowEventPopup() = false;
    // Ready means there is a race to join, which is the intro's part; other states go to the race
    // window.
    if (manager->EventState() != EventState::Ready) {
        if (RacePanel* panel = RacePanel::instances()) panel->ShowPuplic();
    } else if (IntroRacePanel* intro = IntroRacePanel::Instance()) {
        intro->showHandel();
    }
}

}  // namespace cv
