#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <utility>
#include <vector>

namespace cv {

// The kind of one reward. The icon catalogue keeps one sprite list per kind from 0 to 15; 16 to 18 index
// the skin catalogues, 19 and 20 the profile's avatars and frames.
enum class BrennicRewardType : int {
    None = 0,
    Coin = 1,
    Replay = 2,
    AddTime = 3,
    Unscrew = 4,
    Undo = 5,
    AddHole = 6,
    SpinTicket = 7,
    Life = 8,
    UnlimitedLife = 9,
    DailyChallengeMedal = 10,
    NoAds = 11,
    Ticket = 12,
    star = 13,
    Card = 14,
    WinCrown = 15,
    SkinScrew = 16,
    SkinBoard = 17,
    SkinBackGround = 18,
    SkinAvata = 19,
    SkinFrame = 20,
};
BOOST_DESCRIBE_ENUM(BrennicRewardType, None, Coin, Replay, AddTime, Unscrew, Undo, AddHole, SpinTicket, Life,
                    UnlimitedLife, DailyChallengeMedal, NoAds, Ticket, star, Card, WinCrown, SkinScrew, SkinBoard,
                    SkinBackGround, SkinAvata, SkinFrame)

// One reward: a count (minutes for UnlimitedLife) of a kind, with the icon or item id within the kind.
struct BrennicRewardData {
    BrennicRewardType rewardType = BrennicRewardType::None;
    int32_t value = 0;
    int32_t idIcon = 0;
};

// What the reward window shows the gift in.
enum class GiftHolder : int { None = 0, Chest = 1, Box = 2 };
BOOST_DESCRIBE_ENUM(GiftHolder, None, Chest, Box)

// A gift of several rewards with how the reward window offers it, as boxes and chests list them.
// The rewards are shown and granted in order.
struct RewardGiftData {
    GiftHolder giftHolder = GiftHolder::None;
    bool allowX2 = false;            // doubling by a rewarded video
    bool mustBuyCanReceive = false;  // a skin that must be bought before it can be taken
    bool hasGiftRandom = false;      // a random bonus item for a rewarded video
    std::vector<BrennicRewardData> reward;

    RewardGiftData() = default;
    RewardGiftData(std::vector<BrennicRewardData> rewards) : reward(std::move(rewards)) {}

    int TotalGift() const { return static_cast<int>(reward.size()); }
};

// The kind of the fly-to-counter effect.
enum class RewardType : int {
    None = -1,
    SpinTicket = 0,
    Coin = 1,
    LiveUnlimit = 2,
    NoAds = 3,
    Skin = 4,
    Ticket = 5,
    Star = 6,
    Card = 7,
    WinStreak = 8,
    RopeQuest = 9,
};
BOOST_DESCRIBE_ENUM(RewardType, None, SpinTicket, Coin, LiveUnlimit, NoAds, Skin, Ticket, Star, Card, WinStreak,
                    RopeQuest)

}  // namespace cv
