/*
 * Drives the race icon on the home screen: a countdown for a joined race, "Finished" once the
 * player is through, and a marker that flies to the icon after progress. OnCreated gathers the
 * nodes, and OnStarted registers the icon, places it in its column and hides it when no race is
 * joined. RunAnimation is the guarded way into the UAnim coroutine. The coroutines take a Ref to
 * the icon and test it after waiting, because the icon can be destroyed in between.
 */
#include "events/race/btn_race_home.h"

#include <algorithm>
#include <exception>

#include "core/prefs/device.h"
#include "core/widgets/countdown_labels.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "events/race/race_btn.h"
#include "events/race/race_entry.h"
#include "events/race/race_manger.h"
#include "events/race/race_panel.h"
#include "home/icons/home_icon_anim.h"
#include "platform/log.h"
#include "services/root/master_control.h"

namespace cv {

namespace {
constexpr LogTag kLog{"BtnRaceHome"};

// A rig that cannot be made is logged and comes back as null, which Play ignores, so the icon
// works on without that animation.
Rig* AddRig(Node& node, const char* name) {
    try {
        Rig& rig = node.Add<Rig>(RigLibrary::Of(node.GetWorld()).Get(name));
        node.Add<RigGraphic>();
        return &rig;
    } catch (const std::exception& e) {
        kLog.Error("the race icon has no rig '{}': {}", name, e.what());
        return nullptr;
    }
}
}  // namespace

BtnRaceHome& BtnRaceHome::Attach(Node& root) {
    return root.Add<BtnRaceHome>();
}

void BtnRaceHome::OnCreated() {
    Node& node = GetNode();
    iconHomeType = IconHomeType::Race;
    Node& clockNode = node.Require("race-clock");
    clock = &clockNode.Add<ClockUI>();
    clock->timeRemain = Ref<Text>(&clockNode.Find<Text>("race-clock-text"));
    raceAnim = &node.Require("race-marker");
    grcv = raceAnim->Get<CanvasGroup>();
    // The marker is faded through this group, so one is added when the layout has none.
    if (!grcv) grcv = &raceAnim->Add<CanvasGroup>();
    iconHome = AddRig(node.Require("race-icon"), "events/race/icon_home");
    iconFan = AddRig(node.Require("race-fan"), "events/race/icon_fan");
    targetPos = &node.Require("race-target");
    iniPos = &node.Require("race-start");
    eventState = &Find<Text>("race-home-state");
    noti = &node.Require("race-home-badge");
    Find<Button>("race-home-button").OnClick(this, &BtnRaceHome::OnClickShow);
    raceAnim->SetActive(false);
}

void BtnRaceHome::OnStarted() {
    // Registered before the early return below, so a hidden icon is in the list too; OnDestroyed
    // takes it out again.
    if (HomeIconAnim* icons = HomeIconAnim::Instance()) icons->flyIcons.push_back(this);
    StandUnderRaceButton();
    RaceManger* manager = RaceManger::instace();
    // The icon follows a joined race: its time left, or that the player is through.
    if (!manager || !manager->IsStartRace()) {
        HideIcon();
        return;
    }
    noti->SetActive(false);
    clock->GetNode().SetActive(true);
    clock->SetUp(RacePanel::GetDateEnd(manager->GetRaceInfor().endDate));
    eventState->GetNode().SetActive(false);
    // Being through wins over the countdown just set: the badge and the text replace the clock.
    if (manager->GetRaceInfor().IsUserCompleteEvent(Device::Time().LocalNow())) {
        noti->SetActive(true);
        clock->GetNode().SetActive(false);
        eventState->GetNode().SetActive(true);
        eventState->Set("Finished");
    }
}

void BtnRaceHome::StandUnderRaceButton() {
    // The column was ordered by unlock level as Home started, which leaves everything that is not a
    // feature button (this icon, No Ads) at its end. A player looks for the race by its own button.
    Node& node = GetNode();
    Node* column = node.Parent();
    if (!column) return;
    for (const auto& child : column->Children())
        if (child->Get<RaceBtn>()) {
            int under = child->SiblingIndex() + 1;
            // Moving the icon down from above the button shifts the button up by one. With the
            // button at 2, `under` is 3: an icon at 7 goes to 3, while one at 0 goes to 2, since
            // the button has then moved to 1.
            node.SetSiblingIndex(node.SiblingIndex() < under ? under - 1 : under);
            // Leaves at once, because the move has reordered the children being looped over.
            return;
        }
}

void BtnRaceHome::OnDestroyed() {
    // The list holds a bare pointer to this icon, so it has to go before the icon does.
    if (HomeIconAnim* icons = HomeIconAnim::Instance()) std::erase(icons->flyIcons, this);
    if (raceAnim) KillTweens(*raceAnim);
    if (grcv) KillTweens(*grcv);
    AddProgressIcon::OnDestroyed();
}

void BtnRaceHome::RunAnimation() {
    RaceManger* manager = RaceManger::instace();
    if (!GetNode().ActiveInHierarchy() || !manager || !manager->IsStartRace()) return;
    Anim();
}

void BtnRaceHome::Anim() {
    Start(UAnim(Ref<BtnRaceHome>(this)));
    // An earlier run leaves the marker at the target and faded out. UAnim starts its move only
    // after a 0.3 s wait, so the move begins from here.
    raceAnim->position = iniPos->position;
    grcv->alpha = 1;
}

void BtnRaceHome::Play(Rig* rig) {
    if (!rig) return;
    try {
        rig->SetAnimation(0, "animation", false);
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
}

// The marker pops up at 0 s, sets off at 0.3 s, and shrinks and fades from 0.5 s to about 0.7 s,
// when it is hidden slightly before its 0.5 s move would end. Without a passed level the flight is
// skipped, but the finished state is still checked.
Routine BtnRaceHome::UAnim(Ref<BtnRaceHome> self) {
    RaceManger* manager = RaceManger::instace();
    const UserRace* player = manager ? manager->GetRaceInfor().Player() : nullptr;
    if (player && player->levelPass >= 1) {
        Node& marker = *self->raceAnim;
        marker.SetActive(true);
        marker.scale = {0, 0};
        DoScale(marker, 1.f, 0.2f).SetEase(Ease::OutBack);
        self->Play(self->iconFan);
        co_await Seconds(0.3);
        // The icon may have been destroyed during the wait, and everything below goes through
        // self.
        if (!self.TryGet()) co_return;
        // The home icon answers while the marker is still settling: a quartic ease-out has covered
        // nearly all of its way after 0.2 s.
        DoMove(*self->raceAnim, self->targetPos->position, 0.5f).SetEase(Ease::OutQuart);
        co_await Seconds(0.2);
        if (!self.TryGet()) co_return;
        self->Play(self->iconHome);
        DoScale(*self->raceAnim, 0.8f, 0.2f);
        co_await DoFade(*self->grcv, 0.f, 0.2f);
        if (!self.TryGet()) co_return;
        self->raceAnim->SetActive(false);
    }
    // Looked up again, as the pointer from the top may be out of date after the waits.
    manager = RaceManger::instace();
    if (manager && manager->GetRaceInfor().IsUserCompleteEvent(Device::Time().LocalNow())) {
        self->noti->SetActive(true);
        self->clock->GetNode().SetActive(false);
        self->eventState->GetNode().SetActive(true);
        self->eventState->Set("Finished");
    }
}

void BtnRaceHome::OnClickShow() {
    RaceVibrate();
    if (!MasterControl::IsConnectInternet()) RaceOnline();
}

void BtnRaceHome::UpdateClock() {
    Start(ClockLater(Ref<BtnRaceHome>(this)));
}

// Waits a frame and then reads the race state. A joined race keeps its clock; otherwise, and also
// without a manager, the icon reads "Open" with its badge on.
Routine BtnRaceHome::ClockLater(Ref<BtnRaceHome> self) {
    co_await NextFrame();
    RaceManger* manager = RaceManger::instace();
    if (!self.TryGet() || (manager && manager->IsStartRace())) co_return;
    self->eventState->GetNode().SetActive(true);
    self->eventState->Set("Open");
    self->clock->GetNode().SetActive(false);
    self->noti->SetActive(true);
}

// Turns off the whole node, which also makes RunAnimation return early.
void BtnRaceHome::HideIcon() {
    GetNode().SetActive(false);
}

}  // namespace cv
