#include "events/bolt_rush/bolt_rush_btn.h"

#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "events/bolt_rush/bolt_rush_manager.h"
#include "events/bolt_rush/bolt_rush_messages.h"

namespace cv {

LiveEventManager* BoltRushBtn::Manager() const {
    return BoltRushManager::instance();
}

int BoltRushBtn::Rank() const {
    BoltRushManager* manager = BoltRushManager::instance();
    return manager ? manager->MyPlayerRank() : 1;
}

void BoltRushBtn::SortRank() {
    if (BoltRushManager* manager = BoltRushManager::instance()) manager->collect.SortRank();
}

EventBtn::Span BoltRushBtn::SessionRemain() const {
    BoltRushManager* manager = BoltRushManager::instance();
    return manager ? manager->RemainUntilEnd() : Span::zero();
}

void BoltRushBtn::OnStandby() {
    // The break has no button: the next session is offered when it is over.
    GetNode().scale = {0, 0};
    DeActiveBtn();
}

void BoltRushBtn::Subscribe(ProgressEventBase& model) {
    EventBtn::Subscribe(model);
    model.OnStandbyEvent.Connect(*this, [this] { DeActiveBtn(); });
}

void BoltRushBtn::Unsubscribe(ProgressEventBase& model) {
    EventBtn::Unsubscribe(model);
    model.OnStandbyEvent.Disconnect(*this);
}

void BoltRushBtn::LoadRemote() {
    BoltRushManager* manager = BoltRushManager::instance();
    levelUnlock = manager && manager->collectConfig ? manager->collectConfig->levelToUnlock : 0;
}

void BoltRushBtn::OnClickBtn() {
    if (!TapAllowed("Dive Zozi")) return;
    BoltRushManager* manager = BoltRushManager::instance();
    if (!manager) return;
    Collectible& model = manager->collect;
    if (manager->HasUnclaimReward()) {
        // In memory only: with no break time set the model comes back to Ready at its next tick. A window
        // that has closed has no record to write into; its prize is still shown and claimed.
        if (model.hasInfo()) model.CurrentState(EventState::Standby);
        MessageSystem::TriggerEvent(BoltRushManager::keyShow, BoltRushPart::Result);
        if (manager->RemainUntilClose().count() <= 0) DeActiveBtn();
        return;
    }
    if (manager->EventState() == EventState::FinishSession) {
        model.CurrentState(EventState::Standby);
        MessageSystem::TriggerEvent(BoltRushManager::keyShow, BoltRushPart::Main);
        return;
    }
    if (manager->RemainUntilClose().count() <= 0) {
        DeActiveBtn();
        ShowEventMessage("Event has ended!");
        return;
    }
    MessageSystem::TriggerEvent(BoltRushManager::keyShow,
                                manager->IsActive() ? BoltRushPart::Main : BoltRushPart::Start);
}

}  // namespace cv
