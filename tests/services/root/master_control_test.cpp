#include "services/root/master_control.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "../ads/ads_fixture.h"
#include "../services_fixture.h"

namespace cv {
namespace {

using namespace std::chrono_literals;

// A loopback host for the probe: a page, a failing page and one that never answers until released.
class Probe : public test::AdsRun {
protected:
    Probe() {
        server_.Get("/page", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
        server_.Get("/down", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("down", "text/plain");
        });
        server_.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, 10s, [this] { return release_; });
            response.set_content("late", "text/plain");
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~Probe() override {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Host() const { return fmt::format("127.0.0.1:{}", port_); }
    std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }
    // A port nothing listens on, so a connect is refused.
    static std::string Closed() { return "127.0.0.1:1"; }

    // The probe's answer, stepping frames (with the loopback's real time) until it comes.
    std::optional<bool> ProbeOnce(double limitSeconds = 30) {
        std::optional<bool> result;
        root->CheckInternet([&result](bool ok) { result = ok; }, false);
        for (double t = 0; t < limitSeconds && !result; t += 1.0 / 60) Frames(1.0 / 60, 1ms);
        return result;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

TEST_F(Probe, ItPingsTheHostThenTriesThePagesInTurn) {
    struct Case {
        std::vector<std::string> hosts;
        std::vector<std::string> pages;
        bool expected;
        const char* lastLine;
    };
    const Case cases[] = {
        {{Host()}, {"/page", "/page", "/page"}, true, "1: 5"},
        {{Host()}, {"/down", "/page", "/page"}, true, "2 : 5"},
        {{Host()}, {"/down", "/down", "/page"}, true, "4 : 5"},
        {{Host()}, {"/down", "/down", "/down"}, false, "4 : 0"},
        // No answer at all: each page runs out of its budget or of the platform's limit.
        {{Host()}, {"/held", "/held", "/held"}, false, "4 : 0"},
        {{Closed()}, {"/page", "/page", "/page"}, false, "IS DONE: False -1 127.0.0.1:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages[0] + " " + c.hosts[0]);
        test::LogCapture caseLog;
        std::string pages;
        for (const std::string& page : c.pages) pages += (pages.empty() ? "" : ",") + Url(page);
        settings.Set(setting::kProbeHosts, c.hosts[0]);
        settings.Set(setting::kProbeUrls, pages);
        Build();
        root->downloadOptions.timeout = 300ms;
        EXPECT_EQ(ProbeOnce(), c.expected);
        EXPECT_NE(caseLog.Text().find(c.lastLine), std::string::npos) << caseLog.Text();
        // The next case gets a root of its own.
        root->GetNode().Destroy();
        Frames(1.0 / 60);
    }
}

TEST_F(Probe, WithoutANetworkOrAnAddressItSendsNothing) {
    Build();
    EXPECT_TRUE(MasterControl::IsConnectInternet());
    // No address as shipped: the start-up probe and one per focus gain, each false, none sending.
    world.Focus(true);
    world.Focus(true);
    world.Focus(false);
    std::optional<bool> result = ProbeOnce(3);
    EXPECT_EQ(result, false);
    Frames(0.1);  // the start-up probe began a frame later
    EXPECT_EQ(network.Pending(), 0u);
    EXPECT_EQ(test::Count(log.Text(), "FOCUS: CHECK INTERNET"), 2u);
    EXPECT_EQ(test::Count(log.Text(), "no address to ping"), 4u);

    // Its 2 s are real time: a frozen game still gets its answer.
    world.time.timeScale = 0;
    network.reachable = false;
    EXPECT_FALSE(MasterControl::IsConnectInternet());
    root->hosts = {Host()};
    root->bestHost = Host();
    root->endpoints = {Url("/page")};
    std::optional<bool> offline;
    root->CheckInternet([&offline](bool ok) { offline = ok; }, false);
    Frames(1.9);
    EXPECT_FALSE(offline);
    Frames(0.2);
    EXPECT_EQ(offline, false);
    EXPECT_EQ(network.Pending(), 0u);
    EXPECT_EQ(test::Count(log.Text(), "IS DONE"), 4u);  // the four without an address only
}

TEST_F(Probe, TheBestHostIsTheFastestThatAnswers) {
    settings.Set(setting::kProbeHosts, Closed() + "," + Host() + ",127.0.0.1:2");
    Build();
    EXPECT_EQ(root->bestHost, Closed());
    for (int i = 0; i < 3000 && log.Text().find("Ping Host:") == std::string::npos; ++i) Frames(1.0 / 60, 1ms);
    EXPECT_EQ(root->bestHost, Host());
    EXPECT_NE(log.Text().find("Ping Host: " + Host()), std::string::npos);
}

TEST_F(Probe, WhenNoHostAnswersTheFirstStays) {
    network.mode = ServiceMode::Hang;
    settings.Set(setting::kProbeHosts, Host() + "," + Closed());
    // The pings wait on real time, so a game frozen by a full-screen ad does not hold the search.
    world.time.timeScale = 0;
    Build();
    Frames(9.9);
    EXPECT_EQ(log.Text().find("Ping Host:"), std::string::npos);  // 5 s for each, one after the other
    Frames(0.2);
    EXPECT_EQ(root->bestHost, Host());
    EXPECT_NE(log.Text().find("Ping Host: " + Host()), std::string::npos);
}

TEST_F(Probe, ASecondRootRemovesItselfAndStartsNothing) {
    MasterControl& first = Build(MasterControlState::AdsProduction, true, true);
    EXPECT_EQ(MasterControl::Instance(), &first);
    EXPECT_TRUE(first.isInit);
    EXPECT_NE(first.adsController, nullptr);
    ASSERT_NE(first.firebaseManager, nullptr);
    // Its pacing came from the stored values at start-up.
    EXPECT_EQ(first.adsController->pacing.adSettingLevel, (std::vector<int>{2, 2, 2, 2, 2}));

    int opens = store.GetInt("OPEN_COUNT", 0);
    Node& again = world.Root().AddChild("MasterControl again");
    again.AddChild("MasterAdsController").Add<MasterAdsController>();
    MasterControl& second = again.Add<MasterControl>();
    EXPECT_EQ(MasterControl::Instance(), &first);
    EXPECT_FALSE(second.isInit);
    EXPECT_EQ(second.adsController, nullptr);
    Ref<Node> secondNode(&again);
    Frames(1.0 / 60);
    EXPECT_FALSE(secondNode);
    EXPECT_EQ(MasterControl::Instance(), &first);
    EXPECT_EQ(store.GetInt("OPEN_COUNT", 0), opens);  // its start was no open of the app

    // The remote values were started once, by the first root, and their reload reached the ads.
    store.SetString("KeyUtils.RemoteOpenAds", "0");
    Frames(1);
    EXPECT_TRUE(first.firebaseManager->IsFetchDone());
    EXPECT_EQ(test::Count(log.Text(), "Firebase: Fetching data..."), 1u);
    EXPECT_EQ(store.GetInt("OpenAd", -1), 0);
}

}  // namespace
}  // namespace cv
