/*
 * Connects the home button to the current GoldenCupManager, looked up again on each call because
 * the manager may not exist, and turns a tap into a window part sent over the message bus.
 */
#include "events/golden_cup/golden_cup_btn.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "events/golden_cup/golden_cup_manager.h"

namespace cv {

LiveEventManager* GoldenCupBtn::Manager() const {
    return GoldenCupManager::instance();
}

int GoldenCupBtn::Rank() const {
    GoldenCupManager* manager = GoldenCupManager::instance();
    // Without a manager the rank reads as 1, the top place, so callers get a number they can show.
    return manager ? manager->MyPlayerRank() : 1;
}

void GoldenCupBtn::SortRank() {
    if (GoldenCupManager* manager = GoldenCupManager::instance()) manager->compe.SortRank();
}

void GoldenCupBtn::LoadRemote() {
    if (GoldenCupManager* manager = GoldenCupManager::instance()) levelUnlock = manager->compeConfig.levelToUnlock;
}

void GoldenCupBtn::OnClickBtn() {
    if (!TapAllowed("Zarezo Rov")) return;
    GoldenCupManager* manager = GoldenCupManager::instance();
    if (!manager) return;
    bool closed = manager->RemainUntilClose().count() <= 0;
    // A waiting prize is tested before the close, because it outlives the window: with the time up
    // and a prize stored, the tap still opens the result and then retires the button.
    if (manager->HasUnclaimReward()) {
        MessageSystem::TriggerEvent(GoldenCupManager::keyShow, GoldenCupPart::Result);
        if (closed) DeActiveBtn();
        return;
    }
    if (closed) {
        DeActiveBtn();
        // The message window first: the text goes to it once it stands.
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup, Action([] {
                                        MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage,
                                                                    std::string("Event has ended!"));
                                    }));
        return;
    }
    // Reached with the window open and no prize waiting, so a running session decides between
    // board and invitation.
    MessageSystem::TriggerEvent(GoldenCupManager::keyShow,
                                manager->IsActive() ? GoldenCupPart::Main : GoldenCupPart::Start);
}

}  // namespace cv
