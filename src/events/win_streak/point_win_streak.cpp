/*
 * Runs one tappable milestone: a tap opens or shuts its gift box, and a shared event, emitted
 * before a box opens, shuts the one that stands open. SetUp stores the gift, the id and the
 * callback; ShowBoxGift fills the cells from the stored gift, and Claim passes it to the reward
 * window and calls the callback with the id. Bind prepares the parts once, from OnCreated or
 * SetUp, whichever comes first. Each activation replays the pop-in of the whole point.
 */
#include "events/win_streak/point_win_streak.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "core/widgets/reward_icons.h"
#include "core/windows/placement.h"
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/win_streak_panel.h"
#include "home/gifts/box_gift_online_reward.h"

namespace cv {

namespace {
// Holds the node by Ref because it may be destroyed during the one-frame wait; it is tested after
// the wait, before its first use.
Routine EntranceAnimation(Ref<Node> node, float delay) {
    co_await NextFrame();
    if (!node) co_return;
    KillTweens(*node);
    node->scale = {0, 0};
    DoScale(*node, 1.f, 0.4f).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

// A cell of the point's gift box: the reward's sprite comes at its own size (256 units), so it stands
// in a holder that shrinks it to the box's height, while the amount keeps its full size.
GiftIcon& MakeBoxCell(Node& where) {
    Node& cell = where.AddChild("GiftIcon");
    cell.size = {130, 140};
    GiftIcon& gift = cell.Add<GiftIcon>();
    Node& holder = cell.AddChild("icon-holder");
    holder.position = {0, -12};
    // 256 units at 0.42 come to about 108, which fits the cell's height of 140.
    holder.scale = {0.42f, 0.42f};
    gift.icon = Ref<Image>(&holder.AddChild("icon").Add<Image>());
    Node& label = cell.AddChild("quantity");
    label.position = {0, 46};
    label.size = {130, 44};
    Text& text = label.Add<Text>();
    text.fontSize = 34;
    text.outlineWidth = 3;
    text.outlineColor = Color{0.3f, 0.15f, 0.05f, 1};
    gift.quantiy = Ref<Text>(&text);
    return gift;
}

// A node without a parent counts as the first child, so it gets the shortest entrance delay.
int SiblingIndex(const Node& node) {
    const Node* parent = node.Parent();
    if (!parent) return 0;
    int index = 0;
    for (const auto& child : parent->Children()) {
        if (child.get() == &node) return index;
        ++index;
    }
    return 0;
}
}  // namespace

void PointWinStreak::OnCreated() {
    Bind();
}

void PointWinStreak::Bind() {
    // A set box also marks the binding as done, so the filler and the click handler are added only
    // once.
    if (box) return;
    Node& node = GetNode();
    box = &node.Require("gift-box");
    // The filler stands on the point, which stays active while the box is shut: it fills on a later frame.
    boxContainGIft = &node.AddChild("gift-box-filler").Add<BoxContainGIft>();
    boxContainGIft->parent = Ref<Node>(&box->Require("gift-items"));
    boxContainGIft->giftIconPref = MakeBoxCell;
    if (Node* target = node.FindById("target")) minute = target->Get<Text>();
    fx = node.FindById("fx");
    if (Node* icon = node.FindById("gift-icon")) iconGIft = icon->Get<Image>();
    box->SetActive(false);
    if (Button* button = node.Get<Button>()) button->OnClick(this, &PointWinStreak::OnClick);
}

void PointWinStreak::OnStarted() {
    // Paired with the Disconnect in OnDestroyed, because the handler captures this.
    EventNuvi::OnCLickBoxReward().Connect(*this, [this] { HideBoxGift(); });
}

void PointWinStreak::OnDestroyed() {
    EventNuvi::OnCLickBoxReward().Disconnect(*this);
}

void PointWinStreak::OnActivated() {
    Node& node = GetNode();
    // The points pop in one after another: the first child waits 0.1, the fourth 0.1 + 0.05 * 3 =
    // 0.25.
    float delay = 0.1f + 0.05f * static_cast<float>(SiblingIndex(node));
    Start(EntranceAnimation(Ref<Node>(&node), delay));
}

void PointWinStreak::OnDeactivated() {
    // An entrance cut short here starts again from scale zero at the next activation.
    KillTweens(GetNode());
}

void PointWinStreak::SetUp(const RewardGiftData& rewardGiftData, int pointId, std::function<void(int)> onClick,
                           const std::string& des, bool hasRecived, bool /*hasGift*/) {
    Bind();
    rewards = rewardGiftData;
    // A hidden widget fills its box when the box opens.
    if (GetNode().ActiveInHierarchy()) boxContainGIft->SetUp(rewards);
    action = std::move(onClick);
    id = pointId;
    if (iconGIft) iconGIft->GetNode().SetActive(!hasRecived);
    if (fx) fx->SetActive(!hasRecived);
    box->SetActive(false);
    isShow = false;
    if (minute) minute->Set(des);
}

void PointWinStreak::OnClick() {
    PlaySfx(SoundSfx::Click);
    if (isShow)
        HideBoxGift();
    else
        ShowBoxGift();
}

void PointWinStreak::ShowBoxGift() {
    // Every open gift box of Home closes first; an open one here only closes.
    bool wasOpen = isShow;
    // The event also reaches this point's own handler, which clears isShow; that is why wasOpen is
    // read before it.
    EventNuvi::OnCLickBoxReward().Emit();
    if (wasOpen) return;
    isShow = true;
    boxContainGIft->SetUp(rewards);
    Node& node = *box;
    // A closing tween ends by deactivating the box; left running, it would hide the box that is
    // just opening.
    KillTweens(node);
    node.SetActive(true);
    node.scale = {0, 0};
    DoScale(node, 1.f, 0.2f).SetEase(Ease::Linear);
}

void PointWinStreak::HideBoxGift() {
    // The shared event also reaches points whose box is shut; without this test they would jump to
    // full scale and play the closing.
    if (!isShow) return;
    isShow = false;
    Node& node = *box;
    KillTweens(node);
    node.scale = {1, 1};
    DoScale(node, 0.f, 0.2f).SetEase(Ease::Linear).OnComplete([&node] { node.SetActive(false); });
}

void PointWinStreak::Claim() {
    // The action captures a copy, so it does not depend on this point or on a later SetUp when the
    // window runs it.
    RewardGiftData gift = rewards;
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::RewardPanel, Action([gift] {
                                    MessageSystem::TriggerEvent(
                                        MessageKey::Panel::ShowReward, gift, Action([] {
                                            if (WinStreakPanel* panel = WinStreakPanel::instace())
                                                panel->ResetStateHome();
                                        }));
                                }));
    if (action) action(id);
}

}  // namespace cv
