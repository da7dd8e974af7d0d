#pragma once
#include <string_view>

namespace cv {

// The game's sound effects. The value is the index of the effect's clip: clip N is the baked sound whose
// file name starts with the two digits of N ("00_click", "01_wood_collision" ...). None has no clip.
enum class SoundSfx : int {
    None = -1,
    Click = 0,
    WoodCollision = 1,
    FireWork = 2,
    Win = 3,
    ClickGetCoin = 4,
    CoinUpdate = 5,
    WoodHard = 6,
    CollectTarget = 7,
    ScrewOut = 8,
    Protome = 9,
    Woosh = 10,
    OpenGift = 11,
    ScrewIn = 12,
    Lose = 13,
    Warning = 14,
    Rewind = 15,
    Unscrew = 16,
    MoreTime = 17,
    ShapeCollect = 18,
    OpenPopup = 19,
    GiftFullProgress = 20,
    SpinWheel = 21,
    SpinShow = 22,
    PurchaseSuccessed = 23,
    WinStage = 24,
    Reward1 = 25,
    Reward2 = 26,
    DailyChallengeTut = 27,
    DailyChallengeCompleteProgress = 28,
    Bomb = 29,
    shapeCollideKey = 30,
    keyColllideLock = 31,
    actionFail = 32,
    eventWellDone = 33,
    jumpFail = 34,
    Prop_appear = 35,
    Jump = 36,
    Prop_ting = 37,
    waterSplash = 38,
    potionClink = 39,
    potionBreak = 40,
    potionPour = 41,
    bubbleBoil = 42,
    goalComplete = 43,
    paperFlip = 44,
    brewFail = 45,
    pumpkinBreak = 46,
    rewardAppear2 = 47,
    rewardCollect2 = 48,
    balloonPop = 49,
    riseUp = 50,
};

// Clips 0 to 50.
inline constexpr int kSoundSfxClips = 51;

// The member's name, for logs ("Click"); "None" for values outside the table.
std::string_view SoundSfxName(SoundSfx sfx);

enum class VibrationStrength : int { Light = 0, Normal = 1, Strong = 2 };

}  // namespace cv
