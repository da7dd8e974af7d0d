/*
 * Takes a LocalNotificationManager through pause, lost focus, resume and quit, and checks which
 * reminders its service then holds. The fixture installs the service in NotificationLinks before
 * any manager exists, and fixes the clock so that fire times can be compared as exact text. Tests
 * read the result from the service's pending list, and confirm it in the log and in the operations
 * file under the state folder.
 */
#include <gtest/gtest.h>

#include <date/date.h>

#include <stdexcept>

#include "../ads/ads_fixture.h"
#include "services/notify/local_notification_manager.h"
#include "services/notify/local_notifications.h"
#include "services/notify/notification_data.h"
#include "services/notify/notification_links.h"

namespace cv::test {
namespace {

// The desktop service, but one reminder's title makes it fail, as a platform error would.
struct Breaking : LocalNotifications {
    using LocalNotifications::LocalNotifications;
    // Throws before the base class is reached, so a refused reminder leaves no trace in pending.
    void Send(const Notification& notification, const std::string& channel) override {
        if (notification.title == "broken") throw std::runtime_error("the platform refused it");
        LocalNotifications::Send(notification, channel);
    }
};

class Reminders : public AdsRun {
protected:
    Reminders() {
        auto made = std::make_unique<Breaking>(folder.path / "state" / LocalNotifications::kFileName);
        // The raw pointer is taken before the move, since NotificationLinks owns the service
        // afterwards; it is good only while that link still holds the object.
        service = made.get();
        NotificationLinks::Current().service = std::move(made);
        // Mid-afternoon on 2 March.
        clock.Set(
            Zone::Utc().ToInstant(LocalTime{date::local_days{date::year{2026} / 3 / 2}} + std::chrono::hours{15}));
    }
    LocalNotificationManager& Manager(std::vector<NotificationData> list) {
        auto& manager = world.Root().AddChild("notifications").Add<LocalNotificationManager>();
        // The list is filled in before the step that first runs the manager.
        manager.notificationDatas = std::move(list);
        world.Step(1.0 / 60);
        return manager;
    }
    static std::string At(LocalTime time) { return date::format("%F %T", date::floor<std::chrono::seconds>(time)); }
    Breaking* service = nullptr;
};

TEST_F(Reminders, LeavingSchedulesTheListAndReturningCancelsIt) {
    // The third value picks the starting point: -1 counts from now, so 15:00 plus 86400 s is 15:00
    // on 3 March. Both 0 and 5 count from 07:00 today: plus 86400 s is 07:00 tomorrow, plus 3600 s
    // is 08:00 today.
    LocalNotificationManager& manager = Manager({{1, 0, -1, 86400, "Later", "One day on"},
                                                 {2, 0, 0, 86400, "Morning", "At seven tomorrow"},
                                                 {3, 0, 5, 3600, "Today", "Eight this morning"}});
    EXPECT_TRUE(manager._initialized);
    EXPECT_TRUE(service->channels.contains("default_channel_id"));
    EXPECT_EQ(service->channels["default_channel_id"].importance, 3);
    world.Pause(true);
    ASSERT_EQ(service->pending.size(), 3u);
    EXPECT_EQ(At(service->pending[0].fireTime), "2026-03-03 15:00:00");
    EXPECT_EQ(At(service->pending[1].fireTime), "2026-03-03 07:00:00");
    // Anchored at seven today, so already past: sent as it is.
    EXPECT_EQ(At(service->pending[2].fireTime), "2026-03-02 08:00:00");
    EXPECT_EQ(service->pending[0].smallIcon, "icon_notification_small");
    EXPECT_EQ(service->pending[0].largeIcon, "icon_notification_big");
    EXPECT_TRUE(service->pending[0].bigTextStyle);
    EXPECT_NE(log.Text().find("Notice 2026-03-03 15:00:00 -- One day on -- 86400"), std::string::npos);

    // Background and a lost focus together: the second pass replaces the first.
    world.Focus(false);
    EXPECT_EQ(service->pending.size(), 3u);
    world.Pause(false);
    EXPECT_TRUE(service->pending.empty());
    world.Quit();
    // Quitting schedules the whole list again, although the resume had just emptied it.
    EXPECT_EQ(service->pending.size(), 3u);
    std::string lines = ReadFile(folder.path / "state" / "notifications.jsonl");
    EXPECT_NE(lines.find(R"("op":"cancel_all")"), std::string::npos);
    EXPECT_NE(lines.find(R"("fire_time":"2026-03-03T07:00:00")"), std::string::npos);
}

TEST_F(Reminders, OneReminderThatCannotBeScheduledIsLoggedAndTheOthersStillAre) {
    Manager({{1, 0, -1, 60, "First", "a"}, {2, 0, -1, 60, "broken", "b"}, {3, 0, -1, 60, "Third", "c"}});
    world.Pause(true);
    // The failing reminder sits in the middle, so "Third" at index 1 shows that the loop went on
    // after the exception.
    ASSERT_EQ(service->pending.size(), 2u);
    EXPECT_EQ(service->pending[1].title, "Third");
    EXPECT_NE(log.Text().find("reminder 2 could not be scheduled: the platform refused it"), std::string::npos);
}

TEST_F(Reminders, TheShippedListHasTextsAndMorningRemindersNeverFireInThePast) {
    auto list = NotificationData::LoadList(std::filesystem::path(CINDERVALE_SOURCE_DATA) / "notify" / "reminders.json");
    ASSERT_FALSE(list.empty());
    for (const NotificationData& data : list) {
        EXPECT_FALSE(data.TitleKey.empty());
        EXPECT_FALSE(data.ContentKey.empty());
        // Counted from 07:00 today, 86400 s lands at 07:00 tomorrow, which is ahead of any time
        // the player can leave today.
        if (data.SpecificTime != -1) EXPECT_GE(data.Countdown, 86400) << data.Id;
    }
    WriteFile(folder.path / "damaged.json",
              R"([{"Id": 1, "Countdown": 60, "TitleKey": "t", "ContentKey": "c"}, {"Id": 2}])");
    // The second entry has only an Id and is dropped alone; a missing file gives an empty list
    // rather than an exception.
    EXPECT_EQ(NotificationData::LoadList(folder.path / "damaged.json").size(), 1u);
    EXPECT_TRUE(NotificationData::LoadList(folder.path / "missing.json").empty());
}

}  // namespace
}  // namespace cv::test
