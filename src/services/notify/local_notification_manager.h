#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/notify/notification_data.h"

namespace cv {

class NotificationService;

// Keeps the reminders scheduled while the game is away: every return cancels them all, and every way
// out (the background, a lost focus, quitting) schedules the list again from scratch.
class LocalNotificationManager : public Component {
public:
    static constexpr std::string_view kAndroidDefaultChannelId = "default_channel_id";
    static constexpr std::string_view kAndroidIconSmall = "icon_notification_small";
    static constexpr std::string_view kAndroidIconLarge = "icon_notification_big";

    bool _initialized = false;
    std::vector<NotificationData> notificationDatas;
    // The run's service when not set.
    NotificationService* service = nullptr;

    void ClearScheduledNotification();
    void Load();
    void Register();
    void RegisterAndroidChannel();
    static bool CanShowRegister() { return true; }
    void ScheduleDefaultNotification();
    void GenerateNotifications() { ScheduleDefaultNotification(); }

    void OnCreated() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    NotificationService& Service();
    void Leaving();
};

}  // namespace cv
