/*
 * Moves a module's record text in and out of the preferences and sends the badge event after a
 * save. Saves made before registration, such as those in a module's constructor, leave a pending
 * mark that registration turns into a single event. Damaged text is copied to a second key before
 * the caller stores a fresh record over it.
 */
#include "core/save/save_module.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"save"};
}

void SaveModuleBase::Registered() {
    // Set before announcing, so that a save made by a listener is announced directly.
    registered_ = true;
    if (pendingAnnounce_) Announce();
}

void SaveModuleBase::Store(const std::string& text) {
    Device::Prefs().SetString(key_, text);
    if (!announces_) return;
    if (registered_)
        Announce();
    else
        pendingAnnounce_ = true;
}

void SaveModuleBase::Announce() {
    pendingAnnounce_ = false;
    // A listener's error must not undo a save that has been made.
    try {
        MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
    } catch (const std::exception& error) {
        kLog.Warn("{} saved; a listener of {} failed: {}", key_, MessageKey::System::UpdateNoti, error.what());
    } catch (...) {
        kLog.Warn("{} saved; a listener of {} failed", key_, MessageKey::System::UpdateNoti);
    }
}

std::optional<save_json::Json> SaveModuleBase::LoadStored() {
    Preferences& store = Device::Prefs();
    std::string text = store.GetString(key_, "");
    if (text.empty()) return std::nullopt;
    // The false argument makes a syntax error return a discarded value instead of throwing.
    save_json::Json json = save_json::Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        SetAside(text, "not JSON");
        return std::nullopt;
    }
    if (json.is_null()) return std::nullopt;
    return json;
}

// The side key holds one text: a later damaged record replaces the earlier one.
void SaveModuleBase::SetAside(const std::string& text, std::string_view why) {
    std::string aside = key_ + ".unreadable";
    kLog.Error("{} holds a damaged record ({}); it is kept under {} and the record starts fresh", key_, why, aside);
    Device::Prefs().SetString(aside, text);
}

}  // namespace cv
