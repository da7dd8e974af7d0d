/*
 * Turns the app's comings and goings into calls on the notification service. Creation cancels what
 * is scheduled, then starts the service and registers the channel, which must exist before
 * anything is sent to it. Losing focus, pausing and quitting all go through Leaving, which cancels
 * and then schedules the whole list; regaining focus or resuming only cancels. Exceptions from the
 * service are caught around each step and logged, so they do not reach the engine's hooks.
 */
#include "services/notify/local_notification_manager.h"

#include <date/date.h>

#include "core/prefs/device.h"
#include "platform/log.h"
#include "services/notify/notification_links.h"
#include "services/notify/notification_service.h"

namespace cv {

namespace {
constexpr LogTag kLog{"LocalNotificationManager"};
constexpr auto kMorning = std::chrono::hours{7};
}  // namespace

NotificationService& LocalNotificationManager::Service() {
    return service ? *service : Notifications();
}

void LocalNotificationManager::OnCreated() {
    // Runs ahead of Initialize in Load, so a service has to accept CancelAll before it has been
    // started.
    ClearScheduledNotification();
    Load();
}

void LocalNotificationManager::ClearScheduledNotification() {
    try {
        Service().CancelAll();
    } catch (const std::exception& e) {
        kLog.Error("the reminders could not be cancelled: {}", e.what());
    }
}

void LocalNotificationManager::Load() {
    // Says that Load has run, not that the service started: after a failed start Leaving still
    // tries, and each reminder logs its own error.
    _initialized = true;
    try {
        Service().Initialize();
    } catch (const std::exception& e) {
        kLog.Error("the notification service did not start: {}", e.what());
    }
    RegisterAndroidChannel();
}

void LocalNotificationManager::Register() {
    RegisterAndroidChannel();
}

void LocalNotificationManager::RegisterAndroidChannel() {
    try {
        // The id has to match the one ScheduleDefaultNotification sends to.
        Service().RegisterChannel(
            {std::string(kAndroidDefaultChannelId), "Default Channel", "Generic Notifications", 3});
    } catch (const std::exception& e) {
        kLog.Error("the reminders' channel could not be registered: {}", e.what());
    }
}

void LocalNotificationManager::ScheduleDefaultNotification() {
    if (notificationDatas.empty()) return;
    for (const NotificationData& data : notificationDatas) {
        // One reminder that cannot be scheduled costs only itself.
        try {
            LocalTime now = Device::Time().LocalNow();
            LocalTime fire = now + std::chrono::seconds{data.Countdown};
            // With a Countdown of 3600, an entry whose SpecificTime is -1 fires one hour from now,
            // and one with any other value fires at 08:00 today. SpecificTime itself is not added
            // to the time.
            if (data.SpecificTime != -1)
                fire = date::floor<date::days>(now) + kMorning + std::chrono::seconds{data.Countdown};
            // Cut to whole seconds, as %T would otherwise print the clock's fractions too.
            kLog.Error("Notice {} -- {} -- {}", date::format("%F %T", date::floor<std::chrono::seconds>(fire)),
                       data.ContentKey, data.Countdown);
            Notification notification;
            notification.title = data.TitleKey;
            notification.text = data.ContentKey;
            notification.smallIcon = kAndroidIconSmall;
            notification.largeIcon = kAndroidIconLarge;
            notification.fireTime = fire;
            notification.bigTextStyle = true;
            Service().Send(notification, std::string(kAndroidDefaultChannelId));
        } catch (const std::exception& e) {
            kLog.Error("reminder {} could not be scheduled: {}", data.Id, e.what());
        }
    }
}

void LocalNotificationManager::Leaving() {
    if (!_initialized) return;
    // One departure can bring both a lost focus and a pause. Cancelling first keeps the second
    // pass from leaving every reminder scheduled twice.
    ClearScheduledNotification();
    ScheduleDefaultNotification();
}

void LocalNotificationManager::OnFocus(bool focused) {
    if (focused)
        ClearScheduledNotification();
    else
        Leaving();
}

void LocalNotificationManager::OnPause(bool paused) {
    // The flag runs opposite to OnFocus: true means the game is going away.
    if (paused)
        Leaving();
    else
        ClearScheduledNotification();
}

void LocalNotificationManager::OnQuit() {
    Leaving();
}

}  // namespace cv
