/*
 * Shows one reward bundle at a time, pays it when the window closes, runs the caller's action and
 * fades out. A request reaches Setup, which fills the window and starts its animations, or queues
 * the bundle while another is unpaid. Closing goes through Close, or straight to Hide when the
 * window is hidden from outside; after the fade Release shows the next waiting bundle or hides the
 * popup. The flags setUp_, closing_ and granted_ keep a bundle from being paid twice, and showing_
 * tells a late ad callback whether its bundle is still the one on show.
 */
#include "rewards/reward_ui.h"

#include <array>
#include <exception>

#include "core/bus/message_key.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/util/utility_manager.h"
#include "core/widgets/reward_icons.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rewards/gift_group.h"
#include "rewards/reward_window_links.h"
#include "services/root/master_control.h"

namespace cv {

namespace {
constexpr LogTag kLog{"RewardUI"};

// HomeState numbers whose doubling is counted.
constexpr int kHomeDaily = 2;
constexpr int kHomeChallenge = 3;
constexpr int kHomeSpin = 7;

constexpr std::array kBonusKinds{BrennicRewardType::Unscrew, BrennicRewardType::Undo, BrennicRewardType::Replay,
                                 BrennicRewardType::AddTime, BrennicRewardType::Ticket};

// True only when the control exists and is in the Unlock state. The ad callbacks use it to leave
// out their analytics events.
bool TestBuild() {
    MasterControl* control = MasterControl::Instance();
    return control && control->ControlState() == MasterControlState::Unlock;
}

// Returns the rig already on the node or adds one with its graphic. A missing node, an unknown
// name or data that throws gives null, and the window then works without that rig.
Rig* AttachRig(Node* node, const char* name) {
    if (!node) return nullptr;
    if (Rig* rig = node->Get<Rig>()) return rig;
    try {
        auto data = RigLibrary::Of(World::Current()).Get(name);
        if (!data) {
            kLog.Error("no rig '{}'", name);
            return nullptr;
        }
        Rig& rig = node->Add<Rig>(std::move(data));
        node->Add<RigGraphic>();
        return &rig;
    } catch (const std::exception& e) {
        kLog.Error("the rig '{}' cannot be used: {}", name, e.what());
        return nullptr;
    }
}

// The emitter takes its sprites from the images found under `sprites`, so the layout decides how
// the confetti looks. Images without a sprite are passed over.
ParticleEmitter* AddConfetti(Node* node, Node* sprites) {
    if (!node) return nullptr;
    auto& emitter = node->Add<ParticleEmitter>();
    emitter.settings = particle_presets::Confetti();
    emitter.settings.area = {1000, 40};
    if (sprites) {
        std::vector<Image*> images;
        sprites->GetInChildren(images, true);
        for (Image* image : images)
            if (image->sprite) emitter.sprites.push_back(image->sprite);
    }
    return &emitter;
}

// Null when the id is absent or its node has no button, which lets a layout leave a button out.
Button* ButtonAt(Node& root, const char* id) {
    Node* node = root.FindById(id);
    return node ? node->Get<Button>() : nullptr;
}

Text* LabelOf(Node* node, const char* id = "label") {
    if (!node) return nullptr;
    Node* label = node->FindById(id);
    return label ? label->Get<Text>() : nullptr;
}
}  // namespace

// Finds the window's parts by id and connects the buttons. Each part looked up here may be
// missing, so later code tests its pointer before use.
void RewardUI::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    if (Node* found = node.FindById("ribbon")) ribbon = found->Get<Image>();
    ribbonTitle = LabelOf(&node, "ribbon-title");
    chest = AttachRig(node.FindById("chest"), "reward_chest");
    box = AttachRig(node.FindById("box"), "reward_box");
    if (Node* row = node.FindById("gift-row")) {
        currentGiftGroup = row->Get<GiftGroup>();
        if (!currentGiftGroup) currentGiftGroup = &row->Add<GiftGroup>();
    }
    moreGift = node.FindById("more-gift");
    confettiShooter = AddConfetti(node.FindById("confetti"), node.FindById("confetti-sprites"));
    claimX2Btn = ButtonAt(node, "x2");
    if (claimX2Btn) {
        claimX2 = &claimX2Btn->GetNode();
        claimX2Btn->OnClick(this, &RewardUI::OnClickX2);
    }
    buyBtn = ButtonAt(node, "buy");
    if (buyBtn) {
        cost = LabelOf(&buyBtn->GetNode());
        buyBtn->OnClick(this, &RewardUI::Buy);
    }
    claimMoreGift = ButtonAt(node, "bonus");
    if (claimMoreGift) {
        if (Node* icon = claimMoreGift->GetNode().FindById("bonus-icon")) iconGift = icon->Get<Image>();
        claimMoreGift->OnClick(this, &RewardUI::OnClaimMore);
    }
    if (btnClose) {
        claimBtn = &btnClose->GetNode();
        claimTxt = LabelOf(claimBtn, "close-label");
    }
    if (Button* anywhere = ButtonAt(node, "tap-anywhere")) anywhere->OnClick(this, &RewardUI::OnClickAnywhere);
}

// Requests are heard only while the window is active; OnDeactivated removes the same listener.
void RewardUI::OnActivated() {
    MessageSystem::StartListening(MessageKey::Panel::ShowReward, this, &RewardUI::TakeRequest);
}

void RewardUI::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Panel::ShowReward, this, &RewardUI::TakeRequest);
}

void RewardUI::TakeRequest(RewardGiftData gift, Action action) {
    // The window manager sends the request right after it has made the window for it: only a window it
    // made, and only the first request that window hears, is answered. A window placed in a scene is set
    // up directly.
    if (!releaseOnHide || requestTaken_ || setUp_) return;
    requestTaken_ = true;
    Setup(std::move(gift), std::move(action));
}

// Starts a new showing: resets the state left by the previous bundle, copies the gift's flags,
// fills the widgets, then starts the animations. It also runs again from Release for a waiting
// bundle, so nothing here may assume a fresh window.
void RewardUI::Setup(RewardGiftData gift, Action action) {
    if (InUse()) {
        // The bundle on show is still unpaid: this one waits its turn.
        waiting_.emplace_back(std::move(gift), std::move(action));
        return;
    }
    setUp_ = true;
    // Numbers the showings, so an ad asked for during showing 4 that pays during showing 5 does
    // not close the newer bundle.
    ++showing_;
    granted_ = false;
    closing_ = false;
    clickBuy = false;
    ac = std::move(action);
    rewardGiftData = std::move(gift);
    // Stays false until HandleAnimPanel has grown the claim button, so an early tap cannot close
    // the window before the reward is seen.
    canClose = false;
    giftHolder = rewardGiftData.giftHolder;
    canClaimx2 = rewardGiftData.allowX2;
    mustBuy = rewardGiftData.mustBuyCanReceive;
    hasGiftRandom = rewardGiftData.hasGiftRandom;

    RibbonType ribbonType = mustBuy ? RibbonType::NewItem : RibbonType::Reward;
    if (SpriteHolder* holder = SpriteHolder::Instance()) {
        const Ribbon& shown = holder->GetRibbonType(ribbonType);
        if (ribbon && shown.sprite) ribbon->sprite = shown.sprite;
        if (ribbonTitle && !shown.title.empty()) ribbonTitle->Set(shown.title);
    }
    if (mustBuy && cost) {
        // The price is asked for the first reward only, the same one Buy passes on. With no reward
        // or no price function the label is emptied, so it cannot keep the last bundle's price.
        const BrennicRewardData* first = rewardGiftData.reward.empty() ? nullptr : &rewardGiftData.reward.front();
        auto& price = RewardWindowLinks::Of().skinPrice;
        cost->Set(first && price ? price(first->rewardType, first->idIcon) : std::string());
    }

    if (claimMoreGift) claimMoreGift->GetNode().SetActive(hasGiftRandom);
    if (hasGiftRandom) {
        // The bonus is drawn once per showing and kept in rewardTMp, so the icon on the button and
        // the reward OnClaimMore pays are the same.
        auto pick = static_cast<size_t>(Device::Rand().Range(0, static_cast<int32_t>(kBonusKinds.size())));
        rewardTMp = {kBonusKinds[pick], 1, 0};
        if (iconGift)
            if (ManageSpriteGift* icons = ManageSpriteGift::Instance())
                if (const SpriteFrame* sprite = icons->GetSprite(rewardTMp.rewardType, 0)) iconGift->sprite = sprite;
    }

    // A chest or box has its own sound and delays the confetti: HandleAnimPanel plays it once a
    // button has grown. Other bundles play it at once.
    bool held = giftHolder == GiftHolder::Chest || giftHolder == GiftHolder::Box;
    if (!isDontUseSounDefault) PlaySfx(held ? SoundSfx::Reward2 : SoundSfx::Reward1);

    if (currentGiftGroup) {
        currentGiftGroup->Setup(rewardGiftData);
        currentGiftGroup->SetActive(true);
        if (!held) {
            currentGiftGroup->SetPosY(100);
            if (confettiShooter) confettiShooter->Play();
        }
    }
    HandleAnimGifts();
    HandleBtnState();
    HandleAnimPanel();
    Show();
}

// Both rigs are hidden first because the window is reused: a box bundle may follow a chest bundle.
void RewardUI::HandleAnimGifts() {
    for (Rig* rig : {chest, box})
        if (rig) rig->GetNode().SetActive(false);
    Rig* shown = giftHolder == GiftHolder::Chest ? chest : giftHolder == GiftHolder::Box ? box : nullptr;
    // With no holder the gift row stays where Setup put it. Holders other than chest and box still
    // animate the row, just without a rig.
    if (giftHolder == GiftHolder::None) return;
    if (shown) {
        shown->GetNode().SetActive(true);
        try {
            // Start and open play once in sequence, then end loops until another bundle takes the
            // rig.
            shown->SetAnimation(0, "start", false);
            shown->AddAnimation(0, "open", false);
            shown->AddAnimation(0, "end", true);
        } catch (const std::exception& e) {
            // A rig without one of these animations is only logged, so the gifts and buttons still
            // appear and the bundle can be claimed.
            kLog.Error("{}", e.what());
        }
    }
    if (currentGiftGroup) currentGiftGroup->DoAnimation(-150, 200, 0.5f, 1.5f);
}

void RewardUI::HandleBtnState() {
    if (claimX2) claimX2->SetActive(canClaimx2);
    if (buyBtn) buyBtn->GetNode().SetActive(mustBuy);
    // Buying or a bonus takes precedence over doubling: a bundle with both x2 and a random bonus
    // reads "No, later". "Tap to claim" remains for bundles with none of the three, the same case
    // in which OnClickAnywhere closes.
    if (claimTxt) claimTxt->Set(mustBuy || hasGiftRandom ? "No, later" : canClaimx2 ? "No, thanks" : "Tap to claim");
}

// The loop has no end of its own; it runs until KillTweens is called on the button.
void RewardUI::Pulse(Node& button) {
    DoScale(button, 1.06f, 0.8f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}

void RewardUI::HandleAnimPanel() {
    bool held = giftHolder == GiftHolder::Chest || giftHolder == GiftHolder::Box;
    if (ribbon) {
        Node& node = ribbon->GetNode();
        // Tweens from an earlier showing are killed before the scale is reset, here and for the
        // parts below; otherwise an old one would go on writing the same scale.
        KillTweens(node);
        node.scale = {0, 0};
        DoScale(node, 1.f, 0.3f).SetEase(Ease::OutBack);
    }
    if (moreGift) {
        KillTweens(*moreGift);
        moreGift->scale = {0, 0};
        DoScale(*moreGift, 1.f, 0.5f).SetDelay(0.5f);
    }
    // The callbacks hold refs and test them, because the window or the button may be gone by the
    // time a tween completes.
    Ref<RewardUI> self(this);
    for (Node* button : {claimX2, buyBtn ? &buyBtn->GetNode() : nullptr}) {
        if (!button) continue;
        KillTweens(*button);
        button->scale = {0, 0};
        Ref<Node> grown(button);
        DoScale(*button, 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete([self, grown, held] {
            if (Node* node = grown.TryGet()) Pulse(*node);
            if (RewardUI* window = self.TryGet(); window && held && window->confettiShooter)
                window->confettiShooter->Play();
        });
    }
    if (claimBtn) {
        KillTweens(*claimBtn);
        claimBtn->scale = {0, 0};
        // The claim line waits longer when there is a double to consider or a holder to open. A
        // chest with x2 waits 2 + 1 = 3 seconds and can close after 3.5, once the growth is done;
        // a plain bundle waits 1 and can close after 1.5.
        float delay = (canClaimx2 ? 2.f : 1.f) + (held ? 1.f : 0.f);
        DoScale(*claimBtn, 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(delay).OnComplete([self] {
            if (RewardUI* window = self.TryGet()) window->canClose = true;
        });
    } else {
        // Without a claim button no tween would ever raise the flag, so closing is allowed at
        // once.
        canClose = true;
    }
}

// Hide leaves the canvas group faded out and not interactable, so both are restored for a window
// that is used again.
void RewardUI::Show() {
    Popup::Show();
    canvasGroup->interactable = true;
    canvasGroup->alpha = 1;
}

void RewardUI::OnClickClose() {
    ClosePanel();
}

void RewardUI::OnClickAnywhere() {
    // "Tap to claim" means a tap anywhere; with a choice on show (double, buy, bonus) only its buttons and
    // the claim line answer.
    if (canClaimx2 || mustBuy || hasGiftRandom) return;
    ClosePanel();
}

// The way out for taps, which must wait for canClose. Buy and the doubling ad call Close directly
// and need no wait.
void RewardUI::ClosePanel() {
    if (!canClose) return;
    Close();
}

void RewardUI::Grant(const RewardGiftData& gift) {
    for (const BrennicRewardData& reward : gift.reward) UtilityManager::Receive(reward);
}

// Pays the bundle and starts the hide, once per showing. With grantsOnClose off nothing is paid
// here, and the rest runs the same.
void RewardUI::Close() {
    if (closing_ || !setUp_) return;
    // Raised before the grant, so a Close or Hide reached from inside the calls below does not pay
    // again.
    closing_ = true;
    granted_ = true;
    if (grantsOnClose) Grant(rewardGiftData);
    Popup::OnClickClose();
    Hide();
}

// Reached from Close with the bundle already paid, or from outside with it still unpaid. Either
// way the reward is granted before the action runs.
void RewardUI::Hide() {
    if (InUse() && !closing_) {
        // Hidden from outside (a panel closing every window): that is a close, and it pays.
        closing_ = true;
        granted_ = true;
        if (grantsOnClose) Grant(rewardGiftData);
    }
    // Moved out and cleared before the call, so a second Hide, even one made by the action itself,
    // cannot run it again.
    Action action = std::move(ac);
    ac = nullptr;
    if (action) action();
    if (confettiShooter) confettiShooter->Stop();
    if (claimX2) KillTweens(*claimX2);
    if (moreGift) KillTweens(*moreGift);
    canvasGroup->interactable = false;
    Ref<RewardUI> self(this);
    KillTweens(*canvasGroup);
    // Release waits for the end of the fade, so the next bundle never replaces this one while it
    // is still visible. If the window is destroyed first, nothing follows.
    DoFade(*canvasGroup, 0.f, 0.5f).SetEase(Ease::InOutSine).OnComplete([self] {
        if (RewardUI* window = self.TryGet()) window->Release();
    });
}

void RewardUI::Release() {
    if (!waiting_.empty()) {
        // The next bundle shows in the same window, which stays.
        auto [gift, action] = std::move(waiting_.front());
        // The entry has been moved into locals, so it can leave the queue before Setup runs and
        // perhaps adds to it.
        waiting_.pop_front();
        setUp_ = false;
        Setup(std::move(gift), std::move(action));
        return;
    }
    setUp_ = false;
    closing_ = false;
    // The base version is named on purpose: this class's own Hide would start another fade and
    // come back here.
    Popup::Hide();
}

// Offers a second copy of the bundle for a watched ad. The gift is captured by value because
// rewardGiftData may hold another bundle when the ad ends.
void RewardUI::OnClickX2() {
    MasterControl* control = MasterControl::Instance();
    if (!control || !setUp_) return;
    bool test = TestBuild();
    // The video may pay after this bundle has closed, been torn down or given way to the next one: its
    // copy is still this bundle's, and it closes only the showing it was asked from.
    Ref<RewardUI> self(this);
    uint32_t showing = showing_;
    control->ShowRewardedAd([self, showing, gift = rewardGiftData, test](bool rewarded) {
        if (!rewarded) return;
        RewardUI* window = self.TryGet();
        bool open = window && window->setUp_ && window->showing_ == showing && !window->closing_;
        // This is the extra copy, paid even when the window is gone. For 50 coins, 50 come from
        // here and 50 from the close, 100 in all.
        Grant(gift);
        // The close grants the first copy.
        if (open) window->Close();
        if (test) return;
        auto& homeState = RewardWindowLinks::Of().homeState;
        std::optional<int> state = homeState ? homeState() : std::nullopt;
        // No link or no current state means no event; the reward has been paid by then.
        if (!state) return;
        if (*state == kHomeDaily) Device::LogEvent("Ads_Rewarded_DailyGift_ClaimX2");
        if (*state == kHomeSpin) Device::LogEvent("Ads_Rewarded_Spin_ClaimX2");
        if (*state == kHomeChallenge) Device::LogEvent("Ads_Rewarded_DailyChallenge_ClaimX2");
    });
}

// Pays the bonus drawn in Setup for a watched ad, then closes the window, which pays the bundle
// itself. The bonus is captured by value, as a later Setup may draw another.
void RewardUI::OnClaimMore() {
    MasterControl* control = MasterControl::Instance();
    if (!control || !setUp_) return;
    bool test = TestBuild();
    Ref<RewardUI> self(this);
    uint32_t showing = showing_;
    control->ShowRewardedAd([self, showing, bonus = rewardTMp, test](bool rewarded) {
        if (!rewarded) return;
        if (!test) Device::LogEvent("Ads_Rewarded_LvProgress_Bonus");
        UtilityManager::Receive(bonus);
        // A bonus paid once the bundle is closing or gone is only the bonus: the close granted the bundle.
        RewardUI* window = self.TryGet();
        // Unlike the doubling ad, this also asks for canClose: a bonus paid before the claim line
        // has grown leaves the window open.
        if (window && window->setUp_ && window->showing_ == showing && window->canClose && !window->closing_)
            window->Close();
    });
}

// Buys the skin of the first reward through the linked function, then closes. If the link is
// missing or the purchase is refused, the window stays open and the button can be tried again.
void RewardUI::Buy() {
    if (clickBuy || !setUp_ || closing_ || rewardGiftData.reward.empty()) return;
    auto& buy = RewardWindowLinks::Of().buySkin;
    const BrennicRewardData& first = rewardGiftData.reward.front();
    if (!buy || !buy(first.rewardType, first.idIcon)) return;
    // Set only after a successful purchase, so it blocks a second one without blocking a retry.
    // Setup clears it for the next bundle.
    clickBuy = true;
    Close();
}

void RewardUI::OnQuit() {
    PayUnclosed();
}

// Called by both OnQuit and OnDestroyed. Once it has run through, granted_ is set and the queue is
// empty, so the second call finds nothing to pay.
void RewardUI::PayUnclosed() {
    // Torn down unclosed (a quit, a scene change): the bundle, and any waiting behind it, is paid once,
    // without the bonus or the skin and without the callers' actions, which belong to a flow that is gone.
    try {
        if (InUse()) {
            // Raised before paying, so a grant that throws partway is not started over by the
            // later call.
            granted_ = true;
            if (grantsOnClose) Grant(rewardGiftData);
        }
        if (grantsOnClose)
            for (auto& [gift, action] : waiting_) Grant(gift);
        waiting_.clear();
    } catch (const std::exception& e) {
        // The exception stops here, so the teardown goes on and Popup::OnDestroyed still runs.
        kLog.Error("a reward torn down unclosed could not be paid: {}", e.what());
    }
}

void RewardUI::OnDestroyed() {
    // Paid first, while the base window has not yet been torn down.
    PayUnclosed();
    Popup::OnDestroyed();
}

}  // namespace cv
