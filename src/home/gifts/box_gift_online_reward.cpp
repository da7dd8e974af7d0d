/*
 * Turns a laid-out node into a gift box whose press either runs the owner's claim callback or
 * toggles a tooltip of the contents. SetUp pushes the whole state in, and the box never changes
 * its own claimable state after a press. The boxes of a world share one signal: a press that
 * claims nothing emits it, each box closes its own tooltip on hearing it, and then the pressed box
 * may open. The scale tweens are killed on deactivation and destruction.
 */
#include "home/gifts/box_gift_online_reward.h"

#include "core/sound/audio_manager.h"
#include "core/widgets/reward_icons.h"
#include "core/widgets/ui_animations.h"
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/gifts/gift_cells.h"

namespace cv {

namespace {

struct BoxSignals {
    Signal<> clickBoxReward;
    Signal<> claimedGiftInTaskDailyQuest;
};

// Grows the box from nothing one frame after activation, staggered by its place among its
// siblings: the third child has index 2 and starts after 0.1 + 0.05 * 2 = 0.2 seconds. Both
// references are checked again after the wait because either object may be gone by then.
Routine PopInNextFrame(Ref<BoxGiftOnlineReward> box, Ref<Node> node) {
    co_await NextFrame();
    if (!box.TryGet()) co_return;
    Node* self = node.TryGet();
    if (!self) co_return;
    int index = 0;
    if (Node* parent = self->Parent())
        for (const auto& child : parent->Children()) {
            if (child.get() == self) break;
            ++index;
        }
    self->scale = {0, 0};
    DoScale(*self, 1.f, 0.4f).SetDelay(0.1f + 0.05f * static_cast<float>(index)).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace

BoxGiftOnlineReward& BoxGiftOnlineReward::Attach(Node& boxNode, Node& fillers) {
    auto& box = boxNode.Add<BoxGiftOnlineReward>();
    Node& tip = boxNode.Require("tooltip");
    box.toolTip = &tip;
    box.boxContainGIft = &fillers.AddChild("filler").Add<BoxContainGIft>();
    box.boxContainGIft->parent = Ref<Node>(&tip.Require("contents"));
    box.boxContainGIft->giftIconPref = GiftCells::Small;
    box.iconNotice = &boxNode.Require("notice");
    box.check = &boxNode.Require("check");
    box.minute = &boxNode.Find<Text>("minute");
    box.fx = &boxNode.Require("fx");
    box.iconGift = &boxNode.Find<Image>("gift-icon");
    box.animNOtice = &box.iconGift->GetNode().Add<AnimNuvi>();
    box.animNOtice->to = 1.12f;
    return box;
}

Signal<>& EventNuvi::OnCLickBoxReward() {
    // Kept with the current world, so its boxes all reach the same signal.
    return World::Current().Statics<BoxSignals>().clickBoxReward;
}

Signal<>& EventNuvi::OnClaimedGiftInTaskDailyQuest() {
    return World::Current().Statics<BoxSignals>().claimedGiftInTaskDailyQuest;
}

void BoxGiftOnlineReward::OnCreated() {
    if (Button* press = GetNode().Get<Button>()) {
        // The box plays its own click.
        press->silent = true;
        press->OnClick(this, &BoxGiftOnlineReward::OnClick);
    }
    // From its making, not its first start: a box of a hidden window closes its tooltip too.
    EventNuvi::OnCLickBoxReward().Connect(*this, [this] { HideBoxGift(); });
}

void BoxGiftOnlineReward::OnDestroyed() {
    EventNuvi::OnCLickBoxReward().Disconnect(*this);
    KillTweens(GetNode());
    if (Node* tip = Tooltip()) KillTweens(*tip);
}

void BoxGiftOnlineReward::OnActivated() {
    Start(PopInNextFrame(Ref<BoxGiftOnlineReward>(this), Ref<Node>(&GetNode())));
}

void BoxGiftOnlineReward::OnDeactivated() {
    KillTweens(GetNode());
    if (Node* tip = Tooltip()) KillTweens(*tip);
}

void BoxGiftOnlineReward::SetUp(const RewardGiftData& gift, bool claimable, int index, std::function<void(int)> claim,
                                const std::string& label, bool claimed) {
    if (boxContainGIft) boxContainGIft->SetUp(gift);
    action = std::move(claim);
    canReceive = claimable;
    id = index;
    if (iconNotice) iconNotice->SetActive(claimable);
    if (fx) fx->SetActive(claimable);
    if (animNOtice) {
        // An already running pulse is left alone, so repeated set-ups of a claimable box do not
        // restart it.
        if (claimable && !animNOtice->isPlaying)
            animNOtice->Zoom();
        else if (!claimable)
            animNOtice->Stop();
    }
    if (iconGift) iconGift->color = claimed ? colorFade : colornormal;
    if (check) check->SetActive(claimed);
    // Hidden without clearing `isShow`: the next press then only closes the flag, as it always has.
    if (Node* tip = Tooltip()) tip->SetActive(false);
    if (minute) minute->Set(label);
}

void BoxGiftOnlineReward::OnClick() {
    PlaySfx(SoundSfx::Click);
    // A claim returns before the shared signal is emitted, so it leaves open tooltips as they are.
    if (canReceive) {
        if (action) action(id);
        return;
    }
    ShowBoxGift();
}

void BoxGiftOnlineReward::ShowBoxGift() {
    if (isShow) {
        // This box listens to the signal too, so emitting it also closes its own tooltip.
        EventNuvi::OnCLickBoxReward().Emit();
        return;
    }
    // Must come before `isShow` is set: this box hears the signal as well and would close the
    // tooltip it is about to open.
    EventNuvi::OnCLickBoxReward().Emit();
    isShow = true;
    Node* tip = Tooltip();
    if (!tip) return;
    // A closing tween may still be running, and its completion would hide the tooltip just
    // reopened.
    KillTweens(*tip);
    tip->SetActive(true);
    tip->scale = {0, 0};
    DoScale(*tip, 1.f, 0.2f).SetEase(Ease::Linear);
}

void BoxGiftOnlineReward::HideBoxGift() {
    // Boxes that are not open drop out here, so the shared signal starts a tween only on open
    // ones.
    if (!isShow) return;
    isShow = false;
    Node* tip = Tooltip();
    if (!tip) return;
    KillTweens(*tip);
    // The tooltip may be destroyed before the tween ends, so the completion holds a checked
    // reference, not the bare pointer.
    Ref<Node> hiding(tip);
    DoScale(*tip, 0.f, 0.2f).SetEase(Ease::Linear).OnComplete([hiding] {
        if (Node* n = hiding.TryGet()) n->SetActive(false);
    });
}

}  // namespace cv
