#pragma once
#include <string>

#include "platform/clock.h"

namespace cv {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // On the platform's scale: none 0, low 2, default 3, high 4.
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // The device's local time at which it shows.
    LocalTime fireTime{};
    // The body shown in full when opened, not cut to one line.
    bool bigTextStyle = false;
};

// The device's local notifications: scheduled while the game is away, shown by the system.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Every shown and every scheduled notification of the game goes.
    virtual void CancelAll() = 0;
    // Throws when the notification cannot be scheduled.
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
};

}  // namespace cv
