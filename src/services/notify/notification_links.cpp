/*
 * Holds one notification service per world and builds the desktop one when it is first asked for.
 */
#include "services/notify/notification_links.h"

#include "engine/scene/world.h"
#include "services/notify/local_notifications.h"
#include "services/service_links.h"

namespace cv {

// Defined here, where NotificationService is a complete type, because the unique_ptr member must
// be able to delete it.
NotificationLinks::NotificationLinks() = default;
NotificationLinks::~NotificationLinks() = default;

NotificationLinks& NotificationLinks::Current() {
    return World::Current().Statics<NotificationLinks>();
}

NotificationService& Notifications() {
    NotificationLinks& links = NotificationLinks::Current();
    // A service already in place is kept, so all callers share one set of channels and pending
    // notifications.
    if (!links.service)
        links.service = std::make_unique<LocalNotifications>(Links().stateFolder / LocalNotifications::kFileName);
    return *links.service;
}

}  // namespace cv
