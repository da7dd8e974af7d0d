/*
 * Shows one queued reward in a window over the home screen and pays it once. AddReward fills a
 * queue in the World's statics; SetUp starts the Showing coroutine, which takes the front reward,
 * flies its icons, counts the amount down and closes through HideP. Once the reward has left the
 * queue, a Landing shared by the flight's callback and the window records whether it is paid, so
 * whichever comes first, the landing or the window's end, pays it. The home state is
 * ShowRewardInHome from the start of Showing until HideP's tween writes Home.
 */
#include "home/icons/ui_reward_anim_home.h"

#include <exception>
#include <memory>
#include <string>

#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/widgets/reward_icons.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "rewards/currency_manager.h"
#include "rewards/reward_effect_manager.h"

namespace cv {

namespace {

constexpr LogTag kLog{"UIRewardAnimHome"};

// The queue sits beside the reference and not in the window, so rewards can be added before a
// window exists and those still queued outlast it.
struct RewardAnimSlot {
    Ref<UIRewardAnimHome> instance;
    std::deque<RewardHome::RewardDataHome> rewards;
};

RewardAnimSlot& Slot() {
    return World::Current().Statics<RewardAnimSlot>();
}

void WriteHomeState(HomeState state) {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(state);
}

}  // namespace

UIRewardAnimHome* UIRewardAnimHome::Instace() {
    World* world = World::TryCurrent();
    return world ? world->Statics<RewardAnimSlot>().instance.TryGet() : nullptr;
}

std::deque<RewardHome::RewardDataHome>& UIRewardAnimHome::rewardMustReceive() {
    return Slot().rewards;
}

void UIRewardAnimHome::AddReward(RewardHome::RewardDataHome reward) {
    rewardMustReceive().push_back(std::move(reward));
}

UIRewardAnimHome& UIRewardAnimHome::Place(Node& parent) {
    Node& window = Layouts::Instantiate("home/reward_anim_home", parent);
    return window.Add<UIRewardAnimHome>();
}

void UIRewardAnimHome::OnCreated() {
    Popup::OnCreated();
    Slot().instance = Ref<UIRewardAnimHome>(this);
    icon = &Find<Image>("reward-icon");
    quantiy = &Find<Text>("reward-amount");
    pos = &GetNode().Require("reward-target");
}

void UIRewardAnimHome::OnDeactivated() {
    // Its routine stops with it; a later SetUp starts afresh.
    running_ = false;
}

void UIRewardAnimHome::OnQuit() {
    // Empties landings_, so a later OnDestroyed finds nothing left to pay.
    PayUnlanded();
}

void UIRewardAnimHome::OnDestroyed() {
    PayUnlanded();
    Popup::OnDestroyed();
    KillTweens(icon->GetNode());
    auto& slot = Slot();
    if (slot.instance == this) slot.instance.Reset();
}

void UIRewardAnimHome::Pay(Landing& landing) {
    if (landing.paid) return;
    // Marked before the action runs: an action that throws, or that leads back here, cannot grant
    // the reward a second time.
    landing.paid = true;
    landing.reward.OnAction();
}

void UIRewardAnimHome::PayUnlanded() {
    // Moved out before the loop, so an action that changes landings_ or calls this again does not
    // disturb the iteration.
    std::vector<std::shared_ptr<Landing>> landings = std::move(landings_);
    landings_.clear();
    for (const auto& landing : landings) {
        if (landing->paid) continue;
        kLog.Info("the window goes before the icons of {} land: paid now", landing->reward.quantity);
        // Caught for each landing on its own: one failing action is logged and the others are
        // still paid.
        try {
            Pay(*landing);
        } catch (const std::exception& e) {
            kLog.Error("a reward whose icons did not land could not be paid: {}", e.what());
        }
    }
}

void UIRewardAnimHome::SetUp() {
    // One reward at a time: a second call while one is landing leaves the queue for the next.
    if (running_ || rewardMustReceive().empty()) return;
    // Set before the coroutine starts, so a call made during its first steps is already refused.
    running_ = true;
    Start(Showing(Ref<UIRewardAnimHome>(this)));
}

Routine UIRewardAnimHome::Showing(Ref<UIRewardAnimHome> self) {
    WriteHomeState(HomeState::ShowRewardInHome);
    Node& iconNode = self->icon->GetNode();
    iconNode.scale = {0, 0};
    self->PlayShowAnimation([self] {
        if (UIRewardAnimHome* window = self.TryGet()) window->Popup::Show();
    });
    co_await NextFrame();
    // The window may go during a wait, so the Ref is tested after each one before self is used
    // again.
    if (!self) co_return;

    // A copy, with the queue left as it is: if the window goes in the next 0.7 + 0.4 s, the reward
    // is still queued for a later SetUp.
    RewardHome::RewardDataHome reward = rewardMustReceive().front();
    self->quantiy->Set(std::to_string(reward.quantity));
    PlaySfx(SoundSfx::Reward1);
    co_await Seconds(0.7f);
    if (!self) co_return;

    // The waits run from the start of each animation, not from its end.
    DoScale(self->icon->GetNode(), 1.f, 0.5f).SetEase(Ease::OutBack);
    // Shorter than the 0.5 s pop, so the reward leaves the queue while the icon is still growing.
    co_await Seconds(0.4f);
    if (!self) co_return;

    auto& queue = rewardMustReceive();
    // AddReward appends at the back, so it leaves the front as the reward copied above. The queue
    // is tested again because rewardMustReceive hands it out for change.
    if (!queue.empty()) queue.pop_front();
    // The reward catalogue's icon, or the currency table's large one while the game has no catalogue.
    const SpriteFrame* sprite = nullptr;
    if (ManageSpriteGift* sprites = ManageSpriteGift::Instance()) sprite = sprites->GetSprite(reward.type, 0);
    if (!sprite)
        if (CurrencyManager* currencies = CurrencyManager::Instance())
            sprite = currencies->GetBigSprite(reward.type, 0);
    // With no sprite from either source the icon keeps the one it has.
    if (sprite) self->icon->sprite = sprite;
    self->val = reward.quantity;
    PlaySfx(SoundSfx::Reward2);
    auto landing = std::make_shared<Landing>(Landing{reward});
    std::erase_if(self->landings_, [](const auto& earlier) { return earlier->paid; });
    // The reward is no longer queued, so it must be listed here before the flight starts;
    // otherwise a window that goes in mid-flight would lose it.
    self->landings_.push_back(landing);
    // Captures the landing and not the window, so it still pays when the window has gone. A
    // repeated call finds paid set and does not even vibrate.
    Action landed = [landing] {
        if (landing->paid) return;
        Vibrator::Vibrate(25);
        Pay(*landing);
    };
    if (RewardEffectManager* effect = RewardEffectManager::Instance()) {
        effect->ShowEffect(RewardType::Card, &self->icon->GetNode(), landed, 10, self->pos);
    } else {
        // With no fly effect the reward still lands.
        landed();
    }

    co_await Seconds(0.3f);
    if (!self) co_return;
    TweenNumber(self.TryGet(), reward.quantity, 0, 0.5f, [self](double value) {
        if (UIRewardAnimHome* shown = self.TryGet()) {
            // The cast drops the fraction, so 12.9 shows as 12.
            shown->val = static_cast<int>(value);
            shown->quantiy->Set(std::to_string(shown->val));
        }
    });
    // Covers the 0.5 s count-down and leaves the final 0 standing for 0.7 s before the icon
    // shrinks.
    co_await Seconds(1.2f);
    if (!self) co_return;
    self->HideP();
}

void UIRewardAnimHome::HideP() {  // NOLINT(bugprone-virtual-near-miss)
    Ref<UIRewardAnimHome> self(this);
    DoScale(icon->GetNode(), 0.f, 0.3f).OnComplete([self] {
        UIRewardAnimHome* window = self.TryGet();
        if (!window) return;
        // Only makes room for the next reward: what is still queued waits for another call of
        // SetUp.
        window->running_ = false;
        window->Hide();
        WriteHomeState(HomeState::Home);
    });
}

}  // namespace cv
