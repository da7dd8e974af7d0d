#include <climits>

#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/root/master_control.h"
#include "services/service_links.h"

// The internet probe. It only writes the log: features that need the network ask IsConnectInternet,
// which reads the platform's reachability. Its addresses are settings, empty as shipped; with none it
// sends nothing and reports false.

namespace cv {
namespace {
constexpr LogTag kLog{"services"};
constexpr double kPingWait = 5;
constexpr float kDownloadBudget = 5;
}  // namespace

void MasterControl::CheckInternet() {
    CheckInternet([](bool) {}, false);
}

void MasterControl::CheckInternet(std::function<void(bool)> callback, bool useWaitingUI) {
    (void)useWaitingUI;
    Start(CheckInternetRoutine(std::move(callback)));
}

Routine MasterControl::PingHost() {
    Network* network = Links().network;
    int bestTime = INT_MAX;
    for (const std::string& host : std::vector<std::string>(hosts)) {
        if (!network) break;
        auto ping = network->BeginPing(host);
        double started = GetWorld().time.realTime;
        while (!ping->done && !ping->failed && GetWorld().time.realTime - started < kPingWait) co_await NextFrame();
        if (ping->done && ping->time < bestTime) {
            bestTime = ping->time;
            bestHost = host;
        }
    }
    kLog.Info("Ping Host: {}", bestHost);
}

Routine MasterControl::CheckInternetRoutine(std::function<void(bool)> callback) {
    co_await RealSeconds(2);
    Network* network = Links().network;
    if (!IsConnectInternet()) {
        callback(false);
        co_return;
    }
    if (bestHost.empty() || !network) {
        kLog.Info("IS DONE: False -1 (no address to ping)");
        callback(false);
        co_return;
    }
    auto ping = network->BeginPing(bestHost);
    double started = GetWorld().time.realTime;
    while (!ping->done && !ping->failed && GetWorld().time.realTime - started < kPingWait) co_await NextFrame();
    // The best host as it stands now: the search may have found a faster one meanwhile.
    kLog.Info("IS DONE: {} {} {}", ping->done ? "True" : "False", ping->time, bestHost);
    if (!ping->done) {
        callback(false);
        co_return;
    }
    Start(checkInternetConnection(std::move(callback)));
}

namespace {
// One page of the probe: the bytes that arrived, waiting on a budget of game time when one is given.
Routine Fetch(Network* network, std::string url, DownloadOptions options, float budget, int64_t* bytes) {
    *bytes = 0;
    if (url.empty() || !network) co_return;
    auto download = network->BeginDownload(url, options);
    if (budget > 0) {
        while (!download->done && budget > 0 && download->bytes < 2) {
            budget -= World::Current().time.deltaTime;
            co_await NextFrame();
        }
    } else {
        while (!download->done) co_await NextFrame();
    }
    *bytes = download->bytes;
}
}  // namespace

Routine MasterControl::checkInternetConnection(std::function<void(bool)> callback) {
    Network* network = Links().network;
    auto page = [this](size_t index) { return index < endpoints.size() ? endpoints[index] : std::string(); };
    int64_t bytes = 0;
    co_await Fetch(network, page(0), downloadOptions, kDownloadBudget, &bytes);
    kLog.Info("1: {}", bytes);
    if (bytes > 0) {
        callback(true);
        co_return;
    }
    co_await Fetch(network, page(1), downloadOptions, kDownloadBudget, &bytes);
    kLog.Info("2 : {}", bytes);
    if (bytes > 0) {
        callback(true);
        co_return;
    }
    co_await Fetch(network, page(1), downloadOptions, 0, &bytes);
    kLog.Info("3 : {}", bytes);
    if (bytes > 0) {
        callback(true);
        co_return;
    }
    co_await Fetch(network, page(2), downloadOptions, 0, &bytes);
    kLog.Info("4 : {}", bytes);
    callback(bytes > 0);
}

}  // namespace cv
