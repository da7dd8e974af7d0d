#pragma once
#include <memory>

namespace cv {

class NotificationService;

// This run's notification service: the desktop one, under the state folder, unless a test put its
// own here first.
struct NotificationLinks {
    std::unique_ptr<NotificationService> service;

    NotificationLinks();
    ~NotificationLinks();
    static NotificationLinks& Current();
};

NotificationService& Notifications();

}  // namespace cv
