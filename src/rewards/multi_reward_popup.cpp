/*
 * Shows a set of amounts, holds the window for 2 s and grants them as it closes. A request enters
 * at Setup, which shows it or, while an ungranted one is on show, queues it in waiting_. Hide
 * grants what is still owed, runs the action and fades out; Release, at the end of the fade, takes
 * the next request from the queue. The flags setUp_ and granted_ together tell whether the shown
 * amounts are still owed.
 */
#include "rewards/multi_reward_popup.h"

#include <exception>

#include "core/bus/message_key.h"
#include "core/sound/audio_manager.h"
#include "core/util/utility_manager.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "rewards/gift_group.h"
#include "rewards/sprite_holder.h"

namespace cv {

namespace {
constexpr LogTag kLog{"MultiRewardPopup"};
}

MultiRewardPopup& MultiRewardPopup::Place(Node& parent) {
    Node& window = Layouts::Instantiate("rewards/multi_reward", parent);
    return window.Add<MultiRewardPopup>();
}

void MultiRewardPopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    if (Node* found = node.FindById("ribbon")) ribbon = found->Get<Image>();
    msg = node.FindById("msg");
    if (Node* row = node.FindById("gift-row")) {
        // A group already in the layout is reused, and one is added only when there is none.
        currentGiftGroup = row->Get<GiftGroup>();
        if (!currentGiftGroup) currentGiftGroup = &row->Add<GiftGroup>();
    }
    if (Node* confetti = node.FindById("confetti")) {
        confettiShooter = &confetti->Add<ParticleEmitter>();
        confettiShooter->settings = particle_presets::Confetti();
        confettiShooter->settings.area = {1000, 40};
        if (Node* sprites = node.FindById("confetti-sprites")) {
            std::vector<Image*> images;
            sprites->GetInChildren(images, true);
            for (Image* image : images)
                if (image->sprite) confettiShooter->sprites.push_back(image->sprite);
        }
    }
}

void MultiRewardPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowMultiReward, this, &MultiRewardPopup::Setup);
}

void MultiRewardPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowMultiReward, this, &MultiRewardPopup::Setup);
}

void MultiRewardPopup::Setup(RewardAmounts gifts, Action action, bool showMessage) {
    // The request is queued whole, leaving the shown one untouched. Once that one is granted InUse
    // is false, so a request that comes during the fade is shown at once, ahead of the queue.
    if (InUse()) {
        waiting_.push_back({std::move(gifts), std::move(action), showMessage});
        return;
    }
    PlaySfx(SoundSfx::Reward1);
    setUp_ = true;
    granted_ = false;
    ac = std::move(action);
    rewardGiftData = std::move(gifts);
    canClose = false;
    if (msg) msg->SetActive(showMessage);
    if (SpriteHolder* holder = SpriteHolder::Instance()) {
        const Ribbon& shown = holder->GetRibbonType(RibbonType::SkyRise);
        if (ribbon && shown.sprite) ribbon->sprite = shown.sprite;
        if (Node* title = GetNode().FindById("ribbon-title"); title && !shown.title.empty())
            if (Text* text = title->Get<Text>()) text->Set(shown.title);
    }
    if (currentGiftGroup) currentGiftGroup->Setup(rewardGiftData);
    if (confettiShooter) confettiShooter->Play();
    Show();
    Start(AllowClose(Ref<MultiRewardPopup>(this)));
}

Routine MultiRewardPopup::AllowClose(Ref<MultiRewardPopup> self) {
    co_await Seconds(2);
    if (MultiRewardPopup* window = self.TryGet()) window->canClose = true;
}

void MultiRewardPopup::Show() {
    Popup::Show();
    // Undoes what Hide leaves behind: input switched off, a fade perhaps still running and an
    // alpha on its way to 0. A fade left running would dim the new request and then call Release
    // on it.
    canvasGroup->interactable = true;
    KillTweens(*canvasGroup);
    canvasGroup->alpha = 1;
}

void MultiRewardPopup::OnClickClose() {
    if (!canClose || !InUse()) return;
    // Granting first makes InUse false, so Hide below does not grant again.
    Grant();
    Popup::OnClickClose();
    Hide();
}

void MultiRewardPopup::Grant() {
    // Set before the loop, so anything a payment sets off already finds the amounts granted.
    granted_ = true;
    for (const auto& [kind, amount] : rewardGiftData) UtilityManager::Receive({kind, amount, 0});
}

void MultiRewardPopup::Hide() {
    // A close that did not come through the button pays here.
    if (InUse()) Grant();
    canClose = false;
    // Moved out and cleared before it runs, so another Hide finds no action to repeat.
    Action action = std::move(ac);
    ac = nullptr;
    if (action) action();
    if (confettiShooter) confettiShooter->Stop();
    canvasGroup->interactable = false;
    Ref<MultiRewardPopup> self(this);
    KillTweens(*canvasGroup);
    DoFade(*canvasGroup, 0.f, 0.5f).SetEase(Ease::InOutSine).OnComplete([self] {
        if (MultiRewardPopup* window = self.TryGet()) window->Release();
    });
}

void MultiRewardPopup::Release() {
    setUp_ = false;
    Popup::Hide();
    if (!waiting_.empty()) {
        // Off the queue before Setup, so PayUnclosed cannot pay it a second time. One request
        // leaves per close: of three sent together, the third waits until the second has faded.
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        Setup(std::move(next.gifts), std::move(next.action), next.showMessage);
    }
}

void MultiRewardPopup::OnQuit() {
    PayUnclosed();
}

void MultiRewardPopup::OnDestroyed() {
    PayUnclosed();
    Popup::OnDestroyed();
}

void MultiRewardPopup::PayUnclosed() {
    try {
        // Pays what is on show if it is still owed, then the whole queue; the waiting actions do
        // not run. The granted flag and the cleared queue leave nothing for a second call, as when
        // OnDestroyed follows OnQuit.
        if (InUse()) Grant();
        for (const Waiting& next : waiting_)
            for (const auto& [kind, amount] : next.gifts) UtilityManager::Receive({kind, amount, 0});
        waiting_.clear();
    } catch (const std::exception& e) {
        kLog.Error("rewards torn down unclosed could not be paid: {}", e.what());
    }
}

}  // namespace cv
