/*
 * Takes one chest page from set-up to closing, with `step` as the gate. Show resets the widgets
 * and waits for the press, Open pays and starts the burst, the chest's callback leads to Opened,
 * and ClaimHint lets in the tap to claim after a pause. Close and OnDeactivated are the two ways
 * out. Everything after Show tests `step` before acting, so a repeated press or a late callback
 * falls through. The caller's callbacks sit in `reward_` and are moved out before the closing ones
 * run.
 */
#include "events/ui/chest_reward_part.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/sound/audio_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/ui/event_chest.h"
#include "platform/log.h"
#include "rewards/gift_group.h"

namespace cv {

namespace {

constexpr LogTag kLog{"ChestReward"};

// Gives null both when the id is missing and when its node lacks the component, so the caller has
// one test to make.
template <class T>
T* Optional(Node& root, std::string_view id) {
    Node* node = root.FindById(id);
    return node ? node->Get<T>() : nullptr;
}

}  // namespace

void ChestRewardPart::OnCreated() {
    Bind();
}

void ChestRewardPart::Bind() {
    // OnCreated and Show both come here; the flag makes the later call do nothing, so the click
    // handlers are connected once.
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    Node& chestNode = node.Require("chest");
    chest = chestNode.Get<EventChest>();
    if (!chest) chest = &chestNode.Add<EventChest>();
    openButton = &node.Find<Button>("claim-chest");
    openButton->OnClick(this, &ChestRewardPart::Open);
    Node& giftNode = node.Require("reward-gifts");
    gifts = giftNode.Get<GiftGroup>();
    if (!gifts) gifts = &giftNode.Add<GiftGroup>();
    title = Optional<CanvasGroup>(node, "reward-title");
    hint = &node.Find<Text>("close-text");
    closeButton = &node.Require("claim-close");
    claimLayer = &node.Require("close-popup");
    confetti = node.FindById("confetti");

    // The close may be the button itself or a holder that springs in with its button inside.
    Button* close = closeButton->Get<Button>();
    if (!close) {
        std::vector<Button*> inside;
        closeButton->GetInChildren(inside, true);
        if (!inside.empty()) close = inside.front();
    }
    if (!close) throw MissingNode(closeButton->source + ": \"claim-close\" holds no button");
    close->OnClick(this, &ChestRewardPart::Close);
    claimLayer->Find<Button>("close-popup").OnClick(this, &ChestRewardPart::Close);
}

void ChestRewardPart::OnDestroyed() {
    // The pointers are still null if Bind never ran, hence the tests.
    if (closeButton) KillTweens(*closeButton);
    if (openButton) KillTweens(openButton->GetNode());
    if (title) KillTweens(*title);
}

void ChestRewardPart::Show(Reward reward) {
    Bind();
    reward_ = std::move(reward);
    step = Step::Waiting;

    if (title) {
        KillTweens(title->GetNode());
        // Open fades the group itself, so a fade left from the last showing would pull alpha back
        // to 0 after the reset below.
        KillTweens(*title);
        title->alpha = 1;
        title->GetNode().SetActive(true);
    }
    Node& press = openButton->GetNode();
    // Open shrinks the press to nothing over 0.3 s; that tween has to end before the scale is put
    // back to 1.
    KillTweens(press);
    press.scale = {1, 1};
    press.SetActive(true);
    KillTweens(*closeButton);
    closeButton->SetActive(false);
    hint->Set(std::string(kOpenText));
    claimLayer->SetActive(false);
    gifts->SetAtStartPosOfAnimation();
    gifts->SetActive(false);
    if (confetti) confetti->SetActive(false);

    PlaySfx(SoundSfx::goalComplete);
    chest->SetSkin(reward_.skin);
    chest->PlayStart();
    // Open and Close both switch the press off, so each showing has to switch it on again.
    openButton->interactable = true;
}

void ChestRewardPart::Open() {
    if (step != Step::Waiting) return;
    // Moved on before `pay` runs, so a press arriving from inside the payment is already refused.
    step = Step::Opening;
    openButton->interactable = false;

    // Paid before anything moves: the press is the claim.
    RewardGiftData shown = reward_.gift;
    if (reward_.pay) {
        // A throw and a false answer end alike: `paid` stays false and the box is emptied, yet the
        // chest still opens and the page can be closed.
        bool paid = false;
        try {
            paid = reward_.pay();
        } catch (const std::exception& e) {
            kLog.Error("the reward could not be paid: {}", e.what());
        }
        if (!paid) {
            kLog.Warn("the chest was opened with nothing left to pay: it opens empty");
            shown.reward.clear();
        }
    }
    gifts->Setup(shown);

    if (confetti) confetti->SetActive(true);
    if (title) DoFade(*title, 0, 0.4f).SetEase(Ease::InBack);
    closeButton->SetActive(true);
    // Active but at zero size: the spring starts 2 s after the press and reaches full size at 2.5
    // s.
    closeButton->scale = {0, 0};
    DoScale(*closeButton, 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(kCloseDelay);
    DoScale(openButton->GetNode(), 0.f, 0.3f);
    hint->Set("");

    // The callback may come long after this call, when the page is destroyed, so it holds a Ref.
    // It may also come before PlayOpen returns, when the chest has no rig, so `step` must already
    // be Opening here.
    chest->PlayOpen([self = Ref<ChestRewardPart>(this)] {
        if (ChestRewardPart* page = self.TryGet()) page->Opened();
    });
}

void ChestRewardPart::Opened() {
    // Closed while the chest burst: the page is gone, nothing more rises.
    if (step != Step::Opening) return;
    step = Step::Opened;
    PlaySfx(SoundSfx::Reward2);
    gifts->SetActive(true);
    gifts->DoAnimation(giftFromY, giftToY, riseSeconds, 0);
    Start(ClaimHint(Ref<ChestRewardPart>(this), claimDelay));
}

// Static and given a Ref, because the page can be destroyed during the wait. A page closed
// meanwhile stands at Hidden and gets no hint.
Routine ChestRewardPart::ClaimHint(Ref<ChestRewardPart> self, float delay) {
    co_await Seconds(delay);
    ChestRewardPart* page = self.TryGet();
    if (!page || page->step != Step::Opened) co_return;
    page->step = Step::Claimable;
    page->hint->Set(std::string(kClaimText));
    page->claimLayer->SetActive(true);
    if (Image* layer = page->claimLayer->Get<Image>()) layer->raycastTarget = true;
}

void ChestRewardPart::Close() {
    if (step == Step::Hidden) return;
    // Set before `close` runs: if hiding the window brings OnDeactivated, that sees Hidden and
    // returns, which leaves `then` to run once, below.
    step = Step::Hidden;
    openButton->interactable = false;
    // Taken out before they run: closing the window deactivates the page, and the continuation may
    // show it again.
    std::function<void()> close = std::move(reward_.close);
    std::function<void()> then = std::move(reward_.then);
    // Cleared before the callbacks, so a Show made from inside them keeps the reward it stores.
    reward_ = {};
    if (close) {
        // A failing `close` is reported and the continuation still runs, so the event isn't held
        // up by it.
        try {
            close();
        } catch (...) {
            ReportUncaught(std::current_exception(), "ChestRewardPart::Close");
        }
    }
    RunThen(then);
}

void ChestRewardPart::OnDeactivated() {
    // The window went with the page still up (hidden by something else): what was paid stays paid,
    // and the event still goes on.
    if (step == Step::Hidden || quitting_) return;
    step = Step::Hidden;
    std::function<void()> then = std::move(reward_.then);
    // `close` is dropped unused here, since the window is already going.
    reward_ = {};
    RunThen(then);
}

// Stops exceptions here, so a faulty continuation can't unwind into the click or the deactivation
// that led to it.
void ChestRewardPart::RunThen(const std::function<void()>& then) {
    if (!then) return;
    try {
        then();
    } catch (...) {
        ReportUncaught(std::current_exception(), "ChestRewardPart continuation");
    }
}

}  // namespace cv
