#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/drive/driver.h"
#include "platform/paths.h"
#include "services/ads/house_ads.h"
#include "services/analytics/local_analytics.h"
#include "services/remote/local_remote_config.h"
#include "services/service_links.h"

namespace cv::drive {

namespace {

std::string Where(const Command& command) {
    return fmt::format("line {}: {}", command.line, command.name);
}

// The event names of the lines of `file` from byte `from` on; a line that is not an event is skipped.
void ReadEvents(const std::filesystem::path& file, uintmax_t from, nlohmann::json& names) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    in.seekg(static_cast<std::streamoff>(from));
    std::string line;
    while (std::getline(in, line)) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.contains("event") && event["event"].is_string()) names.push_back(event["event"]);
    }
}

}  // namespace

void Driver::ApplyServices() {
    ServiceLinks& links = Links();
    links.modes = {modes_.ads, modes_.store, modes_.database, modes_.consent, modes_.review};
    HouseAds::Current().answer = adsAnswer_;
    RemoteConfigService& remote = RemoteConfig();
    remote.mode = modes_.remote;
    if (auto* local = dynamic_cast<LocalRemoteConfig*>(&remote)) local->overrides = remote_;
}

void Driver::Remote(const Command& command) {
    if (command.args.size() < 2) throw DriveFailure(Where(command) + ": remote takes a key and a text");
    remote_[command.args[0]] = command.args[1];
    // The source changes now; the game sees it when it next fetches, as with a real change of values.
    if (app_) ApplyServices();
}

void Driver::Service(const Command& command) {
    if (command.args.size() < 2)
        throw DriveFailure(Where(command) + ": service takes NAME ok|fail|hang (ads also twice|late)");
    // The ad networks may also answer everything twice, or late: they serve, but not as they should.
    if (command.args[0] == "ads") {
        std::optional<HouseAnswer> answer = ParseHouseAnswer(command.args[1]);
        if (answer && *answer != HouseAnswer::Once) {
            modes_.ads = ServiceMode::Ok;
            adsAnswer_ = *answer;
            if (app_) ApplyServices();
            return;
        }
        adsAnswer_ = HouseAnswer::Once;
    }
    std::optional<ServiceMode> mode = ParseServiceMode(command.args[1]);
    if (!mode) throw DriveFailure(fmt::format("{}: '{}' is not ok, fail or hang", Where(command), command.args[1]));
    const std::string& name = command.args[0];
    ServiceMode* slot = name == "remote"     ? &modes_.remote
                        : name == "ads"      ? &modes_.ads
                        : name == "store"    ? &modes_.store
                        : name == "database" ? &modes_.database
                        : name == "consent"  ? &modes_.consent
                        : name == "review"   ? &modes_.review
                                             : nullptr;
    if (!slot)
        throw DriveFailure(
            fmt::format("{}: '{}' is none of remote, ads, store, database, consent, review", Where(command), name));
    *slot = *mode;
    if (app_) ApplyServices();
}

void Driver::Events() {
    std::filesystem::path file = PlatformPaths::UnderHome(options_.home).state / LocalAnalytics::kFileName;
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(file, error);
    if (error) size = 0;
    nlohmann::json names = nlohmann::json::array();
    if (size < eventsRead_) {
        // The file passed its cap and was moved aside: the rest of the old one, then all of the new.
        std::filesystem::path aside = file;
        aside += ".1";
        ReadEvents(aside, eventsRead_, names);
        eventsRead_ = 0;
    }
    ReadEvents(file, eventsRead_, names);
    eventsRead_ = size;
    Answer(names.dump());
}

}  // namespace cv::drive
