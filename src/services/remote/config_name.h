#pragma once

namespace cv {

// The remote keys; the value is the index into the key list and into this run's typed values.
enum class ConfigName {
    Show_Popup_Home,
    Reward_Coin,
    More_Time,
    Normal_Reward,
    Lucky_Spin,
    Daily_Gift,
    Level_Back_Home,
    Ads_Reward_Booster,
    Win_Streak,
    New_Booster_Unlock,
    Normal_Level_Data,
    Battle_Pass,
    Sky_Race,
    Flashsale_Time,
    Require_Internet,
    Daily_Challenge,
    UI_Themes,
    Reward_Data,
    Event_Week_1,
    Event_Week_2,
    Event_Week_3,
    Event_Week_4,
    Event_Now_NEW,
    Event_SkyRace,
    Event_PumpkinParty,
    Event_MysticalBrew,
    Event_TreasureHunt,
    Event_BoltRush,
    Event_GoldenCup,
    Event_ScrewQuest,
    Event_SkyRise,
    Tutorial_Gameplay,
    Home_LockIcon,
    Daily_Quest,
    Online_Reward,
    IAP_StarterBundle,
    Booster_Require,
    Lives_system,
    Event_ChristmasParty,
    MO_Campaign,
};

inline constexpr int kConfigNameCount = 40;

}  // namespace cv
