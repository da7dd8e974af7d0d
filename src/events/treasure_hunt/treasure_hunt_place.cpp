#include "events/treasure_hunt/treasure_hunt_place.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/node.h"
#include "events/treasure_hunt/treasure_hunt_manager.h"
#include "events/treasure_hunt/treasure_hunt_popup.h"
#include "gameplay/results/result_links.h"
#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"TreasureHunt"};

// A window listens now: it plays the result and releases the reporter.
bool Listening() {
    TreasureHuntPopup* popup = TreasureHuntPopup::Current();
    return popup && popup->GetNode().ActiveInHierarchy();
}

void Report(bool won, Action then) {
    TreasureHuntManager* manager = TreasureHuntManager::instance();
    if (!manager) {
        if (then) then();
        return;
    }
    if (Listening()) {
        manager->UpdateProgress(won, std::move(then));
        return;
    }
    // The level's end has no window of the hunt standing: one is made over it first.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::TreasurePanel, Action([won, then] {
                                    TreasureHuntManager* manager = TreasureHuntManager::instance();
                                    if (manager && Listening()) {
                                        manager->UpdateProgress(won, then);
                                        return;
                                    }
                                    // Without a window the result still counts, and the player goes on.
                                    kLog.Warn("no Treasure Hunt window to show the result on");
                                    if (manager) {
                                        manager->ftp.UpdateEvent(std::any(won ? 1 : -1));
                                        if (!won) manager->ftp.EndEvent();
                                    }
                                    if (then) then();
                                }));
}

}  // namespace

void PlaceTreasureHunt(Node& events) {
    events.AddChild("TreasureHuntManager").Add<TreasureHuntManager>();
    WindowsManager::Register<TreasureHuntPopup>(std::string(TreasureHuntPopup::kLayout));

    ResultLinks& results = ResultLinks::Current();
    results.treasureHuntActive = [] {
        TreasureHuntManager* manager = TreasureHuntManager::instance();
        return manager && manager->IsActive();
    };
    results.treasureHuntUpdate = [](bool won, Action then) { Report(won, std::move(then)); };
    // The lose and give-up windows list the run at stake while one is going; what others put in the
    // list stays.
    results.lostItems = [previous = results.lostItems] {
        LostItems lost = previous ? previous() : LostItems{};
        TreasureHuntManager* manager = TreasureHuntManager::instance();
        lost.treasureInEvent = manager && manager->EventState() == EventState::InEvent;
        lost.treasureStage = manager ? manager->PlayerStage() : 0;
        return lost;
    };
}

}  // namespace cv
