/*
 * Numbers the game's windows and makes those numbers convertible to and from text. The enum, the
 * Boost.Describe list below it and kPlacementCount have to change together: the list feeds
 * PlacementName and ParsePlacement, and the count bounds loops that turn 0, 1, 2 and so on into
 * placements.
 */
#pragma once
#include <boost/describe/enum.hpp>
#include <string>

namespace cv {

// The catalogue of windows. The values are part of the game's data and never change.
enum class Placement {
    SkinShopPanel = 0,
    SettingPopup = 1,
    LiveOfferPopup = 2,
    MoreLivesPopup = 3,
    IAPPackPopup = 4,
    RemoveAdsPopup = 5,
    DailyGiftPopup = 6,
    DailyMissionPopup = 7,
    RacePanel = 8,
    MasterPassPanel = 9,
    BlackScreen = 10,
    GameCompletePopup = 11,
    OnlineTimePopup = 12,
    ProfilePopup = 13,
    SpinPanel = 14,
    ShopPanel = 15,
    PurchasingCompletedPopup = 16,
    LeaderboardPanel = 17,
    EditProfilePopup = 18,
    MessagePopup = 19,
    TutPanel = 20,
    TreasurePanel = 21,
    GoldencupPanel = 22,
    BoltrushPanel = 23,
    MysticBrewPanel = 24,
    PumpkinPanel = 25,
    RewardPanel = 26,
    DailyChallengePanel = 27,
    PausePopup = 28,
    BuyBoosterPopup = 29,
    ResultPanel = 30,
    LosePopup = 31,
    GiveupPopup = 32,
    TutorialBoosterPopup = 33,
    WarningPopup = 34,
    CongratPopup = 35,
    // The values run from 0 without a gap, so the count is this last one plus one: 36 + 1 = 37.
    NewThemeIntro = 36,
};
// An enumerator left out here still compiles, but its name comes out as its number and parsing its
// name fails.
BOOST_DESCRIBE_ENUM(Placement, SkinShopPanel, SettingPopup, LiveOfferPopup, MoreLivesPopup, IAPPackPopup,
                    RemoveAdsPopup, DailyGiftPopup, DailyMissionPopup, RacePanel, MasterPassPanel, BlackScreen,
                    GameCompletePopup, OnlineTimePopup, ProfilePopup, SpinPanel, ShopPanel, PurchasingCompletedPopup,
                    LeaderboardPanel, EditProfilePopup, MessagePopup, TutPanel, TreasurePanel, GoldencupPanel,
                    BoltrushPanel, MysticBrewPanel, PumpkinPanel, RewardPanel, DailyChallengePanel, PausePopup,
                    BuyBoosterPopup, ResultPanel, LosePopup, GiveupPopup, TutorialBoosterPopup, WarningPopup,
                    CongratPopup, NewThemeIntro)

inline constexpr int kPlacementCount = 37;

std::string PlacementName(Placement placement);
// Nothing for a name that is not a placement.
bool ParsePlacement(std::string_view name, Placement& out);

}  // namespace cv
