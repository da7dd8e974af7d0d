/*
 * Shows one gift on a slice of the wheel and lights it when it wins. Setup stores the whole gift,
 * which the popup later reads as the prize, though only its first reward is drawn. Setup and
 * Highlight call Bind themselves, since they may run before OnCreated.
 */
#include "home/spin/wheel_slot.h"

#include "core/util/utility_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/currency_manager.h"

namespace cv {

void WheelSlot::OnCreated() {
    Bind();
}

void WheelSlot::Bind() {
    // The wheel sets its slots up while they are still hidden, before they are created.
    if (icon) return;
    Node& node = GetNode();
    icon = &Find<Image>("slot-icon");
    textAmount = &Find<Text>("slot-amount");
    fade = &Find<Image>("slot-light");
    content = &node.Require("slot-content");
}

void WheelSlot::OnActivated() {
    int index = GetNode().SiblingIndex();
    KillTweens(*content);
    content->scale = {0, 0};
    // Slices open in sibling order, 0.1 seconds apart: index 3 waits 0.4 seconds.
    DoScale(*content, 1.f, 0.4f).SetDelay(0.1f + 0.1f * static_cast<float>(index)).SetEase(Ease::OutBack);
}

void WheelSlot::OnDestroyed() {
    // Still null if Bind never ran, in which case there are no tweens to stop.
    if (!content) return;
    KillTweens(*content);
    KillTweens(*fade);
}

void WheelSlot::Setup(const RewardGiftData& gift) {
    Bind();
    rewards = gift;
    const CurrencyManager* currencies = CurrencyManager::Instance();
    if (gift.reward.empty()) {
        icon->sprite = nullptr;
        textAmount->Set("");
    } else {
        const BrennicRewardData& first = gift.reward.front();
        icon->sprite = currencies ? currencies->GetSmallSprite(first.rewardType) : nullptr;
        textAmount->Set(UtilityManager::ConvertBrennicRewardValue(first.rewardType, first.value));
    }
    icon->color = Color::White();
    textAmount->color = Color::White();
    Highlight(false);
}

void WheelSlot::Highlight(bool on) {
    Bind();
    // The breathing loop never ends by itself, so it is stopped before either state is set;
    // otherwise it would go on rewriting the alpha.
    KillTweens(*fade);
    fade->GetNode().SetActive(on);
    if (!on) {
        fade->color.a = 0;
        return;
    }
    fade->color = Color::White();
    Image* light = fade;
    TweenTo(
        light, std::function<float()>([light] { return light->color.a; }), [light](float a) { light->color.a = a; },
        0.3f, 0.5f)
        .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace cv
