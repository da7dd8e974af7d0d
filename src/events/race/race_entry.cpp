/*
 * Small helpers shared by the race's screens: the online check, messages, click feedback, name
 * trimming and an image fade. RaceOnline reports a lost connection itself, through
 * ShowRaceMessage, so callers just return on false.
 */
#include "events/race/race_entry.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/windows/placement.h"
#include "engine/ui/image.h"
#include "services/root/master_control.h"
#include "shop/profile/user_data.h"

namespace cv {

bool RaceOnline() {
    if (MasterControl::IsConnectInternet()) return true;
    ShowRaceMessage("You need an internet connection to continue");
    return false;
}

// The text is moved into the action, which keeps it alive until the window runs it.
void ShowRaceMessage(std::string text) {
    // The message goes to the window once it has been made, on a later frame.
    MessageSystem::TriggerEvent(
        MessageKey::Windows::ShowWindows, Placement::MessagePopup,
        Action([text = std::move(text)] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, text); }));
}

void RaceSound(SoundSfx sound) {
    PlaySfx(sound);
}

void RaceVibrate() {
    Vibrator::Vibrate(VibrationStrength::Light);
}

std::string RaceTrimmed(const std::string& name) {
    size_t first = name.find_first_not_of(" \t\r\n");
    // Nothing but whitespace gives an empty name. Otherwise "  Ann " has first 2 and last 4, and
    // the three characters from 2 on are kept.
    if (first == std::string::npos) return {};
    size_t last = name.find_last_not_of(" \t\r\n");
    return name.substr(first, last - first + 1);
}

std::string RacePlayerName() {
    return RaceTrimmed(UserData::NAME());
}

Tween FadeImage(Image& image, float to, float seconds) {
    // The tween holds a bare pointer, so kill the image's tweens before the image goes.
    Image* target = &image;
    return TweenTo(
        target, std::function<float()>([target] { return target->color.a; }),
        [target](float a) { target->color.a = a; }, to, seconds);
}

}  // namespace cv
