/*
 * Checks the path from an identifier table to the tokens and events of attribution: how levels map
 * to milestone indexes, how a table is loaded and looked up, and what is finally sent. The
 * Milestones tests build a small table in memory or on disk, load it into AttributionTokens, and
 * read back the JSON lines that the local attribution service leaves in its state folder. Log text
 * is checked beside those lines, because a failed send shows up only there. The last test takes
 * the component route, where AdjustAccess waits for a services root before it loads the table and
 * starts the service.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "services/attribution/adjust_access.h"
#include "services/attribution/attribution_tokens.h"
#include "services/sdk/sdk_ids.h"
#include "services_fixture.h"

namespace cv {
namespace {

using sdk::EIDType;

TEST(LevelMilestones, EveryFifthLevelToTwoHundredThenEveryHundredToEightHundred) {
    // Two ranges share one run of indexes. Multiples of 5 up to 200 give level / 5 - 1, so 100
    // gives 19 and 200 gives 39. From 300 to 800 each full hundred goes on from there, so 300
    // gives 40 and 800 gives 45. Past 200 a multiple of 5 is no longer enough, which is why 205,
    // 250 and 350 have no index.
    const std::pair<int, std::optional<int>> cases[] = {
        {5, 0},
        {10, 1},
        {100, 19},
        {200, 39},
        {205, std::nullopt},
        {250, std::nullopt},
        {300, 40},
        {800, 45},
        {900, std::nullopt},
        {0, std::nullopt},
        {4, std::nullopt},
        {-5, std::nullopt},
        {350, std::nullopt},
    };
    for (auto [level, index] : cases) EXPECT_EQ(AttributionTokens::MilestoneIndex(level), index) << level;
}

TEST(IdentifierTable, LaterEntriesWinAndMissingKindsAreEmpty) {
    sdk::IDs ids;
    // The later duplicate replaces the earlier entry whole and is not merged with it: "second" has
    // no iOS value, and the "ios" of the first entry does not show through. A kind listed without
    // values reads as an empty text.
    ids.ids = {{EIDType::ADMOB_OPEN_AD, {"first", "ios"}},
               {EIDType::ADMOB_OPEN_AD, {"second"}},
               {EIDType::ADJUST_APP_TOKEN, {}}};
    EXPECT_EQ(ids.GetID(EIDType::ADMOB_OPEN_AD).GetValue(), "second");
    EXPECT_EQ(ids.GetID(EIDType::ADMOB_OPEN_AD).GetValue(sdk::EPlatform::IOS), "");
    EXPECT_EQ(ids.GetID(EIDType::ADJUST_APP_TOKEN).GetValue(), "");
    EXPECT_TRUE(ids.GetID(EIDType::MAX_SDK_KEY).values.empty());
    // Looking up the absent kind just before this gave an entry without values and no error;
    // setting it now makes it readable.
    ids.SetID(EIDType::MAX_SDK_KEY, {"max"});
    EXPECT_EQ(ids.GetID(EIDType::MAX_SDK_KEY).GetValue(), "max");

    test::TempFolder folder;
    test::LogCapture log;
    // A file that is absent and one that is cut off in the middle both load as an empty table, so
    // a caller has no exception to handle here.
    EXPECT_TRUE(sdk::Config::Load(folder / "none.json").ids.ids.empty());
    test::WriteFile(folder / "bad.json", "[1,2");
    EXPECT_TRUE(sdk::Config::Load(folder / "bad.json").ids.ids.empty());
    // An unknown key costs only its own entry. It is named in the log, and the good entry after it
    // is still loaded, which leaves a table of size 1.
    test::WriteFile(folder / "odd.json",
                    R"({"ids":[{"key":"NOT_A_KIND","values":["x"]},{"key":"PACKAGE_NAME","values":["p"]}]})");
    auto odd = sdk::Config::Load(folder / "odd.json");
    EXPECT_EQ(odd.ids.GetID(EIDType::PACKAGE_NAME).GetValue(), "p");
    EXPECT_EQ(odd.ids.ids.size(), 1u);
    EXPECT_NE(log.Text().find("NOT_A_KIND"), std::string::npos);
}

TEST(IdentifierTable, ShippedTableHoldsTheKindsReadWhileTheGameRuns) {
    auto config = sdk::Config::Load(std::string(CINDERVALE_SOURCE_DATA) + "/sdk/SandBoxIDConfig.json");
    // Each kind must have a non-empty default value; its name is streamed so that a failure tells
    // which entry to look at.
    for (EIDType kind : {EIDType::ADMOB_OPEN_AD, EIDType::ADMOB_COLLAPSIBLE_BANNER_AD, EIDType::IRONSOURCE_APP_KEY,
                         EIDType::AUDIOAD_APP_KEY, EIDType::AUDIOAD_ICON_PLACEMENT_KEY, EIDType::ADJUST_APP_TOKEN,
                         EIDType::ADJUST_INTERSTITIAL_AD, EIDType::ADJUST_REWARD_AD, EIDType::ADJUST_IAP_PURCHASE,
                         EIDType::ADJUST_LEVEL_TRACKING})
        EXPECT_FALSE(config.ids.GetID(kind).GetValue().empty()) << sdk::EIDTypeName(kind);
    EXPECT_EQ(config.ids.GetID(EIDType::AUDIOAD_APP_KEY).GetValue().size(), 36u);
    std::string placement = config.ids.GetID(EIDType::AUDIOAD_ICON_PLACEMENT_KEY).GetValue();
    EXPECT_EQ(placement.size(), 9u);
    // Finding no character outside the digits means that the whole placement key is numeric.
    EXPECT_EQ(placement.find_first_not_of("0123456789"), std::string::npos);
    AttributionTokens tokens;
    tokens.Load(config);
    // An ASSERT, because the next line dereferences the optional. The list needs one token for
    // each index MilestoneIndex can give, 0 to 45, hence 46.
    ASSERT_TRUE(tokens.AdjustLevelTrackerTokens);
    EXPECT_EQ(tokens.AdjustLevelTrackerTokens->size(), 46u);
}

class Milestones : public test::ServicesFixture {
protected:
    // Parses the state file line by line, one JSON value to a line. If nothing was sent and the
    // file does not exist, the stream fails to open and the result is empty, so callers can use it
    // to prove that no event went out.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder.path / "state" / LocalAttribution::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The milestones go in as one comma-separated value, which Load has to split. The purchase
    // kind is left out on purpose for the check that its token reads as empty.
    static sdk::Config Table(std::string milestones) {
        sdk::Config config;
        config.ids.ids = {{EIDType::ADJUST_INTERSTITIAL_AD, {"inter"}},
                          {EIDType::ADJUST_REWARD_AD, {"reward"}},
                          {EIDType::ADJUST_LEVEL_TRACKING, {std::move(milestones)}},
                          {EIDType::ADJUST_APP_TOKEN, {"apptoken"}}};
        return config;
    }
};

TEST_F(Milestones, TokensAreTrimmedAndOnlyAnIndexInTheListSends) {
    AttributionTokens tokens;
    auto table = Table(" t0 , t1,,t3,t4,t5,t6,t7,t8,t9 ");
    tokens.Load(table);
    EXPECT_EQ(tokens.adjustInters, "inter");
    EXPECT_EQ(tokens.adjustReward, "reward");
    EXPECT_EQ(tokens.adjustIAP, "");
    ASSERT_TRUE(tokens.AdjustLevelTrackerTokens);
    // The empty part between two commas keeps its place. Dropping it would shift every later token
    // down by one and send the wrong event for a level.
    EXPECT_EQ(*tokens.AdjustLevelTrackerTokens,
              (std::vector<std::string>{"t0", "t1", "", "t3", "t4", "t5", "t6", "t7", "t8", "t9"}));
    EXPECT_NE(log.Text().find("Adjust Inters: inter"), std::string::npos);

    tokens.TrackAdjustLevelMileStone(*AttributionTokens::MilestoneIndex(100));  // index 19 of 10
    tokens.TrackAdjustLevelMileStone(-1);
    EXPECT_TRUE(Lines().empty());
    // Level 20 gives 20 / 5 - 1 = 3, so the token sent is t3. It is the first line in the file,
    // since both calls above were out of range.
    tokens.TrackAdjustLevelMileStone(*AttributionTokens::MilestoneIndex(20));
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "t3");
    EXPECT_FALSE(lines[0].contains("revenue"));
    EXPECT_NE(log.Text().find("ADJUST TrackRevenue 3 t3"), std::string::npos);

    // A failing service is logged, and the result screen goes on.
    Attribution().mode = ServiceMode::Fail;
    EXPECT_NO_THROW(tokens.TrackAdjustLevelMileStone(0));
    EXPECT_NE(log.Text().find("milestone 0 not sent"), std::string::npos);

    AttributionTokens none;
    auto empty = Table("");
    none.Load(empty);
    EXPECT_FALSE(none.AdjustLevelTrackerTokens);
    Attribution().mode = ServiceMode::Ok;
    none.TrackAdjustLevelMileStone(0);
    // Still the single t3 line: neither the failed send nor the call without a token list added
    // one.
    EXPECT_EQ(Lines().size(), 1u);
}

// An attribution service that fails with something other than a standard error.
class OddlyFailingAttribution final : public AttributionService {
public:
    void Start(std::string_view) override {}
    // An int is not caught by a handler for std::exception, so the sender needs a catch-all to
    // pass the test below.
    void TrackEvent(std::string_view, std::optional<AttributionRevenue>) override { throw 42; }
    void TrackAdRevenue(std::string_view, const AttributionRevenue&) override { throw 42; }
};

TEST_F(Milestones, AnyFailedMilestoneSendIsLoggedAndGoesNoFurther) {
    Links().attribution = std::make_unique<OddlyFailingAttribution>();
    AttributionTokens tokens;
    auto table = Table("t0,t1");
    tokens.Load(table);
    EXPECT_NO_THROW(tokens.TrackAdjustLevelMileStone(1));
    EXPECT_NE(log.Text().find("milestone 1 not sent"), std::string::npos);
    // The text logged for a successful send must be missing, so that message may not be written
    // before the send has returned.
    EXPECT_EQ(log.Text().find("ADJUST TrackRevenue 1"), std::string::npos);
}

TEST_F(Milestones, AttributionStartsOnceTheServicesRootExists) {
    test::WriteFile(folder / "shipped" / "sdk" / "SandBoxIDConfig.json",
                    R"({"ids":[{"key":"ADJUST_APP_TOKEN","values":["apptoken"]},
                               {"key":"ADJUST_REWARD_AD","values":["reward"]}]})");
    AttributionTokens* root = nullptr;
    AdjustAccess& access = world.Root().AddChild("adjust").Add<AdjustAccess>();
    // The lambda holds a reference to the pointer, not a copy, so the component sees the root as
    // soon as it is assigned further down.
    access.servicesRoot = [&root] { return root; };
    // Half a second passes with a null root. The component has registered itself as the instance,
    // but it must keep waiting and start nothing.
    Run(0.5);
    EXPECT_EQ(AdjustAccess::Instance(), &access);
    EXPECT_TRUE(Lines().empty());
    AttributionTokens tokens;
    root = &tokens;
    Run(0.1);
    EXPECT_EQ(access.adjust.appToken, "apptoken");
    EXPECT_EQ(tokens.adjustReward, "reward");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["start"], true);
    // The start is recorded without the app token's text.
    EXPECT_EQ(lines[0].dump().find("apptoken"), std::string::npos);

    std::string random = AdjustAccess::GenerateRandomString(64);
    EXPECT_EQ(random.size(), 64u);
    EXPECT_EQ(random.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              std::string::npos);
}

}  // namespace
}  // namespace cv
