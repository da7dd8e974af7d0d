/*
 * Shows one part of the Bolt Rush banner according to the manager's session state: the join, the
 * mini leaderboard or the way to the result. SetUp makes that choice from scratch, hiding
 * everything through Clear first, and runs again whenever the banner is activated or a session has
 * been created from it. The buttons do not open windows directly; they send the manager's show key
 * with the part wanted.
 */
#include "events/banners/bolt_rush_banner.h"

#include <exception>

#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "events/banners/mini_bolt_rush_leaderboard.h"
#include "events/bolt_rush/bolt_rush_manager.h"
#include "events/bolt_rush/bolt_rush_messages.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"BoltRushBanner"};
}

void BoltRushBanner::OnCreated() {
    Bind();
}

void BoltRushBanner::Bind() {
    // `banner` doubles as the mark that the lookups are done, so Bind can be called from several
    // places at no cost.
    if (banner) return;
    Node& node = GetNode();
    banner = &node.Require("banner");
    End = &node.Require("end");
    Join = &node.Require("join");
    MiniLB = &node.Require("mini-lb");
    // A leaderboard that the layout already carries is kept, not doubled.
    if (!MiniLB->Get<MiniBoltRushLeaderboard>()) MiniLB->Add<MiniBoltRushLeaderboard>();
    viewRewardBtn = &node.Find<Button>("view-reward");
    joinBtn = &node.Find<Button>("join-now");
}

void BoltRushBanner::OnActivated() {
    Bind();
    // Connected at each activation and disconnected in OnDeactivated; without that pairing a
    // second showing would add a second handler.
    viewRewardBtn->OnClick(this, &BoltRushBanner::OnViewReward);
    joinBtn->OnClick(this, &BoltRushBanner::OnJoin);
    SetUp();
}

void BoltRushBanner::OnDeactivated() {
    if (viewRewardBtn) viewRewardBtn->onClick.Disconnect(*this);
    if (joinBtn) joinBtn->onClick.Disconnect(*this);
    RemoveEvent();
}

void BoltRushBanner::Clear() {
    Bind();
    banner->SetActive(false);
    End->SetActive(false);
    MiniLB->SetActive(false);
    Join->SetActive(false);
    RemoveEvent();
}

void BoltRushBanner::SetUp() {
    Clear();
    BoltRushManager* manager = BoltRushManager::instance();
    // Returning after Clear leaves the whole banner hidden. States without a case below, such as
    // Standby, end the same way.
    if (!manager || !manager->collect.IsOpenEvent()) return;
    switch (manager->EventState()) {
        case EventState::Ready:
            // Joining now would put a new session over the prize of the last one: lead to it instead.
            (manager->HasUnclaimReward() ? End : Join)->SetActive(true);
            break;
        case EventState::InEvent:
            MiniLB->SetActive(true);
            break;
        case EventState::FinishSession:
            End->SetActive(true);
            break;
        default:
            return;
    }
    // Reached only when one of the parts was switched on, so an empty banner is not shown.
    banner->SetActive(true);
}

void BoltRushBanner::AddEvent() {
    try {
        if (BoltRushManager* manager = BoltRushManager::instance())
            manager->collect.OnStartEvent.Connect(this, &BoltRushBanner::SetUp);
    } catch (const std::exception& e) {
        kLog.Warn("the banner does not hear the session start: {}", e.what());
    }
}

void BoltRushBanner::RemoveEvent() {
    try {
        if (BoltRushManager* manager = BoltRushManager::instance()) manager->collect.OnStartEvent.Disconnect(*this);
    } catch (const std::exception& e) {
        kLog.Warn("the banner's start handler stays: {}", e.what());
    }
}

void BoltRushBanner::OnViewReward() {
    if (!EventConnectionOrMessage()) return;
    MessageSystem::TriggerEvent(BoltRushManager::keyShow, BoltRushPart::Result);
    // This hides the component's own node, not just `banner`, and it stays hidden until something
    // activates it again, as BannerWinManager does when it chooses this banner.
    GetNode().SetActive(false);
}

void BoltRushBanner::OnJoin() {
    if (!EventConnectionOrMessage()) return;
    BoltRushManager* manager = BoltRushManager::instance();
    if (!manager) return;
    MessageSystem::TriggerEvent(BoltRushManager::keyShow, BoltRushPart::StartInBanner);
    // The callback may run after the banner is gone, so it holds a Ref and checks it instead of
    // capturing `this`.
    Ref<BoltRushBanner> self(this);
    // The banner turns to its mini leaderboard once the opponents exist.
    manager->CreatNewEvent([self] {
        if (BoltRushBanner* banner = self.TryGet()) banner->SetUp();
    });
}

void BoltRushBanner::OpenEvent() {
    if (BoltRushManager* manager = BoltRushManager::instance()) manager->OpenNewEvent();
    Start(SetUpLater(Ref<BoltRushBanner>(this), 0.2f));
}

// Static, with the Ref passed by value: the routine keeps its own copy across the wait and does
// nothing if the banner was destroyed meanwhile.
Routine BoltRushBanner::SetUpLater(Ref<BoltRushBanner> self, float seconds) {
    co_await Seconds(seconds);
    if (BoltRushBanner* banner = self.TryGet()) banner->SetUp();
}

}  // namespace cv
