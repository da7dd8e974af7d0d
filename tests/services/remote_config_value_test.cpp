/*
 * Checks how remote config text becomes typed values, and that the shipped key table agrees with
 * the shipped defaults file. The static parsers throw RemoteValueError on bad text; the
 * constructor catches that and falls back to the default text, while SetData passes it on to the
 * caller. The key table is indexed by casting ConfigName, so its order has to follow the enum.
 */
#include "services/remote/remote_config_value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../platform/test_support.h"
#include "services/remote/config_name.h"
#include "services/remote/remote_config_info.h"

namespace cv {
namespace {

using Value = FirebaseRemoteConfigValue;

// Each text parsed as its type: what it reads as, or that it fails.
TEST(RemoteConfigValue, ParsesEachTypeAndRefusesBadText) {
    EXPECT_TRUE(Value::GetBooleanValue("1"));
    // Blanks around the number and a single leading plus are accepted.
    EXPECT_TRUE(Value::GetBooleanValue(" +1 "));
    EXPECT_FALSE(Value::GetBooleanValue("0"));
    // A boolean is read as an integer first, and only 1 is true; 2 is valid text but reads as
    // false.
    EXPECT_FALSE(Value::GetBooleanValue("2"));
    EXPECT_EQ(Value::GetIntegerValue(" -42\t"), -42);
    EXPECT_EQ(Value::GetIntegerValue("+7"), 7);
    EXPECT_EQ(Value::GetIntegerValue("2147483647"), 2147483647);
    // Extra parts are ignored, so "1,2,3" gives {1, 2}; too few parts are an error, as checked
    // further down.
    EXPECT_EQ(Value::GetVector2IntValue("1,2,3"), (Vector2Int{1, 2}));
    EXPECT_EQ(Value::GetVector3IntValue("1, 2 ,-3"), (Vector3Int{1, 2, -3}));
    EXPECT_EQ(Value::GetListIntValue("4, 5,-6"), (std::vector<int32_t>{4, 5, -6}));
    EXPECT_EQ(Value::GetListFloatValue("0.5, 2,-1.25"), (std::vector<float>{0.5f, 2.f, -1.25f}));
    EXPECT_EQ(Value::GetStringValue(""), "");

    // Booleans refuse the same texts as integers, the word "true" included. 2147483648 and
    // -2147483649 lie one past each end of the 32-bit range, and must fail rather than wrap.
    for (const char* bad : {"true", "", " ", "1.0", "12a", "2147483648", "-2147483649", "+-1", "+", "0x10", "1 2"}) {
        EXPECT_THROW(Value::GetIntegerValue(bad), RemoteValueError) << bad;
        EXPECT_THROW(Value::GetBooleanValue(bad), RemoteValueError) << bad;
    }
    EXPECT_THROW(Value::GetVector2IntValue("3"), RemoteValueError);
    EXPECT_THROW(Value::GetVector2IntValue("3,x"), RemoteValueError);
    EXPECT_THROW(Value::GetVector3IntValue("1,2"), RemoteValueError);
    // An empty item is an error wherever it stands, also after a trailing comma. Empty text is
    // thus one bad item, not an empty list.
    EXPECT_THROW(Value::GetListIntValue("1,,2"), RemoteValueError);
    EXPECT_THROW(Value::GetListIntValue("1,2,"), RemoteValueError);
    EXPECT_THROW(Value::GetListIntValue(""), RemoteValueError);
    // A comma is never a decimal mark: "0,5" is two numbers, "0;5" none.
    EXPECT_EQ(Value::GetListFloatValue("0,5"), (std::vector<float>{0, 5}));
    EXPECT_THROW(Value::GetListFloatValue("0;5"), RemoteValueError);
    EXPECT_THROW(Value::GetListFloatValue("abc"), RemoteValueError);
}

TEST(RemoteConfigValue, OnlyTheFieldOfItsTypeIsSetAndBadTextTakesTheDefault) {
    test::LogCapture log;
    // The empty middle item spoils the whole list: 1 and 2 are not kept, and the default "10"
    // gives a list of one.
    Value list(DataType::ListInt, "1,,2", "10");
    EXPECT_EQ(list.ListIntValue, std::vector<int32_t>{10});
    EXPECT_EQ(list.IntegerValue, 0);
    EXPECT_TRUE(list.StringValue.empty());
    EXPECT_NE(log.Text().find("Data received having wrong format! Applying default setting..."), std::string::npos);

    Value flag(DataType::Boolean, "true", "1");
    EXPECT_TRUE(flag.BooleanValue);
    // "7" has one part where two are needed, so both parts come from the default; the 7 is not
    // mixed in.
    Value pair(DataType::Vector2Int, "7", "3,4");
    EXPECT_EQ(pair.Vector2IntValue, (Vector2Int{3, 4}));
    Value fetched(DataType::Integer, " 3 ", "1");
    EXPECT_EQ(fetched.IntegerValue, 3);

    // A default that does not read either leaves the zero value.
    Value broken(DataType::Vector3Int, "", "1,2");
    // Empty text fails first, then "1,2" is one part short of three. The constructor logs this and
    // does not throw.
    EXPECT_EQ(broken.Vector3IntValue, (Vector3Int{}));
    EXPECT_NE(log.Text().find("Default data having wrong format!!!"), std::string::npos);

    // SetData parses first: a bad text leaves what was there.
    Value kept(DataType::Integer, "5", "0");
    // Unlike the constructor, SetData has no default to turn to, so the caller must handle the
    // exception.
    EXPECT_THROW(kept.SetData(DataType::Integer, "five"), RemoteValueError);
    EXPECT_EQ(kept.IntegerValue, 5);
}

TEST(RemoteConfigKeys, ListHoldsEveryKeyInOrderWithTheTypesAndDefaultsTheFeaturesRead) {
    const auto& infos = FirebaseRemoteConfigData::Shipped().infos;
    // The casts below are used as indexes without a bounds check, so the size is asserted first
    // and a wrong one ends the test.
    ASSERT_EQ(infos.size(), static_cast<size_t>(kConfigNameCount));
    EXPECT_EQ(infos[static_cast<size_t>(ConfigName::Show_Popup_Home)].name, "Show_Popup_Home");
    EXPECT_EQ(infos[static_cast<size_t>(ConfigName::Event_ScrewQuest)].name, "Event_ScrewQuest");
    EXPECT_EQ(infos[static_cast<size_t>(ConfigName::Lives_system)].name, "Lives_system");
    EXPECT_EQ(infos[static_cast<size_t>(ConfigName::MO_Campaign)].name, "MO_Campaign");

    struct Typed {
        ConfigName key;
        DataType type;
        const char* defaultValue;
    };
    const Typed typed[] = {
        {ConfigName::Reward_Coin, DataType::Integer, "100"},
        {ConfigName::Level_Back_Home, DataType::Integer, "5"},
        {ConfigName::Ads_Reward_Booster, DataType::Integer, "1"},
        {ConfigName::Win_Streak, DataType::ListInt, "10"},
        {ConfigName::Normal_Level_Data, DataType::Integer, "0"},
        {ConfigName::Battle_Pass, DataType::ListInt, "15"},
        {ConfigName::Flashsale_Time, DataType::Integer, "60"},
        {ConfigName::UI_Themes, DataType::Integer, "0"},
        {ConfigName::Reward_Data, DataType::Integer, "0"},
        {ConfigName::Tutorial_Gameplay, DataType::Integer, "1"},
        {ConfigName::MO_Campaign, DataType::ListInt, "0,0,0"},
    };
    int strings = 0;
    for (const auto& info : infos) strings += info.dataType == DataType::String;
    // A new String key has to raise this number. A key of another type does not change it and
    // belongs in the table above, which pins its type and default.
    EXPECT_EQ(strings, 29);
    for (const Typed& key : typed) {
        const auto& info = infos[static_cast<size_t>(key.key)];
        EXPECT_EQ(info.dataType, key.type) << info.name;
        EXPECT_EQ(info.defaultValue, key.defaultValue) << info.name;
        // Every typed default reads as its type.
        EXPECT_NO_THROW(Value().SetData(info.dataType, info.defaultValue)) << info.name;
    }
    EXPECT_EQ(infos[static_cast<size_t>(ConfigName::Lucky_Spin)].defaultValue, "0,10");
    EXPECT_EQ(infos[static_cast<size_t>(ConfigName::Lives_system)].defaultValue, "5,30,900,15");
    // Part of the name is enough for a match, but case counts.
    EXPECT_TRUE(infos[static_cast<size_t>(ConfigName::Sky_Race)].IsMatch("Race"));
    EXPECT_FALSE(infos[static_cast<size_t>(ConfigName::Sky_Race)].IsMatch("race"));
}

TEST(RemoteConfigKeys, ShippedValuesAreTheDefaults) {
    std::ifstream in(std::string(CINDERVALE_SOURCE_DATA) + "/remote/defaults.json");
    auto shipped = nlohmann::json::parse(in);
    for (const auto& info : FirebaseRemoteConfigData::Shipped().infos) {
        // A key without a default must be absent from the file. value() returns "" for a missing
        // key as well as for an empty one, so only contains() can tell them apart.
        if (info.defaultValue.empty())
            EXPECT_FALSE(shipped.contains(info.name)) << info.name;
        else
            EXPECT_EQ(shipped.value(info.name, ""), info.defaultValue) << info.name;
    }
    // The loop only compares the table with the file, so a value changed in both would pass it;
    // these literals pin the text itself.
    EXPECT_EQ(shipped.value("OpenAd", ""), "1,2");
    EXPECT_EQ(shipped.value("AdSetting_level", ""), "2,2,2,2,2");
    EXPECT_EQ(shipped.value("AdSetting_play", ""), "3,3,3,3,3");
    EXPECT_EQ(shipped.value("AdSetting_time_normal", ""), "90,90,90,90,90");
}

}  // namespace
}  // namespace cv
