#include "events/treasure_hunt/treasure_hunt_btn.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "events/bolt_rush/bolt_rush_messages.h"
#include "events/treasure_hunt/treasure_hunt_manager.h"

namespace cv {

LiveEventManager* TreasureHuntBtn::Manager() const {
    return TreasureHuntManager::instance();
}

EventBtn::Span TreasureHuntBtn::SessionRemain() const {
    TreasureHuntManager* manager = TreasureHuntManager::instance();
    return manager ? manager->RemainUntilEnd() : Span::zero();
}

void TreasureHuntBtn::OnStandby() {
    // The break has no button: the next hunt is offered when it is over.
    GetNode().scale = {0, 0};
    DeActiveBtn();
}

void TreasureHuntBtn::Subscribe(ProgressEventBase& model) {
    EventBtn::Subscribe(model);
    model.OnStandbyEvent.Connect(*this, [this] { DeActiveBtn(); });
}

void TreasureHuntBtn::Unsubscribe(ProgressEventBase& model) {
    EventBtn::Unsubscribe(model);
    model.OnStandbyEvent.Disconnect(*this);
}

void TreasureHuntBtn::LoadRemote() {
    TreasureHuntManager* manager = TreasureHuntManager::instance();
    levelUnlock = manager ? manager->GetLevelToUnlock() : 0;
}

void TreasureHuntBtn::OnUpdate(float dt) {
    float before = timer;
    EventBtn::OnUpdate(dt);
    // A refresh ran: during a run the second line counts the islands passed, outside it is empty.
    if (timer >= before) return;
    TreasureHuntManager* manager = TreasureHuntManager::instance();
    if (!manager || manager->HasUnclaimReward() || manager->EventState() != EventState::InEvent) return;
    Span remain = SessionRemain();
    if (remain == Span::zero()) return;
    // Past the session's end, before the tick that ends the run, the clock stops at nought.
    if (remain < Span::zero()) SetState("00:00");
    if (progressText)
        progressText->Set(std::to_string(manager->ftp.Stage()) + "/" + std::to_string(manager->ftp.TotalStage()));
}

void TreasureHuntBtn::OnClickBtn() {
    if (!TapAllowed("Treasure Hunt")) return;
    TreasureHuntManager* manager = TreasureHuntManager::instance();
    if (!manager) return;
    if (manager->HasUnclaimReward()) {
        MessageSystem::TriggerEvent(MessageKey::FirstTryProgressive::ShowPopup, TreasureHuntPart::Finish);
        if (manager->RemainUntilClose().count() <= 0) DeActiveBtn();
        return;
    }
    if (manager->RemainUntilClose().count() <= 0) {
        DeActiveBtn();
        ShowEventMessage("Event has ended!");
        return;
    }
    MessageSystem::TriggerEvent(MessageKey::FirstTryProgressive::ShowPopup,
                                manager->IsActive() ? TreasureHuntPart::MainPopup : TreasureHuntPart::StartPopup);
}

}  // namespace cv
