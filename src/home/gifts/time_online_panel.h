#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/panel.h"
#include "rewards/reward_delivery.h"
#include "rewards/reward_tables.h"

namespace cv {

class BoxGiftOnlineReward;
class Button;
class CanvasGroup;
class Image;
class Node;
class OnlineRewardBtn;
class Text;
class TimeScaleBar;

// The online-time gifts: a row of gift boxes on a progress bar, each with a target of online seconds
// today. A reached gift is claimed once a day through the reward window; a rewarded video skips the
// wait for the next one. The panel sits in the home screen with its object active even while hidden,
// because it also drives the home button's count-down.
class TimeOnlinePanel : public Panel {
public:
    static constexpr std::string_view kClaimKey = "ReceiveRewardTimeOnline";
    static constexpr std::string_view kTrackingKey = "ReceiveRewardTimeOnlineTracking";
    static constexpr std::string_view kRemoteKey = "Online_Reward";

    FeatureReward onlineRewardData;
    // Each gift's target in seconds of online time, rising.
    std::vector<int32_t> minuteTarget;
    std::vector<BoxGiftOnlineReward*> boxGiftOnlineRewards;
    std::string key{kClaimKey};
    Text* timeRemainTxt = nullptr;
    Text* timeRemainHomeTxt = nullptr;
    // What shows and hides with the home count-down: its pill on the button.
    Node* timeRemainHome = nullptr;
    Node* noGift = nullptr;
    Text* timeResetTxt = nullptr;
    Image* bar = nullptr;
    Node* par = nullptr;
    Button* btnClaim = nullptr;
    std::array<std::string, 2> sprites;  // [0] the claim look, [1] the ad look
    Image* bgrBtn = nullptr;
    Text* btnLabel = nullptr;
    Node* iconAds = nullptr;
    bool canClose = false;
    int idNext = -1;
    int idPre = -1;
    int idGiftCanReciveNow = -1;
    float timeIntervalChecker = 0;
    Node* root = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    TimeScaleBar* scl = nullptr;
    // The home button that starts the count when it is unlocked.
    OnlineRewardBtn* homeButton = nullptr;
    Node* home = nullptr;

    // The live panel of this run, or null.
    static TimeOnlinePanel* Instance();
    // The panel, hidden, under the parent; the button's count-down and badge are added to `button`.
    static TimeOnlinePanel& Place(Node& parent, Node& button);
    // Clears today's claims and analytics marks of gifts 0 to 10.
    static void Reset();
    static std::string ClaimKey(int index) { return std::string(kClaimKey) + std::to_string(index); }
    static std::string TrackingKey(int index) { return std::string(kTrackingKey) + std::to_string(index); }
    static bool IsClaimed(int index);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnQuit() override;
    void OnUpdate(float dt) override;

    void OnOpen() override;
    void OnClose() override;
    void SetUp();
    void ClaimGift(int index);
    void RewardAds();
    bool CheckHasGIftCanRecive() const;
    void SetStateBtnClaim(bool giftNow);
    float GetValueFillAmount(int index, float seconds, int steps) const;
    // The test build's time-scale control: 0..1 gives a game time scale of 10 to 20.
    void ChangeTime(float value);

    int GiftCount() const { return static_cast<int>(minuteTarget.size()); }
    // A watched video: the next gift's wait is skipped and the gift claimed, if one is still ahead.
    void ApplyAdSkip();

private:
    void Refresh();
    float Online() const;
    RewardDelivery request_{"an online-time gift"};
};

// What the online-time panel shows as seconds left: "1h5m" when the hours part is not zero, else
// "9m10s"; a negative span shows as none.
std::string OnlineLeftText(int seconds);

}  // namespace cv
