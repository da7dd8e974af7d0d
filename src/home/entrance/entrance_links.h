#pragma once
#include <functional>

namespace cv {

class World;

// What the entrance chain and the home progress icons ask of the features that are built beside or
// above the home screen: the wheel, the daily gift, Ror Izev and the win streak, the season pass and
// the live events. app/ connects them, per run. With a member left empty the chain takes that feature
// as absent (no ticket, no gift waiting, no event running) and moves on at once.
struct EntranceLinks {
    // The wheel: the spin tickets held, and the levels still to play before the next free spin.
    std::function<int()> spinTickets;
    std::function<int()> spinStackLevel;
    // The daily gift: unlocked, and a gift of today not yet claimed.
    std::function<bool()> dailyGiftUnlocked;
    std::function<bool()> dailyGiftWaiting;
    // Ror Izev is running, and the win-streak record's view state (2 after a streak was lost).
    std::function<bool()> skyRiseActive;
    std::function<int()> winStreakView;
    // The season pass: unlocked by level, its first-time tutorial started, and its panel opened.
    std::function<bool()> masterPassUnlocked;
    std::function<bool()> masterPassTutorialStarted;
    std::function<void()> showMasterPassPanel;
    // The live events, each in its InEvent state; Dive Zozi's score and whether the race was joined.
    std::function<bool()> goldenCupInEvent;
    std::function<bool()> boltRushInEvent;
    std::function<int()> boltRushScore;
    std::function<bool()> mysticBrewInEvent;
    std::function<bool()> pumpkinInEvent;
    std::function<bool()> skyRiseInEvent;
    std::function<bool()> raceInEvent;
    std::function<bool()> raceStarted;
    // The event scheduler shows at most one home intro.
    std::function<void()> setupIntroEvent;

    static EntranceLinks& Of(World& world);
    static EntranceLinks& Current();

    // An unconnected test reads as false, an unconnected number as 0.
    static bool Ask(const std::function<bool()>& link) { return link && link(); }
    static int Number(const std::function<int()>& link) { return link ? link() : 0; }
};

}  // namespace cv
