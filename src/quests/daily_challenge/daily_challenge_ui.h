#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/reward_kinds.h"
#include "core/windows/panel.h"
#include "rewards/reward_delivery.h"

namespace cv {

class AnimNuvi;
class Button;
class CanvasGroup;
class Image;
class Node;
class ParticleEmitter;
class Rig;
class Text;
class DailyChallengeUI;
namespace UINuvi {
class Calendar;
}

// One of the four month boxes on the bar: its threshold, its dot while claimable, and a tooltip of what
// it holds.
class BoxGiftDailyChallnege : public Component {
public:
    DailyChallengeUI* panel = nullptr;
    int day = 0;
    bool canGet = false;
    Node* notice = nullptr;
    Text* dayTxt = nullptr;
    std::vector<Node*> txtQuantity;
    Node* gift = nullptr;
    bool isShowing = false;

    void OnCreated() override;
    void OnDestroyed() override;
    void SetUp(const RewardGiftData* bundle, bool claimable, int threshold, float x, bool claimNow);
    void Click();
    void OnClickGift();
    void HideGift();
};

// Turns its object endlessly while it is active, 50 degrees a second: the rays behind the medal.
class Rotation : public Component {
public:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
};

// The medal that bursts over the calendar after a won daily level and flies to the count.
class MedalAnim : public Component {
public:
    Node* medal = nullptr;
    Node* rays = nullptr;
    Node* target = nullptr;
    Node* fx = nullptr;
    // The fireworks of `fx`, bursting while the medal lands.
    ParticleEmitter* fireworks = nullptr;
    Image* bgr = nullptr;
    float bgrAlpha = -1;

    // Puts the fireworks on `fx`.
    void SetUpFireworks();
    void startAnim(std::function<void()> action);

private:
    Routine Celebrate(std::function<void()> action);
};

// The first-time help over the calendar: its picture plays `show` as it opens and `hide` as it goes, and
// its close button comes once the first has played.
class TutPanelDailyChallenge : public Component {
public:
    // Shown again by nothing, so the help hides none of the calendar.
    std::vector<Node*> hideList;
    Rig* anim = nullptr;
    std::string show = "show";
    std::string hide = "hide";
    Node* close = nullptr;
    bool canClose = false;

    void Show();
    void Close();
    void Hide();

private:
    Routine Hiding();
};

// The daily challenge's screen: the month calendar, a play button for the chosen date, the bar of the
// month's won dates with its four boxes, the first-time help and, for the home screen's presentation,
// an intro card. Its settings are read through the class as well: the remote value "Daily_Challenge"
// ("unlock level,win coins") kept as two preferences, and the first-time flags.
class DailyChallengeUI : public Panel {
public:
    static constexpr std::string_view kTypeName = "DailyChallengeUI";
    static constexpr std::string_view kRemoteKey = "Daily_Challenge";
    static constexpr std::string_view kDefaultRemote = "10,50";
    static constexpr std::string_view kUnlockKey = "Daily_Challenge_Unlock_Level";
    static constexpr std::string_view kCoinsKey = "CoinWinDailyChallenge";
    static constexpr std::string_view kFirstOpenKey = "FirstOpenDaily";
    static constexpr std::string_view kIntroShownKey = "FirstShowDailyChallengeIntro";
    static constexpr std::string_view kTriedKey = "FirstShowDailyChallege";

    // Splits the remote text into the unlock level and the coins; both fall back to 10 and 50 when
    // either is missing or not a number.
    static void LoadRemote();
    static int getLevelUnlock();
    static int getReward();
    static bool IsFirstTimeEnterDailyChallenge();
    static void MarkAlreadyEnterDailyChallenge();
    // Whether the scheduler may show the challenge's one-off home intro.
    static bool IsAbleToShowIntroInHome();

    // The live panel, or null.
    static DailyChallengeUI* instance();
    // The home buttons refresh through it: each adds its refresh while it exists.
    static void AddUnlock(const void* owner, std::function<void()> refresh);
    static void RemoveUnlock(const void* owner);
    static void RunUnlock();
    // Makes the panel and hands it over.
    static void Create(std::function<void(DailyChallengeUI&)> then);

    Node* themeBgr = nullptr;
    Node* transparentBgr = nullptr;
    Image* bg = nullptr;
    Node* root = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Node* main = nullptr;
    Node* introDaily = nullptr;
    TutPanelDailyChallenge* Tut = nullptr;
    UINuvi::Calendar* calendar = nullptr;
    Node* closeBtn = nullptr;
    MedalAnim* medal = nullptr;
    Node* playBtn = nullptr;
    Button* playBtn2 = nullptr;
    // The play button's breathing, while a date to play is chosen.
    AnimNuvi* playZoom = nullptr;
    Image* bgrBtnPlay = nullptr;
    Image* iconBtnPlay = nullptr;
    std::array<std::string, 2> sprites;
    std::array<std::string, 2> spritesicon;
    std::string spriteCanPlay, spriteCantPlay;
    // The day numbers of dates up to today, and of later ones.
    Color black, gray;
    Node* iconAds = nullptr;
    Node* iconLock = nullptr;
    Image* barProgess = nullptr;
    // The bar's length, as its layout gives it: the last box sits at its end.
    float barWidth = 0;
    std::array<BoxGiftDailyChallnege*, 4> boxGiftDailyChallneges{};
    BoxGiftDailyChallnege* curBoxShowingGift = nullptr;
    std::chrono::year_month_day dateTime{};
    bool canClick = false;
    int LevelUnLock = 10;
    float delay = 1;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnQuit() override;

    void Open();
    void OnOpen() override;
    void OnClose() override;
    void ShowIntroDailyChallenge();
    void OpenWin();
    void OnOpenTut();
    void ForceOpenTut();
    // The help, only switched on; the opening after a win with no calendar laid out; a check line.
    void OpenTut();
    void ShowGameWin();
    void TestThenDelete();
    // Left from the level maker and remote timing, which the challenge does not use: each says so.
    void SetupMaxtrixForLevelBuilder();
    void SetRemoteTime();

    void SetLevelDay(std::chrono::year_month_day date);
    void PlayLevelDaily(bool force);
    void SetValBarProgess(int won);
    // The four boxes for a won count; claim now opens each claimable one at once.
    void SetUpBoxes(int won, bool claimNow);
    void AnimBar(int won);
    void PlayMedal(int won);
    void ShowRewardPanel(int threshold);
    // Claimed boxes waiting for their reward windows: shown one after another, in box order.
    void SendClaimed();
    void SendAllClaimed();
    void PayAllClaimed();

private:
    void ShowAnimation(const std::function<void()>& action);
    void StartLevel();
    Routine CloseWhenLevelLoads();
    Routine CloseAfterHide();
    Routine OpenWhenHomeExists();
    void TryNow();
    void ShowIntro();
    void HideIntro();

    bool opened_ = false;
    bool closing_ = false;
    bool sending_ = false;
    std::vector<RewardGiftData> claimed_;
    RewardDelivery request_{"a daily challenge box"};
};

}  // namespace cv
