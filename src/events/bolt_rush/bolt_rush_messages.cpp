/*
 * Shows a line of text in the shared message window, and tests for an internet connection, telling
 * the player through that window when there is none.
 */
#include "events/bolt_rush/bolt_rush_messages.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "services/root/master_control.h"

namespace cv {

void ShowEventMessage(std::string text) {
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup,
                                Action([text = std::move(text)] {
                                    // The captured text stays const inside the lambda, so a copy
                                    // is sent.
                                    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string(text));
                                }));
}

bool EventConnectionOrMessage() {
    if (MasterControl::IsConnectInternet()) return true;
    ShowEventMessage("You need an internet connection to continue");
    return false;
}

}  // namespace cv
