#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/network.h"
#include "services/remote/remote_config_service.h"

namespace cv {

// Remote values from a JSON object of key to value, read from a file or downloaded from an http(s)
// URL. A missing file is a successful fetch with no values; a body that is not such an object, or a
// download that fails, is a failed fetch, logged with its reason.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    // Under the data folder: the shipped values, the same as the defaults.
    static constexpr std::string_view kShippedFile = "remote/defaults.json";

    LocalRemoteConfig(std::string source, Network* network);

    void Fetch(std::chrono::seconds cacheAge, std::function<void(const TaskResult&)> done) override;
    LastFetchStatus LastStatus() const override { return lastStatus_; }
    std::string LastFetchTime() const override { return lastFetchTime_; }
    void Activate(std::function<void(bool)> done) override;
    std::string GetValue(std::string_view key) const override;
    void Pump() override;

    // Reads a body into key texts; nullopt (with the reason logged) when it is not a JSON object.
    static std::optional<std::map<std::string, std::string, std::less<>>> ParseBody(std::string_view body,
                                                                                    std::string_view source);

    DownloadOptions download{std::chrono::seconds(20), int64_t{1024} * 1024};
    // Values this run's source is made to answer with, over what it says; they take effect at the next
    // fetch that succeeds, as a changed source would.
    std::map<std::string, std::string, std::less<>> overrides;

private:
    struct PendingFetch {
        std::function<void(const TaskResult&)> done;
        std::shared_ptr<const DownloadRequest> request;
        bool hang = false;
        bool fail = false;
    };
    void EndFetch(PendingFetch& fetch, std::optional<std::map<std::string, std::string, std::less<>>> values,
                  std::string_view reason);

    std::string source_;
    Network* network_;
    std::vector<PendingFetch> fetches_;
    std::vector<std::function<void(bool)>> activations_;
    std::optional<std::map<std::string, std::string, std::less<>>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    LastFetchStatus lastStatus_ = LastFetchStatus::Pending;
    std::string lastFetchTime_ = "never";
};

}  // namespace cv
