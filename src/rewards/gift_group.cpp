/*
 * Fills a row of reward cells and animates both the row and its cells. The group hands rewards to
 * its items in order and hides the items left over; an item takes its picture from the currency
 * manager and words its amount by kind. Child nodes are looked up on first use, so setup works
 * even before the components are created. Setting up a bundle also chooses the scale that the
 * later entrance animations grow to, so it has to come before them.
 */
#include "rewards/gift_group.h"

#include <algorithm>

#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "rewards/currency_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"GiftGroup"};

bool IsSkin(BrennicRewardType kind) {
    return kind == BrennicRewardType::SkinScrew || kind == BrennicRewardType::SkinBoard ||
           kind == BrennicRewardType::SkinBackGround;
}

const SpriteFrame* BigSprite(BrennicRewardType kind, int id) {
    CurrencyManager* currencies = CurrencyManager::Instance();
    return currencies ? currencies->GetBigSprite(kind, id) : nullptr;
}

// None stands for a booster without a reward kind here; the caller takes it as a sign to leave the
// icon alone.
BrennicRewardType BoosterKind(BoosterType booster) {
    switch (booster) {
        case BoosterType::MoreTime:
            return BrennicRewardType::AddTime;
        case BoosterType::Unscrew:
            return BrennicRewardType::Unscrew;
        case BoosterType::Undo:
            return BrennicRewardType::Undo;
        case BoosterType::Replay:
            return BrennicRewardType::Replay;
        default:
            return BrennicRewardType::None;
    }
}

// The layout's y is down the canvas; the row's heights are given as up the screen.
float Up(float y) {
    return -y;
}
}  // namespace

void GiftItem::OnCreated() {
    Bind();
}

void GiftItem::Bind() {
    // The flag is set once, whether or not the children were found. Absent ones stay as empty
    // refs, which is why their users test TryGet.
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    if (Node* found = node.FindById("icon")) icon = Ref<Image>(found->Get<Image>());
    if (Node* found = node.FindById("detail")) detail = Ref<Text>(found->Get<Text>());
    if (Node* found = node.FindById("aura")) aura = Ref<Node>(found);
    cg = node.Get<CanvasGroup>();
    // A canvas group is added when the node has none, because DoFadeGift uses cg without a null
    // check.
    if (!cg) cg = &node.Add<CanvasGroup>();
}

std::string GiftItem::AmountText(const BrennicRewardData& reward) {
    if (IsSkin(reward.rewardType)) return {};
    if (reward.rewardType == BrennicRewardType::UnlimitedLife) return std::to_string(reward.value) + "m";
    if (reward.rewardType == BrennicRewardType::Coin) return std::to_string(reward.value);
    return "x" + std::to_string(reward.value);
}

void GiftItem::Setup(const BrennicRewardData& reward, float fontSize, bool glow, bool animate) {
    Bind();
    bool skin = IsSkin(reward.rewardType);
    if (Image* image = icon.TryGet()) {
        image->sprite = BigSprite(reward.rewardType, reward.idIcon);
        float scale = skin ? 2.5f : 1.f;
        if (skin) {
            // A skin's picture keeps its shape, and a large one (a whole scene) is drawn no taller or wider
            // than a skin icon at its usual scale would be, so it stays clear of the window's title.
            image->preserveAspect = true;
            // This is the node's unscaled size, so repeated setups do not compound. A 400 by 200
            // skin would reach 1000 at 2.5, so it gets 300 / 400 = 0.75 and is drawn 300 by 150;
            // up to a longest side of 120 the full 2.5 applies.
            Vec2 size = image->GetNode().size;
            float longest = std::max(size.x, size.y);
            constexpr float kLongestSkin = 300;
            if (longest * scale > kLongestSkin) scale = kLongestSkin / longest;
        }
        image->GetNode().scale = {scale, scale};
    }
    if (Node* glowNode = aura.TryGet()) {
        glowNode->SetActive(glow);
        float glowScale = skin ? 1.2f : 0.7f;
        glowNode->scale = {glowScale, glowScale};
    }
    if (Text* amount = detail.TryGet()) {
        amount->GetNode().SetActive(!skin);
        amount->Set(AmountText(reward));
        amount->fontSize = fontSize;
    }
    // Showing comes last, when the picture, glow and amount are already in place.
    SetActive(true, animate);
}

// Changes the contents only: the item's active state and scale stay as they were.
void GiftItem::Setup(BoosterType booster, bool glow) {
    Bind();
    if (Node* glowNode = aura.TryGet()) glowNode->SetActive(glow);
    if (Text* amount = detail.TryGet()) amount->GetNode().SetActive(false);
    BrennicRewardType kind = BoosterKind(booster);
    // Any other booster keeps the icon it had.
    if (Image* image = icon.TryGet(); image && kind != BrennicRewardType::None) image->sprite = BigSprite(kind, 0);
}

void GiftItem::SetActive(bool state, bool animate) {
    Node& node = GetNode();
    node.SetActive(state);
    if (!state) return;
    // An earlier tween is stopped first, or it would go on writing the scale set below.
    KillTweens(node);
    if (animate) {
        node.scale = {0, 0};
        DoScale(node, scale_, 0.25f).SetEase(Ease::OutBack);
    } else {
        node.scale = {scale_, scale_};
    }
}

// Turning on starts from alpha 0 whatever the glow showed before; turning off fades from the
// present alpha and deactivates the node at the end. The completion holds a Ref because the node
// may be destroyed during the quarter second.
void GiftItem::SetAuraState(bool on) {
    Bind();
    Node* glowNode = aura.TryGet();
    if (!glowNode) return;
    CanvasGroup* group = glowNode->Get<CanvasGroup>();
    if (!group) group = &glowNode->Add<CanvasGroup>();
    KillTweens(*group);
    if (on) {
        glowNode->SetActive(true);
        group->alpha = 0;
        DoFade(*group, 1.f, 0.25f);
    } else {
        Ref<Node> target(glowNode);
        DoFade(*group, 0.f, 0.25f).OnComplete([target] {
            if (Node* node = target.TryGet()) node->SetActive(false);
        });
    }
}

void GiftItem::DoFadeGift(Action action) {
    Bind();
    Node& node = GetNode();
    // The resting place is taken before the move starts, so that the completion can put the item
    // back for its next use.
    Vec2 rest = node.position;
    Ref<GiftItem> self(this);
    DoMoveY(node, rest.y + Up(100), 1.f);
    DoFade(*cg, 0.f, 1.f).OnComplete([self, rest, action = std::move(action)] {
        if (GiftItem* item = self.TryGet()) {
            item->cg->alpha = 1;
            item->GetNode().position = rest;
        }
        // The action runs even if the item has been destroyed by then. It may also destroy the
        // item itself, hence the second lookup through the Ref afterwards.
        if (action) action();
        // Hidden after the action, so an action that shows the item again does not keep it.
        if (GiftItem* item = self.TryGet()) item->GetNode().SetActive(false);
    });
}

void GiftGroup::OnCreated() {
    Bind();
}

void GiftGroup::Bind() {
    // A filled list marks the group as bound; a group that found no items searches again at the
    // next call.
    if (!giftItems.empty()) return;
    // The items are the children that are made as gift items: "item-0", "item-1" and so on.
    for (int i = 0;; ++i) {
        Node* item = GetNode().FindById("item-" + std::to_string(i));
        // The numbering must have no gap: with item-0, item-1 and item-3 the row has two items.
        if (!item) break;
        GiftItem* gift = item->Get<GiftItem>();
        if (!gift) gift = &item->Add<GiftItem>();
        giftItems.emplace_back(gift);
    }
}

void GiftGroup::Setup(const RewardGiftData& gift) {
    Bind();
    totalGift = gift.TotalGift();
    // The font grows as the scale shrinks, and the amount is drawn under both: 80 at 1.3 comes to
    // 104, 90 at 1.15 to 103.5, 100 at 0.9 to 90. A count of 0 keeps the previous values.
    if (totalGift == 1) {
        targetScale = 1.3f;
        quantityFontSize = 80;
    } else if (totalGift == 2) {
        targetScale = 1.15f;
        quantityFontSize = 90;
    } else if (totalGift > 2) {
        targetScale = 0.9f;
        quantityFontSize = 100;
    }
    for (size_t i = 0; i < giftItems.size(); ++i) {
        GiftItem* item = giftItems[i].TryGet();
        if (!item) continue;
        if (i < gift.reward.size())
            item->Setup(gift.reward[i], static_cast<float>(quantityFontSize), true, false);
        else
            item->GetNode().SetActive(false);
    }
}

void GiftGroup::Setup(const std::vector<std::pair<BrennicRewardType, int>>& gifts) {
    Bind();
    totalGift = static_cast<int>(gifts.size());
    kLog.Info("Total gift: {}", totalGift);
    for (size_t i = 0; i < giftItems.size(); ++i) {
        GiftItem* item = giftItems[i].TryGet();
        if (!item) continue;
        if (i < gifts.size())
            item->Setup({gifts[i].first, gifts[i].second, 0}, 80, false, true);
        else
            item->GetNode().SetActive(false);
    }
}

void GiftGroup::SetActive(bool state) {
    GetNode().SetActive(state);
}

// Jumps to the height at once and only the scale is animated: SetPosY(200) puts the node at y
// -200.
void GiftGroup::SetPosY(float y) {
    Node& node = GetNode();
    KillTweens(node);
    node.position.y = Up(y);
    node.scale = {0, 0};
    DoScale(node, targetScale, 0.5f).SetEase(Ease::OutBack);
}

// The row stays active but has no size, so it is unseen until SetPosY or DoAnimation grows it.
void GiftGroup::SetAtStartPosOfAnimation() {
    GetNode().scale = {0, 0};
}

// The start state applies at once, not after the delay, so the row waits unseen at startY. Both
// tweens share duration, easing and delay, so growth and travel end together.
void GiftGroup::DoAnimation(float startY, float endY, float duration, float delay) {
    Node& node = GetNode();
    KillTweens(node);
    node.scale = {0, 0};
    node.position.y = Up(startY);
    DoScale(node, targetScale, duration).SetEase(Ease::InOutSine).SetDelay(delay);
    DoMoveY(node, Up(endY), duration).SetEase(Ease::InOutSine).SetDelay(delay);
}

}  // namespace cv
