/*
 * Serves remote values from a JSON file or a URL in two stages. Fetch and Activate only queue
 * their callbacks; Pump, which has to be called repeatedly, does the work and answers them. A
 * fetch that succeeds puts its values into fetched_, and GetValue sees them only after an
 * activation has moved them into active_. Pump handles fetches before activations, so an Activate
 * called from a fetch's callback is answered within the same Pump.
 */
#include "services/remote/local_remote_config.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace cv {
namespace {
constexpr LogTag kLog{"remote"};

// Anything without one of these two lower-case prefixes is read as a file path.
bool IsUrl(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

std::string Now() {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                       std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::string source, Network* network)
    : source_(std::move(source)), network_(network) {}

void LocalRemoteConfig::Fetch(std::chrono::seconds, std::function<void(const TaskResult&)> done) {
    // Nothing is cached here, so every fetch goes to the source whatever the cache age.
    PendingFetch fetch{std::move(done), nullptr, mode == ServiceMode::Hang, mode == ServiceMode::Fail};
    lastStatus_ = LastFetchStatus::Pending;
    if (!fetch.hang && !fetch.fail && IsUrl(source_)) {
        if (network_) {
            fetch.request = network_->BeginDownload(source_, download);
        } else {
            // A URL cannot be read as a file, so without a network the fetch is queued as failing
            // and its callback still gets an answer from Pump.
            fetch.fail = true;
        }
    }
    fetches_.push_back(std::move(fetch));
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    // The callback is dropped here, so this activation stays unanswered even if the mode changes
    // later.
    if (mode == ServiceMode::Hang) return;
    activations_.push_back(std::move(done));
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    auto found = active_.find(key);
    // An unknown key and a key with an empty value look the same to the caller.
    return found == active_.end() ? std::string() : found->second;
}

// Flattens the top level to text: "abc" stays abc, 30 becomes "30" and true becomes "true". Null,
// arrays and nested objects are skipped with a warning, and the other keys are still used.
std::optional<std::map<std::string, std::string, std::less<>>> LocalRemoteConfig::ParseBody(std::string_view body,
                                                                                            std::string_view source) {
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        kLog.Error("remote values from {} are not a JSON object; none are used", source);
        return std::nullopt;
    }
    std::map<std::string, std::string, std::less<>> values;
    for (auto& [key, value] : json.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            values[key] = value.dump();
        else
            kLog.Warn("remote value {} from {} is neither text nor a number; skipped", key, source);
    }
    return values;
}

void LocalRemoteConfig::EndFetch(PendingFetch& fetch,
                                 std::optional<std::map<std::string, std::string, std::less<>>> values,
                                 std::string_view reason) {
    // Recorded for failures as well, so it is the time of the last fetch that ended, not of the
    // last good one.
    lastFetchTime_ = Now();
    if (values) {
        // Overrides win over the source and also add keys it lacks. They are merged only into a
        // fetch that succeeded.
        for (const auto& [key, value] : overrides) (*values)[key] = value;
        fetched_ = std::move(values);
        lastStatus_ = LastFetchStatus::Success;
        fetch.done({true, "RanToCompletion"});
    } else {
        // fetched_ is left alone, so values from an earlier fetch that are still waiting can be
        // activated.
        lastStatus_ = LastFetchStatus::Failure;
        kLog.Warn("fetch from {} failed: {}", source_, reason);
        fetch.done({false, "Faulted"});
    }
}

void LocalRemoteConfig::Pump() {
    // Answers may start new requests; take this frame's out first.
    std::vector<PendingFetch> fetches = std::move(fetches_);
    // A moved-from vector has no promised content, and the loop below pushes unfinished fetches
    // back into it.
    fetches_.clear();
    for (PendingFetch& fetch : fetches) {
        if (fetch.hang) {
            fetches_.push_back(std::move(fetch));
        } else if (fetch.fail) {
            EndFetch(fetch, std::nullopt, "the service is failing");
        } else if (fetch.request) {
            if (!fetch.request->done) {
                // Still downloading: it goes back in the queue and is looked at again on the next
                // Pump.
                fetches_.push_back(std::move(fetch));
            } else if (!fetch.request->ok) {
                EndFetch(fetch, std::nullopt, fetch.request->error);
            } else {
                auto values = ParseBody(fetch.request->body, source_);
                // The reason is used only when ParseBody gave no values.
                EndFetch(fetch, std::move(values), "the answer is not a JSON object");
            }
        } else {
            std::ifstream in(source_, std::ios::binary);
            if (!in) {
                // Nothing to say is no failure: the features keep their defaults.
                kLog.Info("no remote values at {}", source_);
                // An empty map counts as a success, so the overrides still apply, and the next
                // activation replaces the active values with those alone.
                EndFetch(fetch, std::map<std::string, std::string, std::less<>>{}, {});
                continue;
            }
            std::stringstream body;
            body << in.rdbuf();
            auto values = ParseBody(body.str(), source_);
            EndFetch(fetch, std::move(values), "the file is not a JSON object");
        }
    }
    std::vector<std::function<void(bool)>> activations = std::move(activations_);
    activations_.clear();
    for (auto& done : activations) {
        bool changed = false;
        if (fetched_) {
            // Compared before the move empties the fetched map. With two activations in one Pump,
            // the first may report a change; the second finds nothing waiting and gets false,
            // unless the first callback caused more to be fetched.
            changed = *fetched_ != active_;
            active_ = std::move(*fetched_);
            fetched_.reset();
        }
        done(changed);
    }
}

}  // namespace cv
