#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/service_mode.h"

namespace cv {

enum class LastFetchStatus { Success, Failure, Pending };

// How an asynchronous request ended: completed, or not (failed, cancelled), with a word for the log.
struct TaskResult {
    bool completed = false;
    std::string status;  // "RanToCompletion", "Faulted"
};

// The remote-configuration service: fetched values wait until they are activated. Answers come on a
// later frame, from Pump, never inside the call.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // A fetch that may reuse what was fetched within cacheAge (zero: always ask the source).
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(const TaskResult&)> done) = 0;
    virtual LastFetchStatus LastStatus() const = 0;
    virtual std::string LastFetchTime() const = 0;
    // Makes the fetched values current; true when that changed any.
    virtual void Activate(std::function<void(bool)> done) = 0;
    // The current value of a key as text; empty for a key the service does not know.
    virtual std::string GetValue(std::string_view key) const = 0;
    // Once a frame: hands over the answers that are ready.
    virtual void Pump() = 0;

    ServiceMode mode = ServiceMode::Ok;
};

}  // namespace cv
