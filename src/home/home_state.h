#pragma once
#include <boost/describe/enum.hpp>

namespace cv {

// What is open over the home screen. The home controller keeps a queue of these; home windows write
// their state when they show and Home when they close.
enum class HomeState {
    Home = 0,
    Shop = 1,
    Daily = 2,
    Challenge = 3,
    Skin = 4,
    Profile = 5,
    EditProfile = 6,
    Spin = 7,
    LeaderBoard = 8,
    IAPPopup = 9,
    ShowRewardInHome = 10,
    ShowWinStreak = 11,
    MasterPass = 12,
    RewardWinProgress = 13,
    Race = 14,
    ShowProgressInHome = 15,
    ScrewQuest = 16,
};
BOOST_DESCRIBE_ENUM(HomeState, Home, Shop, Daily, Challenge, Skin, Profile, EditProfile, Spin, LeaderBoard, IAPPopup,
                    ShowRewardInHome, ShowWinStreak, MasterPass, RewardWinProgress, Race, ShowProgressInHome,
                    ScrewQuest)

// The steps of the chain that runs over the home screen each time it is entered, in order.
enum class HomePopupOrder { Start = 0, IconEfx = 1, WinStreak = 2, CheerPopup = 3, EventUnlockPopup = 4, End = 5 };
BOOST_DESCRIBE_ENUM(HomePopupOrder, Start, IconEfx, WinStreak, CheerPopup, EventUnlockPopup, End)

// The look of a level node and of its focus ring.
enum class DifficultyType { Easy = 0, Hard = 1, SuperHard = 2 };
BOOST_DESCRIBE_ENUM(DifficultyType, Easy, Hard, SuperHard)

// The outline colours of a label, as indices of the colour table.
enum class OutlineColor { Green = 0, Purple = 1, Brown = 2, Yellow = 3, Orange = 4 };
BOOST_DESCRIBE_ENUM(OutlineColor, Green, Purple, Brown, Yellow, Orange)

}  // namespace cv
