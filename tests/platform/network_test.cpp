/*
 * Exercises downloads and pings against servers on the loopback address, so no outside network is
 * needed. Requests are begun in one call and make progress as Pump is called, so the tests run
 * short frames until a request reports its end. A regular web server provides good, slow,
 * oversized and redirecting answers, and a raw socket server sends bytes that are not HTTP. The
 * remaining tests cover the simulated service modes and what happens when the caller drops a
 * request.
 */
#include "platform/network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <thread>

namespace cv {
namespace {

using namespace std::chrono_literals;

// Listens on a free loopback port and hands each connection to `serve`; stops by itself when dropped.
class RawServer {
public:
    // The port is left at 0 so the system picks a free one, which getsockname then reads back. The
    // thread starts last, after the socket is listening and the port is known. Connections are
    // served one at a time, and the server closes each one, so the callback must not.
    explicit RawServer(std::function<void(int)> serve) : serve_(std::move(serve)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd_, 8);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            while (!stop_) {
                // Waiting at most 50 ms at a time lets the loop notice the stop flag even when no
                // client ever connects.
                pollfd waiting{fd_, POLLIN, 0};
                if (poll(&waiting, 1, 50) <= 0) continue;
                int client = accept(fd_, nullptr, nullptr);
                if (client < 0) continue;
                serve_(client);
                close(client);
            }
        });
    }
    // The flag ends the loop, the join waits for it, and only then is the socket closed, so the
    // thread cannot poll a closed descriptor.
    ~RawServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    int port = 0;

private:
    std::function<void(int)> serve_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A port on loopback that nothing listens on.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class NetworkTest : public ::testing::Test {
protected:
    // Every handler counts its hit, which lets a test prove that a request did or did not reach
    // the server.
    void SetUp() override {
        server_.Get("/ok", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            response.set_content("hello", "text/plain");
        });
        server_.Get("/missing", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        server_.Get("/late", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            std::this_thread::sleep_for(300ms);
            response.set_content("late", "text/plain");
        });
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            std::unique_lock lock(mutex_);
            // Holds the answer back until TearDown releases it, or for five seconds at most, so a
            // forgotten release cannot block the server for good.
            released_.wait_for(lock, 5s, [this] { return release_; });
            response.set_content("too late", "text/plain");
        });
        server_.Get("/big", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            response.set_content(std::string(5000, 'b'), "text/plain");
        });
        server_.Get("/elsewhere", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            response.set_redirect("file:///etc/hostname");
        });
        // The port is bound before the thread starts, so it is known to the tests. Setup then
        // waits until the server runs, or the first request could come too early.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            // The release comes before the stop, since a handler still waiting would otherwise
            // delay the join. It is set under the mutex so that a waiting handler cannot miss the
            // wake-up.
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url(const char* path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    // Frames of about 5 ms until the condition holds or the limit passes; the frames it took.
    template <class Fn>
    int PumpUntil(Network& network, Fn done, std::chrono::milliseconds limit = 5s) {
        auto end = std::chrono::steady_clock::now() + limit;
        int frames = 0;
        while (!done() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(5ms);
            network.Pump();
            ++frames;
        }
        return frames;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Atomic because the handlers run on the server's threads while the tests read it.
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

TEST_F(NetworkTest, DownloadsAnswerOnALaterFrameWithTheirBytes) {
    RawServer garbage([](int client) {
        char buffer[512];
        (void)!read(client, buffer, sizeof buffer);
        // The length sent is one less than the array size, which leaves out the terminating zero
        // byte.
        const char reply[] = "\x16\x03\x01 this is not a web server\r\n\r\n";
        (void)!write(client, reply, sizeof reply - 1);
    });
    struct Case {
        const char* name;
        std::string url;
        DownloadOptions options;
        bool ok;
        std::string body;
        long status;
    };
    // The limit of 100 bytes is far below the 5000 that the big page sends.
    DownloadOptions small;
    small.maxBytes = 100;
    DownloadOptions impatient;
    impatient.timeout = 300ms;
    const Case cases[] = {
        {"success", Url("/ok"), {}, true, "hello", 200},
        {"not found", Url("/missing"), {}, false, "", 404},
        {"not http", fmt::format("http://127.0.0.1:{}/", garbage.port), {}, false, "", 0},
        {"late answer", Url("/late"), {}, true, "late", 200},
        {"no answer before the time-out", Url("/hang"), impatient, false, "", 0},
        {"too large", Url("/big"), small, false, "", 200},
        {"redirect away from the web", Url("/elsewhere"), {}, false, "", 302},
        {"nothing listening", fmt::format("http://127.0.0.1:{}/", ClosedPort()), {}, false, "", 0},
        {"not a web address", "file:///etc/hostname", {}, false, "", 0},
    };
    // A failed download hands over no body, yet it keeps the HTTP status when one arrived: 404 for
    // the missing page, 200 for the oversized one and 302 for the refused redirect. Where no valid
    // answer came, the status is 0.
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Network network;
        auto request = network.BeginDownload(item.url, item.options);
        EXPECT_FALSE(request->done);  // never inside the call that began it
        auto began = std::chrono::steady_clock::now();
        int frames = PumpUntil(network, [&] { return request->done; });
        ASSERT_TRUE(request->done);
        EXPECT_GE(frames, 1);
        EXPECT_EQ(request->ok, item.ok) << request->error;
        EXPECT_EQ(request->body, item.body);
        EXPECT_EQ(request->bytes, static_cast<int64_t>(item.body.size()));
        EXPECT_EQ(request->status, item.status);
        // The error text is empty exactly when the download succeeded.
        EXPECT_EQ(request->ok, request->error.empty());
        if (std::string(item.name) == "late answer") {
            EXPECT_GE(std::chrono::steady_clock::now() - began, 300ms);
        }
        // Picks out the case with the 300 ms time-out. Ending within 3 seconds shows that the
        // time-out acted, since the handler itself would hold on for 5.
        if (item.options.timeout == impatient.timeout) {
            EXPECT_LT(std::chrono::steady_clock::now() - began, 3s);
        }
        EXPECT_EQ(network.Pending(), 0u);
    }
}

TEST_F(NetworkTest, PingTimesAConnectAndFailsWhenNothingAnswers) {
    Network network;
    auto answered = network.BeginPing(fmt::format("127.0.0.1:{}", port_));
    auto refused = network.BeginPing(fmt::format("127.0.0.1:{}", ClosedPort()));
    auto bad = network.BeginPing("127.0.0.1/path?x");
    // The bad address contains a path and a query, and it is reported as a failed ping rather than
    // thrown, so all three can be awaited together.
    PumpUntil(network, [&] { return answered->done && refused->failed && bad->failed; });
    EXPECT_TRUE(answered->done);
    EXPECT_FALSE(answered->failed);
    EXPECT_GE(answered->time, 0);
    EXPECT_LT(answered->time, 1000);
    // A failed ping is never done, so it never wins a search for the fastest address.
    EXPECT_FALSE(refused->done);
    EXPECT_TRUE(refused->failed);
    EXPECT_EQ(refused->time, -1);
    EXPECT_TRUE(bad->failed);
    EXPECT_EQ(hits_, 0);  // a ping only connects
}

TEST_F(NetworkTest, FailAndHangModesAndUnreachableSendNothing) {
    // Both modes send nothing, but they differ in the outcome. Fail ends each request on the next
    // Pump and reports the network as unreachable. Hang looks reachable and leaves requests
    // pending.
    for (ServiceMode mode : {ServiceMode::Fail, ServiceMode::Hang}) {
        SCOPED_TRACE(ServiceModeName(mode));
        Network network;
        network.mode = mode;
        EXPECT_EQ(network.Reachable(), mode != ServiceMode::Fail);
        auto download = network.BeginDownload(Url("/ok"));
        auto ping = network.BeginPing(fmt::format("127.0.0.1:{}", port_));
        // Even a request that is bound to fail must not end inside the call that began it.
        EXPECT_FALSE(download->done || ping->done || ping->failed);
        if (mode == ServiceMode::Fail) {
            network.Pump();
            EXPECT_TRUE(download->done);
            EXPECT_FALSE(download->ok);
            EXPECT_EQ(download->bytes, 0);
            EXPECT_TRUE(ping->failed);
        } else {
            // The condition is never true, so this pumps for the full 300 ms to show that nothing
            // completes.
            PumpUntil(network, [] { return false; }, 300ms);
            EXPECT_FALSE(download->done || ping->done || ping->failed);
            EXPECT_EQ(network.Pending(), 2u);
            // Letting go of the handles is how a caller cancels: the next Pump clears both pending
            // requests.
            download.reset();
            ping.reset();
            network.Pump();
            EXPECT_EQ(network.Pending(), 0u);
        }
    }

    Network offline;
    // Clearing this flag has the same effect on a download as the Fail mode. The hit count below
    // covers both modes and this network together.
    offline.reachable = false;
    EXPECT_FALSE(offline.Reachable());
    auto download = offline.BeginDownload(Url("/ok"));
    offline.Pump();
    EXPECT_TRUE(download->done);
    EXPECT_FALSE(download->ok);
    EXPECT_EQ(hits_, 0);
}

TEST_F(NetworkTest, DroppedRequestIsCancelled) {
    Network network;
    auto request = network.BeginDownload(Url("/hang"));
    // Waits until the server has received the request, so that the drop cancels one that is really
    // under way.
    PumpUntil(network, [this] { return hits_ == 1; });
    request.reset();
    network.Pump();
    EXPECT_EQ(network.Pending(), 0u);
    // The next request is served at once: nothing waits for the cancelled one.
    auto next = network.BeginDownload(Url("/ok"));
    // The limit of 2 seconds is shorter than the 5 that the hanging handler may take, so waiting
    // for the cancelled request would make this fail.
    PumpUntil(network, [&] { return next->done; }, 2s);
    EXPECT_TRUE(next->ok);
}

}  // namespace
}  // namespace cv
