/*
 * Checks how Settings layers its sources: the JSON file lowest, the prefixed variables over it,
 * and Set over both. The tests hand Load a path and an environment made up on the spot, so the
 * process's own variables play no part. LogCapture is in place before Load, so that complaints
 * from loading onwards can be read.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <regex>

#include "test_support.h"

namespace cv {
namespace {

TEST(Settings, VariablesLieOverTheFileAndOverridesOverBoth) {
    test::TempFolder folder;
    test::WriteFile(folder / "settings.json", R"({
        "remote_config_url": "file:///shipped.json",
        "probe_hosts": ["one.test", " two.test ", ""],
        "reachable": false,
        "retries": 3,
        "ratio": 0.5,
        "log_level": 4
    })");
    // Lists in variables are split at commas, trimmed and rid of empty items, so the second entry
    // gives two addresses. REACHABLE lacks the prefix and must not override the file's false.
    Environment environment = {{"CINDERVALE_REMOTE_CONFIG_URL", "https://config.test/a.json"},
                               {"CINDERVALE_PROBE_URLS", " http://a.test/, ,http://b.test/"},
                               {"CINDERVALE_RETRIES", "many"},
                               {"CINDERVALE_", "ignored"},
                               {"REACHABLE", "true"}};
    test::LogCapture log;
    Settings settings = Settings::Load(folder / "settings.json", environment);

    EXPECT_EQ(Settings::VariableName(setting::kRemoteConfigUrl), "CINDERVALE_REMOTE_CONFIG_URL");
    EXPECT_EQ(settings.GetString(setting::kRemoteConfigUrl), "https://config.test/a.json");
    EXPECT_EQ(settings.GetList(setting::kProbeHosts), (std::vector<std::string>{"one.test", "two.test"}));
    EXPECT_EQ(settings.GetList(setting::kProbeUrls), (std::vector<std::string>{"http://a.test/", "http://b.test/"}));
    EXPECT_FALSE(settings.GetBool(setting::kReachable, true));
    EXPECT_DOUBLE_EQ(settings.GetDouble("ratio"), 0.5);
    EXPECT_FALSE(settings.Has("absent"));
    EXPECT_EQ(settings.GetInt("absent", 12), 12);

    // Values of the wrong kind give the default and say so.
    EXPECT_EQ(settings.GetInt("retries", 1), 1);
    EXPECT_EQ(settings.GetString(setting::kLogLevel, "info"), "info");
    // The variable's "many" hides the file's 3. As it is no number, GetInt gives the caller's 1
    // and does not fall back to the file; the log names the variable at fault.
    EXPECT_NE(log.Text().find("CINDERVALE_RETRIES"), std::string::npos);
    EXPECT_NE(log.Text().find("log_level should be a text"), std::string::npos);

    // Set takes text, and "yes" reads as true.
    settings.Set(setting::kReachable, "yes");
    EXPECT_TRUE(settings.GetBool(setting::kReachable, false));
}

TEST(Settings, BadFileIsNamedWithItsLineAndIgnored) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"{\n  \"reachable\": false,\n  \"probe_hosts\": [\"a\",]\n}\n", 3},
        {"{\n  \"reachable\": tru\n}", 2},
        {"{\"reachable\": false}\n\n junk", 3},
        {"[\"a list\", \"not an object\"]", 1},
        {"", 1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.text);
        test::TempFolder folder;
        test::WriteFile(folder / "settings.json", item.text);
        test::LogCapture log;
        Settings settings = Settings::Load(folder / "settings.json", {{"CINDERVALE_LOG_LEVEL", "debug"}});
        // The column must be present but may be any number.
        std::regex where(fmt::format("settings\\.json:{}:[0-9]+: ", item.line));
        EXPECT_TRUE(std::regex_search(log.Text(), where)) << log.Text();
        EXPECT_TRUE(settings.GetBool(setting::kReachable, true));    // the file counted for nothing
        EXPECT_EQ(settings.GetString(setting::kLogLevel), "debug");  // the variables still do
    }
}

TEST(Settings, MissingFileIsNoFault) {
    test::TempFolder folder;
    test::LogCapture log;
    Settings settings = Settings::Load(folder / "settings.json", {});
    EXPECT_TRUE(settings.FileValues().empty());
    // The capture takes debug messages too, so not even a quiet remark about the missing file is
    // allowed.
    EXPECT_EQ(log.Text(), "");
}

}  // namespace
}  // namespace cv
