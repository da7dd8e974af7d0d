/*
 * Picks the part of the race banner that fits the race's state and leads its two buttons to the
 * race window. Activation connects the buttons and runs SetUp, which asks PartToShow for the part;
 * deactivation disconnects them, so that turning the banner off and on does not connect a button
 * twice. Both buttons first need the race to be online and then get their window from Window,
 * which takes the existing one before it places another.
 */
#include "events/race/sky_race_banner_handler.h"

#include "core/prefs/device.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "events/race/race_entry.h"
#include "events/race/race_manger.h"
#include "events/race/race_panel.h"
#include "events/race/sky_race_banner.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"SkyRaceBanner"};
}  // namespace

SkyRaceBannerHandler& SkyRaceBannerHandler::Attach(Node& root) {
    return root.Add<SkyRaceBannerHandler>();
}

void SkyRaceBannerHandler::OnCreated() {
    Node& node = GetNode();
    banner = &node.Require("race-banner");
    End = &node.Require("race-end");
    Join = &node.Require("race-join");
    MiniLB = &node.Require("race-mini-lb");
    // A layout that already carries the component keeps it, so the rows are not set up twice.
    if (!MiniLB->Get<SkyRaceBanner>()) MiniLB->Add<SkyRaceBanner>();
    viewRewardBtn = &Find<Button>("race-view");
    joinBtn = &Find<Button>("race-join-button");
}

void SkyRaceBannerHandler::OnActivated() {
    viewRewardBtn->OnClick(this, &SkyRaceBannerHandler::OnViewReward);
    joinBtn->OnClick(this, &SkyRaceBannerHandler::OnJoin);
    SetUp();
}

void SkyRaceBannerHandler::OnDeactivated() {
    viewRewardBtn->onClick.Disconnect(*this);
    joinBtn->onClick.Disconnect(*this);
}

// The order of the tests matters: a race in progress shows the standings before completion is
// looked at, and completion counts only for a race the player has joined.
SkyRaceBannerHandler::Part SkyRaceBannerHandler::PartToShow() {
    RaceManger* manager = RaceManger::instace();
    if (!manager || !manager->collect.IsOpenEvent()) return Part::None;
    const EventState state = manager->EventState();
    const bool joined = manager->IsStartRace();
    if (state == EventState::Ready && !joined) return Part::Join;
    if (state == EventState::InEvent) return Part::MiniLB;
    if (joined && manager->GetRaceInfor().IsCompleteEvent(Device::Time().LocalNow())) return Part::End;
    return Part::None;
}

void SkyRaceBannerHandler::SetUp() {
    // Everything is switched off first, so that the part of an earlier state does not stay beside
    // the new one.
    banner->SetActive(false);
    End->SetActive(false);
    Join->SetActive(false);
    MiniLB->SetActive(false);
    RaceManger* manager = RaceManger::instace();
    if (!manager || !manager->collect.IsOpenEvent()) return;
    switch (PartToShow()) {
        case Part::Join:
            Join->SetActive(true);
            break;
        case Part::MiniLB:
            MiniLB->SetActive(true);
            break;
        case Part::End:
            End->SetActive(true);
            break;
        case Part::None:
            break;
    }
    banner->SetActive(true);
}

RacePanel* SkyRaceBannerHandler::Window(Node& from) {
    if (RacePanel* panel = RacePanel::instances()) return panel;
    // Inside the window the banner stands in, so that it goes with it; it draws over that window.
    if (Popup* window = from.GetInParent<Popup>()) return &RacePanel::Place(window->GetNode());
    // Climbs to the node just below the root: from a banner in a layer of a screen under the root,
    // it stops at the screen.
    Node* top = &from;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    return &RacePanel::Place(*top);
}

void SkyRaceBannerHandler::OnJoin() {
    if (!RaceOnline()) return;
    RaceManger* manager = RaceManger::instace();
    if (!manager) return;
    manager->CreatNewEvent(nullptr);
    if (RacePanel* panel = Window(GetNode())) panel->ShowTutFromBanner();
    // Runs after the join, so that the part is chosen again from the new state.
    SetUp();
}

void SkyRaceBannerHandler::OnViewReward() {
    if (!RaceOnline()) return;
    RacePanel* panel = Window(GetNode());
    if (!panel) {
        kLog.Warn("no race window to open");
        return;
    }
    panel->ShowPuplic();
    GetNode().SetActive(false);
}

}  // namespace cv
