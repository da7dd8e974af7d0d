#pragma once
#include <cstdint>
#include <deque>
#include <utility>

#include "core/bus/message_system.h"
#include "core/util/reward_kinds.h"
#include "core/windows/popup.h"
#include "engine/scene/ref.h"
#include "rewards/sprite_holder.h"

namespace cv {

class Button;
class Image;
class ParticleEmitter;
class Rig;
class Text;
class GiftGroup;

// The reward window: one bundle, shown in a chest, a box or a plain row, taken on close. It can double
// the bundle for a video, add a random bonus unit for a video, or present a skin that must be bought.
//
// Each bundle is granted exactly once: on close, or, for a window torn down before it closed (a quit, a
// scene change), when it goes (without the bonus, without the skin, and without the caller's action).
// A window made for a request takes that request's "Panel.RewardPanel" and no other; a direct Setup on
// a window still in use waits until it has closed.
class RewardUI : public Popup {
public:
    GiftHolder giftHolder = GiftHolder::None;
    bool canClaimx2 = false;
    bool mustBuy = false;
    bool hasGiftRandom = false;
    RewardGiftData rewardGiftData;

    Image* ribbon = nullptr;
    Text* ribbonTitle = nullptr;
    Rig* chest = nullptr;
    Rig* box = nullptr;
    GiftGroup* currentGiftGroup = nullptr;
    Node* moreGift = nullptr;
    Node* claimX2 = nullptr;
    Node* claimBtn = nullptr;
    Text* claimTxt = nullptr;
    ParticleEmitter* confettiShooter = nullptr;
    Button* claimX2Btn = nullptr;
    Button* buyBtn = nullptr;
    Text* cost = nullptr;
    Button* claimMoreGift = nullptr;
    Image* iconGift = nullptr;

    BrennicRewardData rewardTMp;
    bool canClose = false;
    Action ac;
    bool isDontUseSounDefault = false;
    bool clickBuy = false;
    // False when the caller has granted the bundle itself before showing it: the window then only shows it,
    // and its close (or teardown) grants nothing.
    bool grantsOnClose = true;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    // A quit pays what is on show, while the save is still open.
    void OnQuit() override;
    void Show() override;
    void Hide() override;
    // The close control: closes only once `canClose`.
    void OnClickClose() override;
    // A tap on the window outside its buttons: claims when the only choice is to claim.
    void OnClickAnywhere();

    // Shows the bundle; the action runs once the window has granted it and closes.
    void Setup(RewardGiftData gift, Action action);
    void ClosePanel();
    void OnClickX2();
    void OnClaimMore();
    void Buy();

    // Set up and not yet granted.
    bool InUse() const { return setUp_ && !granted_; }
    bool Closing() const { return closing_; }
    size_t Waiting() const { return waiting_.size(); }

protected:
    virtual void HandleBtnState();
    virtual void HandleAnimGifts();

private:
    void TakeRequest(RewardGiftData gift, Action action);
    void HandleAnimPanel();
    static void Grant(const RewardGiftData& gift);
    void Close();
    void Release();
    void PayUnclosed();
    static void Pulse(Node& button);

    bool setUp_ = false;
    bool granted_ = false;
    bool closing_ = false;
    bool requestTaken_ = false;
    uint32_t showing_ = 0;  // counts the bundles shown, so a late video knows its own
    std::deque<std::pair<RewardGiftData, Action>> waiting_;
};

}  // namespace cv
