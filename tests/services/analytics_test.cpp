/*
 * Drives the analytics manager through its logging calls and checks what reaches the service,
 * mostly by reading back the file of JSON lines that the local service writes. An event sent with
 * LogEvent goes out during later frames, so those tests run the world clock before they read,
 * while the parameterised events are read straight after the call. The manager's ready flag is set
 * by hand and decides whether an event is sent, held or dropped. The last two tests stand apart
 * from the shared fixture: one covers the size cap of the line file, the other how the current
 * placement is chosen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "services/analytics/placement_tracker.h"
#include "services/json_lines_file.h"
#include "services_fixture.h"

namespace cv {
namespace {

using nlohmann::ordered_json;
using test::Count;

class AnalyticsEvents : public test::ServicesFixture {
protected:
    // Reads the whole file again on each call, so a test can compare counts before and after a
    // step. While no file exists the stream yields no lines and the result is empty. A malformed
    // line makes the parse throw and fails the test.
    std::vector<ordered_json> Lines() const {
        std::vector<ordered_json> lines;
        std::ifstream in(folder.path / "state" / LocalAnalytics::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(ordered_json::parse(line));
        return lines;
    }
    // Parameter names in the order sent.
    static std::vector<std::string> Names(const ordered_json& line) {
        // Order can be checked here only because ordered_json keeps keys as they stand in the
        // file; plain json would sort them by name.
        std::vector<std::string> names;
        for (auto& [name, value] : line["parameters"].items()) names.push_back(name);
        return names;
    }
    FireBaseManager& Ready() {
        FireBaseManager* manager = FireBaseManager::Instance();
        manager->isReady = true;
        return *manager;
    }
};

TEST_F(AnalyticsEvents, AnEventWaitsASecondAndThenUntilTheServiceIsReady) {
    FireBaseManager* manager = FireBaseManager::Instance();
    manager->LogEvent("Ads_Interstitial");
    Run(2);
    EXPECT_TRUE(Lines().empty());
    manager->isReady = true;
    // The second has already passed, so a single frame after the service turns ready is enough to
    // send the event.
    Run(1.0 / 60);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["event"], "Ads_Interstitial");
    EXPECT_TRUE(Lines()[0]["parameters"].empty());
    EXPECT_NE(log.Text().find("LOG EVENT \"Ads_Interstitial\" success!"), std::string::npos);

    // Sent no sooner than a second after the call.
    manager->LogEvent("Ads_Reward");
    // 0.95 s is just short of the second and the next 0.1 s brings it to 1.05 s, so the two reads
    // lie on either side of the limit.
    Run(0.95);
    EXPECT_EQ(Lines().size(), 1u);
    Run(0.1);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(AnalyticsEvents, AFrozenClockHoldsTheEventAndAnUnreadyServiceDropsItSilently) {
    FireBaseManager* manager = FireBaseManager::Instance();
    manager->LogEvent("held");
    world.time.timeScale = 0;  // a full-screen ad
    // Thirty seconds of frames at time scale 0 use up none of the event's wait. If they counted,
    // the wait for readiness would be over and the event lost before the service is ready.
    Run(30);
    world.time.timeScale = 1;
    manager->isReady = true;
    Run(1.1);
    ASSERT_EQ(Lines().size(), 1u);

    manager->isReady = false;
    manager->LogEvent("late");
    Run(4.9);
    manager->isReady = true;  // late, but inside the second and the four after it
    Run(0.1);
    ASSERT_EQ(Lines().size(), 2u);

    manager->isReady = false;
    manager->LogEvent("lost");
    // 5.3 s is beyond the one second plus four that an event may wait, so turning ready afterwards
    // does not bring it back. No log line names it either.
    Run(5.3);
    manager->isReady = true;
    Run(1);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Count(log.Text(), "\"lost\""), 0u);
}

TEST_F(AnalyticsEvents, ParameterisedEventsCarryEveryParameterInOrder) {
    FireBaseManager& manager = Ready();
    manager.LogLevelStart(12, "Normal");
    manager.LogLevelEnd("DailyChallenge", 12, false, "time_out");
    manager.LogIapSdk("Normal", 30, {"com.cindervale.coins.big", 4.99, "EUR"});
    manager.LogResourceEarn("Normal", 3, {"coin", 50, 250, "chest", "reward", ""});
    AdmobPaidValue paid{2500, "USD"};
    manager.OnPaidEvent(&paid, "open");
    IronSourceImpression impression{"house", "rewarded_video", std::nullopt};
    manager.OnPaidEvent(&impression);
    manager.CostCenter_OnPaidEvent(&paid, "collapsible", 8, "Normal");
    // The overload for this impression takes no level, so it asks this callback; the 41 returned
    // is sent as the text "41".
    manager.currentLevel = [] { return 41; };
    manager.CostCenter_OnPaidEvent(&impression, "Normal");
    manager.LogAdRevenueOpenNative(paid, "native");
    manager.LogAdRevenueOpenNative("icon_audio", 0.5f, "USD");
    manager.OnPaidEvent(static_cast<const AdmobPaidValue*>(nullptr), "open");  // no data: nothing

    // No frames have run since the calls above: these events are written during the call itself,
    // unlike those of LogEvent.
    auto lines = Lines();
    // Eleven calls were made, but the null paid value writes nothing, which leaves ten lines in
    // call order.
    ASSERT_EQ(lines.size(), 10u);
    using NameList = std::vector<std::string>;
    EXPECT_EQ(lines[0]["event"], "level_start");
    EXPECT_EQ(lines[0]["parameters"], (ordered_json{{"level", "12"}, {"level_mode", "Normal"}}));
    EXPECT_EQ(lines[1]["event"], "level_end");
    EXPECT_EQ(lines[1]["parameters"],
              (ordered_json{
                  {"level", "12"}, {"level_mode", "DailyChallenge"}, {"success", "False"}, {"reason", "time_out"}}));
    EXPECT_EQ(lines[2]["event"], "iap_sdk");
    // Dots in the product id become underscores before it is sent.
    EXPECT_EQ(lines[2]["parameters"]["product_id"], "com_cindervale_coins_big");
    EXPECT_EQ(Names(lines[2]), (NameList{"level", "level_mode", "value", "currency", "product_id"}));
    EXPECT_EQ(lines[3]["event"], "resource_earn");
    EXPECT_EQ(Names(lines[3]), (NameList{"level", "level_mode", "resource_currency", "amount", "ballance", "item",
                                         "item_type", "booster"}));
    EXPECT_EQ(lines[3]["parameters"]["ballance"], 250);
    const NameList admob{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"};
    EXPECT_EQ(lines[4]["event"], "ad_impression");
    EXPECT_EQ(Names(lines[4]), admob);
    // The paid value is given in millionths of the currency unit: 2500 / 1,000,000 = 0.0025.
    EXPECT_DOUBLE_EQ(lines[4]["parameters"]["value"].get<double>(), 0.0025);
    EXPECT_EQ(lines[5]["parameters"]["ad_platform"], "ironSource");
    EXPECT_EQ(lines[5]["parameters"]["ad_source"], "house");
    // An impression without revenue is still reported, with the value 0.
    EXPECT_EQ(lines[5]["parameters"]["value"], 0.0);
    EXPECT_EQ(lines[5]["parameters"]["currency"], "USD");
    EXPECT_EQ(lines[6]["event"], "ad_revenue_sdk");
    EXPECT_EQ(Names(lines[6]), (NameList{"level", "level_mode", "ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                         "value", "currency", "ad_network"}));
    EXPECT_EQ(lines[7]["parameters"]["level"], "41");
    EXPECT_EQ(Names(lines[7]).size(), 8u);
    EXPECT_EQ(lines[8]["event"], "cc_openad_native_revenue");
    EXPECT_EQ(lines[8]["parameters"], (ordered_json{{"ad_format", "native"}, {"value", 0.0025}, {"currency", "USD"}}));
    EXPECT_EQ(lines[9]["parameters"]["ad_format"], "icon_audio");

    // Not ready: the parameterised events are dropped.
    manager.isReady = false;
    manager.LogLevelStart(13, "Normal");
    manager.LogIapSdk("Normal", 30, {"x", 1, "EUR"});
    EXPECT_EQ(Lines().size(), 10u);
}

TEST_F(AnalyticsEvents, LogParamPrintsItsParametersAndABrokenServiceIsSwallowed) {
    FireBaseManager& manager = Ready();
    manager.LogParam("custom", {LoggableParameter("name", std::string("x")), LoggableParameter("count", int64_t{3}),
                                LoggableParameter("ratio", 0.5)});
    // Checked before any frame runs, so the text is built within the call. Each parameter is
    // followed by a comma and a space, the last one included.
    EXPECT_EQ(manager.logContent, "LOG PARAM \"custom\": name = x, count = 3, ratio = 0.5, ");
    Run(1.1);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["parameters"], (ordered_json{{"name", "x"}, {"count", 3}, {"ratio", 0.5}}));

    Analytics().mode = ServiceMode::Fail;
    // Called without a guard on purpose: an exception escaping from here would fail the test. The
    // LogEvent below meets the failing service only while the frames run.
    manager.LogLevelStart(1, "Normal");
    manager.LogEvent("broken");
    EXPECT_NO_THROW(Run(1.1));
    EXPECT_EQ(Lines().size(), 1u);
}

// An analytics service that fails with something other than a standard error.
class OddlyFailingAnalytics final : public AnalyticsService {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override { done(DependencyStatus::Available); }
    // The call is counted before the throw, so attempts show even though none succeeds. An int is
    // not caught by a handler for std::exception; only a catch-all, or one for int, stops it.
    void LogEvent(std::string_view, std::span<const AnalyticsParameter>) override {
        ++calls;
        throw 42;
    }
    void ReportUncaughtAsFatal(bool) override {}
    void Pump() override {}
    int calls = 0;
};

TEST_F(AnalyticsEvents, AnyFailureOfTheServiceIsSwallowed) {
    auto service = std::make_unique<OddlyFailingAnalytics>();
    // Taken before the pointer is moved away. The move hands over ownership but leaves the object
    // where it is, so the reference holds as long as the links keep the service.
    OddlyFailingAnalytics& odd = *service;
    Links().analytics = std::move(service);
    FireBaseManager& manager = Ready();
    EXPECT_NO_THROW(manager.LogLevelStart(1, "Normal"));
    EXPECT_NO_THROW(manager.LogLevelEnd("Normal", 1, true, ""));
    manager.LogEvent("odd");
    int uncaught = 0;
    // The delayed event fails inside a frame, where the world could catch the exception itself and
    // Run would still not throw. A count of zero here shows that the manager stopped it first.
    world.onUncaught = [&](std::exception_ptr, std::string_view) { ++uncaught; };
    EXPECT_NO_THROW(Run(1.1));
    EXPECT_EQ(odd.calls, 3);
    EXPECT_EQ(uncaught, 0);
    EXPECT_EQ(Count(log.Text(), "not sent: unknown error"), 3u);
}

TEST_F(AnalyticsEvents, DailyAdRevenueIsReportedOnceItReachesACent) {
    FireBaseManager& manager = Ready();
    preferences->SetFloat("TroasCache", 0.004f);
    manager.CheckDailyAdsRevenue();
    // The default of -1 tells a stored amount from a missing key; below, it shows that the reset
    // stores 0 and does not delete the key.
    EXPECT_FLOAT_EQ(preferences->GetFloat("TroasCache", -1), 0.004f);
    preferences->SetFloat("TroasCache", 0.011f);
    manager.CheckDailyAdsRevenue();
    EXPECT_FLOAT_EQ(preferences->GetFloat("TroasCache", -1), 0);
    // The cache is now 0, below the cent, so this third check adds no second event.
    manager.CheckDailyAdsRevenue();
    Run(1.1);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "Daily_Ads_Revenue");
    // The amount is cached as a float, so 0.011 comes back slightly off once widened to double.
    EXPECT_NEAR(lines[0]["parameters"]["value"].get<double>(), 0.011, 1e-6);
    EXPECT_EQ(lines[0]["parameters"]["currency"], "USD");
}

TEST(JsonLinesFileCap, TheFileNeverPassesItsCapAndTheNewestLinesAreKept) {
    test::TempFolder folder;
    JsonLinesFile file(folder / "events.jsonl", 1000);
    // The 200 lines take 23 to 25 bytes each, close to 4,900 in total, so the cap of 1,000 is
    // reached several times over.
    for (int i = 0; i < 200; ++i) file.Append({{"event", "tick"}, {"n", i}});
    EXPECT_LE(std::filesystem::file_size(folder / "events.jsonl"), 1000u);
    EXPECT_LE(std::filesystem::file_size(folder / "events.jsonl.1"), 1000u);
    std::string text = test::ReadFile(folder / "events.jsonl");
    EXPECT_TRUE(text.ends_with("{\"event\":\"tick\",\"n\":199}\n")) << text;
    // Every line is whole.
    std::ifstream in(folder / "events.jsonl.1");
    for (std::string line; std::getline(in, line);) EXPECT_NO_THROW((void)ordered_json::parse(line)) << line;

    // A folder that cannot be written drops lines and says so once.
    test::LogCapture log;
    // The parent of this path is a regular file, so the write fails whatever rights the user
    // running the test has.
    JsonLinesFile blocked(folder / "events.jsonl" / "inside.jsonl");
    blocked.Append({{"event", "a"}});
    blocked.Append({{"event", "b"}});
    EXPECT_EQ(Count(log.Text(), "cannot write"), 1u);
}

TEST(Placements, TheLatestActiveTrackerIsThePlacement) {
    World world;
    EXPECT_EQ(PlacementTracker::CurrentPlacement(), "");
    Node& home = world.Root().AddChild("Home");
    home.Add<PlacementTracker>();
    Node& shop = world.Root().AddChild("ShopPanel");
    // Inactive while the tracker is added, so the override name is already set when the tracker
    // first becomes active.
    shop.SetActive(false);
    shop.Add<PlacementTracker>().overrideName = "shop";
    shop.SetActive(true);
    world.Step(0.016);
    EXPECT_EQ(PlacementTracker::CurrentPlacement(), "shop");
    shop.SetActive(false);
    // With the shop inactive the choice falls back to the tracker that is still active. It has no
    // override, so the name of its node is used.
    EXPECT_EQ(PlacementTracker::CurrentPlacement(), "Home");
    shop.SetActive(true);
    home.SetActive(false);
    EXPECT_EQ(PlacementTracker::CurrentPlacement(), "shop");
}

}  // namespace
}  // namespace cv
