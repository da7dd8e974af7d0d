#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/service_mode.h"

namespace cv {

// A timed TCP connect to an address, the closest a game may come to a ping without raw sockets.
// `done` with `time` in milliseconds once the address answered; `failed` once it is clear that it never
// will (refused on both ports, unknown, timed out); neither while it is under way, or for ever in hang mode.
struct PingRequest {
    std::string address;
    bool done = false;
    bool failed = false;
    int time = -1;
};

// A plain web download. `bytes` grows while it arrives; `done` when it has ended either way. A download
// that failed (no answer, an error status, not HTTP, too slow, too large) ends with `ok` false, 0 bytes
// and the reason in `error`.
struct DownloadRequest {
    std::string url;
    bool done = false;
    bool ok = false;
    int64_t bytes = 0;
    long status = 0;
    std::string body;
    std::string error;
};

struct DownloadOptions {
    // The whole download, from the first connect to the last byte.
    std::chrono::milliseconds timeout{30000};
    // More than this is refused: nothing the game downloads is nearly that large.
    int64_t maxBytes = int64_t{8} * 1024 * 1024;
};

// Reachability, pings and downloads. The work happens on one worker thread through libcurl; answers
// reach the game only in Pump, which the App calls once a frame on the main thread, so a request never
// answers inside the call that began it. A request whose handle is dropped is cancelled.
class Network {
public:
    Network();
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // Whether the platform reports a network at all; it tests nothing. False in fail mode.
    bool Reachable() const { return reachable && mode != ServiceMode::Fail; }

    // "host", "host:port" or "[v6]:port". With no port, 443 is tried and then 80.
    std::shared_ptr<const PingRequest> BeginPing(std::string_view address,
                                                 std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // http and https only; anything else fails at once.
    std::shared_ptr<const DownloadRequest> BeginDownload(std::string_view url, DownloadOptions options = {});

    // Hands every answer that arrived since the last pump to its request.
    void Pump();
    // Requests begun and not yet answered (hung ones included).
    size_t Pending() const { return pings_.size() + downloads_.size(); }

    bool reachable = true;
    ServiceMode mode = ServiceMode::Ok;

    struct Job;
    struct Answer;

private:
    void Submit(std::unique_ptr<Job> job);
    void Run();
    void FailNextPump(uint64_t id, std::string error);

    std::map<uint64_t, std::weak_ptr<PingRequest>> pings_;
    std::map<uint64_t, std::weak_ptr<DownloadRequest>> downloads_;
    std::vector<Answer> failedHere_;  // answers made on the main thread, handed over at the next pump
    uint64_t nextId_ = 1;

    // Shared with the worker.
    std::mutex mutex_;
    std::vector<std::unique_ptr<Job>> submitted_;
    std::vector<uint64_t> cancelled_;
    std::vector<Answer> answers_;
    bool stopping_ = false;
    void* multi_ = nullptr;
    std::thread worker_;
};

}  // namespace cv
