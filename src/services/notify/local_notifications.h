#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "services/json_lines_file.h"
#include "services/notify/notification_service.h"

namespace cv {

// The local notifications of the desktop build: what the game schedules and cancels is written, one
// JSON line each, to "notifications.jsonl" beside the log, and kept here as the pending list.
class LocalNotifications : public NotificationService {
public:
    static constexpr std::string_view kFileName = "notifications.jsonl";

    explicit LocalNotifications(std::filesystem::path file) : file_(std::move(file)) {}

    void Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    void Send(const Notification& notification, const std::string& channelId) override;

    bool initialized = false;
    std::map<std::string, NotificationChannel> channels;
    std::vector<Notification> pending;

private:
    JsonLinesFile file_;
};

}  // namespace cv
