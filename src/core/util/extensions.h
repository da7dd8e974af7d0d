#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"

namespace cv {

class Component;
class Node;

struct StringExtension {
    // Every run of tabs becomes ",", then the text is split at ","; empty pieces stay.
    static std::vector<std::string> SplitBlankSpace(std::string_view text);
    // Split at "\n"; empty pieces stay.
    static std::vector<std::string> SplitLine(std::string_view text);
};

struct ArrayExtension {
    static std::vector<int> GetCopyArray(const std::vector<int>& array) { return array; }
    static int GetIndexOf(const std::vector<int>& array, int item);
    // True when some non-empty array of the list matches item over that array's length.
    static bool HasItem(const std::vector<std::vector<int>>& list, const std::vector<int>& item);
};

// Things with a name, such as the remote-configuration keys.
class INameable {
public:
    virtual ~INameable() = default;
    virtual std::string Name() const = 0;
};

struct Stringify {
    // Every element followed by ", ": {a, b} gives "a, b, "; none gives "".
    static std::string ToString(const std::vector<std::string>& items);
    static std::string ToString(const std::vector<const Node*>& nodes);
    static std::vector<std::string> ToStringList(const std::vector<const INameable*>& items);
    static std::vector<std::string> ToStringList(const std::vector<const Node*>& nodes);
    // "hello world-wide" -> "Hello World-Wide": a lower-case ASCII letter that begins a word.
    static std::string CapitalizeEachWord(std::string_view text);
};

// Run an action later, hosted by a component (it stops with the host).
struct WaitExtension {
    // Checked at once (the action runs inside the call when it already holds), then once a frame.
    static void WaitForCondition(Component& host, std::function<bool()> condition, std::function<void()> action);
    static void WaitForSeconds(Component& host, float seconds, std::function<void()> action);
    // frames <= 0 runs the action inside the call.
    static void WaitForFrames(Component& host, int frames, std::function<void()> action);
};

// Tracking hooks that do nothing.
struct Tracking {
    struct EventName {
        static constexpr std::string_view level = "LEVEL_";
        static constexpr std::string_view boosterMoreTime = "Booster_MoreTime";
        static constexpr std::string_view boosterUnScrew = "Booster_Unscrew";
        static constexpr std::string_view boosterUndo = "Booster_Undo";
        static constexpr std::string_view boosterSkip = "Booster_Skip";
        static constexpr std::string_view boosterMoreHole = "Booster_Hole";
        static constexpr std::string_view boosterReplay = "Booster_Replay";
        static constexpr std::string_view adsRewardEndgame = "Ads_Rewarded_EndGame";
        static constexpr std::string_view adsRewardRevive = "Ads_Rewarded_Revive";
        static constexpr std::string_view adsBoosterHole = "Ads_Booster_Hole";
        static constexpr std::string_view adsBoosterMoreTime = "Ads_Booster_MoreTime";
        static constexpr std::string_view adsBoosterUnscrew = "Ads_Booster_Unscrew";
        static constexpr std::string_view adsBoosterUndo = "Ads_Booster_Undo";
        static constexpr std::string_view adsBoosterSkip = "Ads_Booster_Skip";
        static constexpr std::string_view purchaseBundle = "Purchase_Bundle_";
        static constexpr std::string_view purchaseSkipAds = "Purchase_SkipAds_";
        static constexpr std::string_view purchaseCoin = "Purchase_Coin_";
    };
    struct Param {
        static constexpr std::string_view level = "Level";
        static constexpr std::string_view positionBought = "position_bought";
    };
    static void SendEventPurchase(std::string_view eventName, int packPosition) {
        (void)eventName;
        (void)packPosition;
    }
};

}  // namespace cv
