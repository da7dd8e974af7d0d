#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace cv::test {

// A small hosted JSON database on 127.0.0.1, as the leaderboards speak to it over REST: GET (with
// orderBy="score" and limitToLast), PUT, PATCH and DELETE of "/<list>/<key>.json", ETags on request and
// if-match answered with 412 when the row changed. Keys are checked as the real service checks them,
// so a key that could change the path is refused with 400. Replies list rows in no useful order.
class LoopbackDatabase {
public:
    explicit LoopbackDatabase(std::string token = {});
    ~LoopbackDatabase();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Every reply waits this long first.
    std::atomic<int> delayMs{0};
    // Every reply is a 500 while set.
    std::atomic<bool> failing{false};
    // Runs once, under the lock, just before a conditional PUT is judged: another device's write.
    std::function<void(nlohmann::json& lists)> beforeConditionalPut;

    // The stored lists, {"Level": {"key": row, ...}, ...}, as raw keys.
    nlohmann::json Lists();
    void SetRaw(const std::string& list, const std::string& key, nlohmann::json value);
    int Requests() const { return requests_; }
    int Refused() const { return refused_; }  // 400s for bad keys
    int Conflicts() const { return conflicts_; }

private:
    void Handle(const httplib::Request& request, httplib::Response& response);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::string token_;
    std::mutex mutex_;
    nlohmann::json lists_ = nlohmann::json::object();
    std::atomic<int> requests_{0};
    std::atomic<int> refused_{0};
    std::atomic<int> conflicts_{0};
};

}  // namespace cv::test
