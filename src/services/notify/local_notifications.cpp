/*
 * Records channels, schedules and cancellations as JSON lines and mirrors them in memory. Send
 * needs Initialize and RegisterChannel to have run first and throws when they have not. Nothing
 * here watches the clock: an entry stays in `pending` past its fire time, until CancelAll.
 */
#include "services/notify/local_notifications.h"

#include <date/date.h>

#include <stdexcept>

namespace cv {

void LocalNotifications::Initialize() {
    initialized = true;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the channel in the map, but still adds a line to the file.
    channels[channel.id] = channel;
    file_.Append({{"op", "channel"},
                  {"id", channel.id},
                  {"name", channel.name},
                  {"description", channel.description},
                  {"importance", channel.importance}});
}

void LocalNotifications::CancelAll() {
    // With nothing pending no line is written, so repeated returns to the game do not fill the
    // file.
    if (pending.empty()) return;
    file_.Append({{"op", "cancel_all"}, {"count", pending.size()}});
    pending.clear();
}

void LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    // All checks come before the first change, so a refused notification leaves both the list and
    // the file as they were.
    if (!initialized) throw std::logic_error("the notification service was not initialised");
    if (!channels.contains(channelId)) throw std::invalid_argument("no channel '" + channelId + "' is registered");
    if (notification.title.empty() || notification.text.empty())
        throw std::invalid_argument("a notification needs a title and a text");
    pending.push_back(notification);
    // The fire time is local time in whole seconds, written with no zone mark.
    file_.Append({{"op", "schedule"},
                  {"channel", channelId},
                  {"title", notification.title},
                  {"text", notification.text},
                  {"small_icon", notification.smallIcon},
                  {"large_icon", notification.largeIcon},
                  {"fire_time", date::format("%FT%T", date::floor<std::chrono::seconds>(notification.fireTime))},
                  {"big_text", notification.bigTextStyle}});
}

}  // namespace cv
