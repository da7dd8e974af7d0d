/*
 * Builds the table of remote keys, each with its type and default text, the first time it is asked
 * for, and hands out the same read-only object after that. Defaults stay unparsed here: a
 * malformed one raises no error at this point and shows up only when a FirebaseRemoteConfigValue
 * is made from it. The order of the entries matters as much as their content, because the list has
 * to follow ConfigName.
 */
#include "services/remote/remote_config_info.h"

#include "services/remote/config_name.h"

namespace cv {
namespace {
// The override fields are left at their struct defaults, off and empty.
FirebaseRemoteConfigInfo Key(std::string name, DataType type, std::string defaultValue) {
    FirebaseRemoteConfigInfo info;
    info.name = std::move(name);
    info.dataType = type;
    info.defaultValue = std::move(defaultValue);
    return info;
}
}  // namespace

const FirebaseRemoteConfigData& FirebaseRemoteConfigData::Shipped() {
    using enum DataType;
    // Initialised once, even if threads race to the first call, and kept until the program exits,
    // so callers may hold the reference. The type decides how a default reads: Win_Streak, a
    // ListInt of "10", gives a list with the single element 10, while Show_Popup_Home, a String,
    // stays the whole text "5,3,0". Empty text is valid only for String; a number or list type
    // would refuse it.
    static const FirebaseRemoteConfigData data{
        {
            Key("Show_Popup_Home", String, "5,3,0"),
            Key("Reward_Coin", Integer, "100"),
            Key("More_Time", String, "300,60,120"),
            Key("Normal_Reward", String, "15,45,75"),
            Key("Lucky_Spin", String, "0,10"),
            Key("Daily_Gift", String, "0,0"),
            Key("Level_Back_Home", Integer, "5"),
            Key("Ads_Reward_Booster", Integer, "1"),
            Key("Win_Streak", ListInt, "10"),
            Key("New_Booster_Unlock", String, "9,3,7,5"),
            Key("Normal_Level_Data", Integer, "0"),
            Key("Battle_Pass", ListInt, "15"),
            Key("Sky_Race", String, ""),
            Key("Flashsale_Time", Integer, "60"),
            Key("Require_Internet", String, ""),
            Key("Daily_Challenge", String, "10,50"),
            Key("UI_Themes", Integer, "0"),
            Key("Reward_Data", Integer, "0"),
            // The event scheduler's slots take their defaults from the event calendar.
            Key("Event_Week_1", String, ""),
            Key("Event_Week_2", String, ""),
            Key("Event_Week_3", String, ""),
            Key("Event_Week_4", String, ""),
            Key("Event_Now_NEW", String, ""),
            Key("Event_SkyRace", String, ""),
            Key("Event_PumpkinParty", String, ""),
            Key("Event_MysticalBrew", String, ""),
            Key("Event_TreasureHunt", String, ""),
            Key("Event_BoltRush", String, ""),
            Key("Event_GoldenCup", String, ""),
            Key("Event_ScrewQuest", String, "7,5,0,0"),
            Key("Event_SkyRise", String, ""),
            Key("Tutorial_Gameplay", Integer, "1"),
            Key("Home_LockIcon", String, "0,25"),
            Key("Daily_Quest", String, "0,0"),
            Key("Online_Reward", String, "0,0"),
            Key("IAP_StarterBundle", String, "18,48"),
            Key("Booster_Require", String, ""),
            Key("Lives_system", String, "5,30,900,15"),
            Key("Event_ChristmasParty", String, ""),
            // Native ads, the collapsible banner and audio ads stay off until a remote value turns them on.
            Key("MO_Campaign", ListInt, "0,0,0"),
        },
        "src/services/remote",
    };
    return data;
}

}  // namespace cv
