/*
 * Opens a message box when a ShowMessage message arrives and hides it on OK. It listens only
 * between activation and deactivation, and sets the text before Show, so the animation starts with
 * the new line.
 */
#include "core/windows/message_popup.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace cv {

void MessagePopup::OnCreated() {
    Popup::OnCreated();
    // OnShowMessage uses this pointer unchecked, so it must be set before listening starts.
    txtMessage = &Find<Text>("message");
    Find<Button>("ok").OnClick(this, &MessagePopup::OnClickClose);
}

void MessagePopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowMessage, this, &MessagePopup::OnShowMessage);
}

void MessagePopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowMessage, this, &MessagePopup::OnShowMessage);
}

void MessagePopup::OnShowMessage(std::string text) {
    PlaySfx(SoundSfx::OpenPopup);
    txtMessage->Set(std::move(text));
    Show();
}

void MessagePopup::Show() {
    PlayShowAnimation([this] { Popup::Show(); });
}

void MessagePopup::Hide() {
    PlayHideAnimation([this] { Popup::Hide(); });
}

void MessagePopup::OnClickClose() {
    Popup::OnClickClose();
    Hide();
}

}  // namespace cv
