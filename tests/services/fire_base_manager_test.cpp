/*
 * Checks how the remote values are fetched at startup and how the game is told to reload with
 * them. FireBaseManager::Init leads to a fetch from a file or an address, the result fills the
 * typed cache and the raw copies in the preferences, and a reload follows; a failure or a timeout
 * of five game seconds also ends in a reload, with the defaults. The RemoteStartup tests use
 * files, while RemoteOverNetwork runs an HTTP server on a thread of its own. Both read the reload
 * steps and the booster value seen at each step from the shared fixture. A test that plays several
 * runs sets the fixture up again for each and clears those records itself where it compares them.
 */
#include "services/fire_base_manager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>

#include "services/remote/remote_handler.h"
#include "services_fixture.h"

namespace cv {
namespace {

using namespace std::chrono_literals;
using test::Count;

// The steps of one reload in their required order. Tests compare the whole list, so a missing,
// repeated or swapped step fails them.
const std::vector<std::string> kOneReload = {"ads", "theme", "daily", "rewards", "levels", "popups"};

// Mixes good values with bad ones: a number, lists, a list with a gap, and empty texts. Most keys
// are absent, which lets the tests see defaults beside fetched values.
const char* kRemoteBody = R"({
    "Ads_Reward_Booster": "3",
    "Win_Streak": "1,,2",
    "MO_Campaign": "0,0,1",
    "Lives_system": "",
    "Normal_Reward": "20,50,80",
    "OpenAd": "1,0",
    "AdSetting_play": ""
})";

class RemoteStartup : public test::ServicesFixture {};

TEST_F(RemoteStartup, BeforeAnyFetchEveryTypedKeyIsItsDefault) {
    FireBaseManager* manager = FireBaseManager::Instance();
    FirebaseRemoteConfigValue booster = manager->GetConfigValue(ConfigName::Ads_Reward_Booster);
    EXPECT_EQ(booster.IntegerValue, 1);
    // Counted right after the first lookup, before the ones below can add to the log. Reading a
    // key without a fetched value gives the default and logs one complaint.
    EXPECT_EQ(Count(log.Text(), "Data received having wrong format!"), 1u);
    EXPECT_EQ(manager->GetConfigValue(ConfigName::Win_Streak).ListIntValue, std::vector<int32_t>{10});
    EXPECT_EQ(manager->GetConfigValue(ConfigName::Level_Back_Home).IntegerValue, 5);
    for (AdType type : {AdType::Immersive, AdType::Collapsible, AdType::Audio})
        EXPECT_FALSE(RemoteHandler::IsUsingAdType(type));
    EXPECT_FALSE(manager->IsFetchDone());
}

TEST_F(RemoteStartup, FetchedValuesLandInBothCachesAndTheReloadRunsOnceInOrder) {
    test::WriteFile(folder / "remote.json", kRemoteBody);
    RemoteFrom((folder / "remote.json").string());
    // Has to be written before Init, so that an old copy is there when the fetch brings an empty
    // text for the same key.
    preferences->SetString("Lives_system", "4,30,900,15");  // an earlier run's copy
    FireBaseManager* manager = FireBaseManager::Instance();
    manager->Init();
    // Runs past the five-second limit, so the check for no "Initial Timeout" shows that a finished
    // fetch also ends the timer.
    Run(6);

    EXPECT_EQ(reloads, kOneReload);
    // One reading for each of the six reload steps, all with the fetched 3. The cache must
    // therefore be filled before the first step runs.
    EXPECT_EQ(seenBooster, std::vector<int>(6, 3));
    EXPECT_TRUE(manager->IsFetchDone());
    EXPECT_TRUE(manager->isReady);
    EXPECT_EQ(Count(log.Text(), "Initial Timeout"), 0u);
    // The cache has 40 entries although the body names seven keys, so keys that were not fetched
    // get an entry too. An ASSERT guards the access by index on the next line.
    ASSERT_EQ(manager->configValues.size(), 40u);
    EXPECT_EQ(manager->configValues[7].IntegerValue, 3);
    EXPECT_EQ(manager->GetConfigValue(ConfigName::Ads_Reward_Booster).IntegerValue, 3);
    // An empty part fails the whole list.
    EXPECT_EQ(manager->GetConfigValue(ConfigName::Win_Streak).ListIntValue, std::vector<int32_t>{10});
    // In "0,0,1" the last flag alone is on, so Audio is in use and Collapsible is not.
    EXPECT_TRUE(RemoteHandler::IsUsingAdType(AdType::Audio));
    EXPECT_FALSE(RemoteHandler::IsUsingAdType(AdType::Collapsible));

    // The raw copies: fetched texts under the key's own name; an empty one keeps the old copy.
    EXPECT_EQ(preferences->GetString("Ads_Reward_Booster"), "3");
    EXPECT_EQ(preferences->GetString("Normal_Reward"), "20,50,80");
    EXPECT_EQ(preferences->GetString("Lives_system"), "4,30,900,15");
    // A key that is absent from the fetched body gets no raw copy, even though its typed value can
    // be read.
    EXPECT_FALSE(preferences->HasKey("Daily_Gift"));
    // Some keys are stored under another name than the one they are fetched by: OpenAd lands here.
    EXPECT_EQ(preferences->GetString("KeyUtils.RemoteOpenAds"), "1,0");
    EXPECT_FALSE(preferences->HasKey("KeyUtils.RemoteAdSettingPlay"));
    EXPECT_NE(log.Text().find("Remote => Normal_Reward: 20,50,80"), std::string::npos);
    EXPECT_NE(log.Text().find("adSettingPlay: "), std::string::npos);
    EXPECT_NE(log.Text().find("Firebase: Remote data loaded and ready"), std::string::npos);
}

TEST_F(RemoteStartup, AMissingFileIsAFetchOfNothing) {
    // An absent file counts as a successful fetch without values: the cache is filled with 40
    // defaults. A file that cannot be parsed is a failure instead and leaves the cache empty.
    RemoteFrom((folder / "nowhere.json").string());
    FireBaseManager* manager = FireBaseManager::Instance();
    manager->Init();
    Run(1);
    EXPECT_EQ(reloads, kOneReload);
    EXPECT_EQ(manager->configValues.size(), 40u);
    EXPECT_EQ(manager->GetConfigValue(ConfigName::Reward_Coin).IntegerValue, 100);
    Run(5);
    EXPECT_EQ(Count(log.Text(), "Initial Timeout"), 0u);
}

TEST_F(RemoteStartup, TheShippedFileUnlessTheSettingsNameAnother) {
    Settings settings;
    // These settings name no address yet, so the values come from the data folder set on the next
    // line.
    Links().settings = &settings;
    Links().dataFolder = CINDERVALE_SOURCE_DATA;
    FireBaseManager* manager = FireBaseManager::Instance();
    manager->Init();
    Run(1);
    EXPECT_EQ(reloads, kOneReload);
    // The shipped values are the defaults, so the typed values read the same, now with raw copies.
    EXPECT_EQ(manager->GetConfigValue(ConfigName::Reward_Coin).IntegerValue, 100);
    EXPECT_EQ(preferences->GetString("Reward_Coin"), "100");
    EXPECT_EQ(preferences->GetString("Lives_system"), "5,30,900,15");
    EXPECT_EQ(preferences->GetString("KeyUtils.RemoteAdsSettingTimeLevel"), "90,90,90,90,90");
    EXPECT_FALSE(preferences->HasKey("Sky_Race"));

    // Begins a second run inside the same test. The settings link is set again after SetUp, and
    // the manager is asked for anew instead of using the pointer from the first run.
    World next;
    ServicesFixture::SetUp();
    // The value is a JSON number and not a text here. Both forms are accepted, and the raw copy is
    // stored as the text "250".
    test::WriteFile(folder / "mine.json", R"({"Reward_Coin": 250})");
    settings.Set(setting::kRemoteConfigUrl, (folder / "mine.json").string());
    Links().settings = &settings;
    FireBaseManager::Instance()->Init();
    Run(1);
    EXPECT_EQ(FireBaseManager::Instance()->GetConfigValue(ConfigName::Reward_Coin).IntegerValue, 250);
    EXPECT_EQ(preferences->GetString("Reward_Coin"), "250");
}

TEST_F(RemoteStartup, AGarbageFileEndsInTheReloadWithTheDefaults) {
    // Cut off after a complete pair. The parse fails as a whole, so the 5 is not picked up and
    // Reward_Coin stays at its default of 100.
    test::WriteFile(folder / "remote.json", "{\"Reward_Coin\": \"5\",");
    RemoteFrom((folder / "remote.json").string());
    FireBaseManager* manager = FireBaseManager::Instance();
    manager->Init();
    Run(6);
    EXPECT_EQ(reloads, kOneReload);
    // Nothing is cached after a failed fetch, yet the lookup below still answers, because it falls
    // back to the default.
    EXPECT_TRUE(manager->configValues.empty());
    EXPECT_EQ(manager->GetConfigValue(ConfigName::Reward_Coin).IntegerValue, 100);
    EXPECT_NE(log.Text().find("FetchAsync incomplete: Status 'Faulted'"), std::string::npos);
    EXPECT_NE(log.Text().find("not a JSON object"), std::string::npos);
}

TEST_F(RemoteStartup, UnresolvedAnalyticsOrNoNetworkReloadAtOnceWithoutFetching) {
    {
        RemoteFrom((folder / "nowhere.json").string());
        // With analytics failing, startup gives up before the fetch: the reload comes within 0.1
        // s, without waiting for the timer, and isReady stays false.
        Analytics().mode = ServiceMode::Fail;
        FireBaseManager* manager = FireBaseManager::Instance();
        manager->Init();
        Run(0.1);
        EXPECT_EQ(reloads, kOneReload);
        EXPECT_FALSE(manager->isReady);
        EXPECT_TRUE(manager->configValues.empty());
        EXPECT_NE(log.Text().find("Firebase: Could not resolve all Firebase dependencies: UnavailableOther"),
                  std::string::npos);
    }
    // Cleared by hand, or the comparison below would find the six steps of the first run in front
    // of those of the second.
    reloads.clear();
    World second;  // the next run
    test::ServicesFixture::SetUp();
    // Analytics works in this run, so isReady becomes true and only the fetch is skipped. Running
    // for 6 s also shows that the timer adds no second reload.
    network.reachable = false;
    RemoteFrom((folder / "nowhere.json").string());
    FireBaseManager* manager = FireBaseManager::Instance();
    manager->Init();
    Run(6);
    EXPECT_EQ(reloads, kOneReload);
    EXPECT_TRUE(manager->isReady);
    EXPECT_TRUE(manager->configValues.empty());
    EXPECT_EQ(Count(log.Text(), "Firebase: Fetching data..."), 0u);
}

TEST_F(RemoteStartup, TimeOutCountsGameTimeAndReloadsOnce) {
    test::WriteFile(folder / "remote.json", kRemoteBody);
    LocalRemoteConfig& remote = RemoteFrom((folder / "remote.json").string());
    // The fetch gives no answer at all, which leaves the timer as the one thing that can cause the
    // reload.
    remote.mode = ServiceMode::Hang;
    FireBaseManager* manager = FireBaseManager::Instance();
    manager->Init();

    // A full-screen ad holds the clock: the five seconds do not pass.
    world.time.timeScale = 0;
    Run(10);
    EXPECT_TRUE(reloads.empty());
    world.time.timeScale = 1;
    // The 10 s spent at time scale 0 count for nothing. Now 4.9 s of game time pass without a
    // reload, and 0.2 s more make 5.1 and cross the limit.
    Run(4.9);
    EXPECT_TRUE(reloads.empty());
    Run(0.2);
    EXPECT_EQ(reloads, kOneReload);
    EXPECT_EQ(Count(log.Text(), "Firebase: Initial Timeout"), 1u);
    // True after a timeout as well, so it says that the startup wait is over, not that values have
    // arrived.
    EXPECT_TRUE(manager->IsFetchDone());
    // Another full period passes to show that the timer does not fire again.
    Run(5);
    EXPECT_EQ(Reloads(), 1);
}

// A loopback server standing in for the remote-values host.
class RemoteOverNetwork : public test::ServicesFixture {
protected:
    void SetUp() override {
        test::ServicesFixture::SetUp();
        server_.Get("/values", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kRemoteBody, "application/json");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("down", "text/plain");
        });
        server_.Get("/garbage", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>not values</html>", "text/html");
        });
        // Holds the request open until Release is called, or for 10 s at most, so that a failing
        // test cannot block the server for good. The predicate covers spurious wakeups and a
        // Release that came before the wait began.
        server_.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, 10s, [this] { return release_; });
            response.set_content(kRemoteBody, "application/json");
        });
        // One request to a connection, so that stopping never waits on an idle one.
        server_.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port the system picked is known when Url
        // is first used. The loop below then waits until the server is really listening.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        // Must come first: a handler still waiting in /held would otherwise keep the server from
        // finishing, and the join would wait for it.
        Release();
        server_.stop();
        thread_.join();
    }
    void Release() {
        {
            // The flag changes under the mutex, so a handler that has just tested it and is about
            // to sleep cannot miss the notification.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }
    std::string Url(const char* path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    // Guarded by mutex_. Once true it stays true for the test, so later requests to /held are
    // answered without waiting.
    bool release_ = false;
};

TEST_F(RemoteOverNetwork, AnswerFailureAndGarbageEachEndInOneReload) {
    struct Case {
        const char* path;
        int booster;  // what the reload sees
        const char* logged;
    };
    // Both bad answers leave the booster at its default of 1; the log text is what tells a server
    // error from a body that is not JSON.
    const Case cases[] = {
        {"/values", 3, "Firebase: Remote data loaded and ready"},
        {"/missing", 1, "FetchAsync incomplete: Status 'Faulted'"},
        {"/garbage", 1, "are not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        World run;  // each its own run of the game
        // Both records carry over between cases unless cleared, and the comparisons below expect
        // those of exactly one reload.
        reloads.clear();
        seenBooster.clear();
        ServicesFixture::SetUp();
        RemoteFrom(Url(c.path));
        FireBaseManager* manager = FireBaseManager::Instance();
        manager->Init();
        // The limit of 4 is below the five-second timeout, so a case cannot pass because the timer
        // ended the wait. The count of timeouts below confirms it.
        RunUntil([&] { return manager->IsFetchDone(); }, 4);
        EXPECT_EQ(reloads, kOneReload);
        EXPECT_EQ(seenBooster, std::vector<int>(6, c.booster));
        EXPECT_NE(log.Text().find(c.logged), std::string::npos);
        EXPECT_EQ(Count(log.Text(), "Initial Timeout"), 0u);
    }
}

TEST_F(RemoteOverNetwork, ALateAnswerReloadsAgainWithTheFetchedValues) {
    RemoteFrom(Url("/held"));
    FireBaseManager* manager = FireBaseManager::Instance();
    manager->Init();
    // The server still holds the request when the five seconds are over, so the first reload runs
    // with the default booster of 1.
    Run(5.1);
    EXPECT_EQ(reloads, kOneReload);
    EXPECT_EQ(Count(log.Text(), "Firebase: Initial Timeout"), 1u);
    EXPECT_EQ(seenBooster, std::vector<int>(6, 1));
    Release();
    RunUntil([&] { return Reloads() == 2; }, 5);
    // An ASSERT, because the lines below step six entries into both lists and would run past the
    // end if the second reload had not come.
    ASSERT_EQ(Reloads(), 2);
    EXPECT_EQ(std::vector<std::string>(reloads.begin() + 6, reloads.end()), kOneReload);
    EXPECT_EQ(std::vector<int>(seenBooster.begin() + 6, seenBooster.end()), std::vector<int>(6, 3));
    // Still one: the late answer brings a second reload but no second timeout message.
    EXPECT_EQ(Count(log.Text(), "Firebase: Initial Timeout"), 1u);
    EXPECT_EQ(preferences->GetString("KeyUtils.RemoteOpenAds"), "1,0");
}

TEST_F(RemoteOverNetwork, NoAnswerTimesOutThenTheDownloadGivesUp) {
    LocalRemoteConfig& remote = RemoteFrom(Url("/held"));
    // A limit on the download itself, apart from the manager's five-second timer. The timer causes
    // the first reload, and giving up on the download causes the second.
    remote.download.timeout = 300ms;
    FireBaseManager* manager = FireBaseManager::Instance();
    manager->Init();
    Run(5.1);
    EXPECT_EQ(Reloads(), 1);
    EXPECT_EQ(Count(log.Text(), "Firebase: Initial Timeout"), 1u);
    RunUntil([&] { return Reloads() == 2; }, 3);
    // The failed fetch ends in a reload of its own, with the defaults.
    EXPECT_EQ(Reloads(), 2);
    // Two reloads of six steps each make 12 readings, all the default, as no value ever arrived.
    EXPECT_EQ(seenBooster, std::vector<int>(12, 1));
    EXPECT_NE(log.Text().find("FetchAsync incomplete"), std::string::npos);
    EXPECT_TRUE(manager->configValues.empty());
}

}  // namespace
}  // namespace cv
