/*
 * Builds the wording of the skin shop's events and asks for the message window when coins fall
 * short.
 */
#include "shop/skins/skin_shop_words.h"

#include <fmt/format.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"

namespace cv {

std::string SkinEventName(const std::string& action, SkinType kind) {
    switch (kind) {
        case SkinType::Background:
            return action + "BG_";
        case SkinType::Screw:
            return action + "Screw_";
        case SkinType::Board:
            return action + "Board_";
    }
    return action + "BG_";
}

std::string TwoDigits(int id) {
    return fmt::format("{:02}", id);
}

void ShowNotEnoughCoin() {
    // The text travels inside the action passed with the window request, so it is sent only when
    // that action is run.
    MessageSystem::TriggerEvent(
        MessageKey::Windows::ShowWindows, Placement::MessagePopup,
        Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("Not Enough Coin")); }));
}

}  // namespace cv
