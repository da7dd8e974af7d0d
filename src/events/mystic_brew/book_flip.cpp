/*
 * Shows two facing pages of stage numbers and rewards and animates the turn between them by
 * scaling their holders horizontally. SetUp fills the pages and puts the holders in their resting
 * pose; DoFlipToNextPage then plays from that pose and leaves the current reward folded until the
 * next SetUp.
 */
#include "events/mystic_brew/book_flip.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "rewards/gift_group.h"

namespace cv {

namespace {
constexpr float kFlipDelay = 0.2f;
constexpr float kCellFontSize = 90;

Text* TextAt(Node& root, const char* id) {
    Node* node = root.FindById(id);
    return node ? node->Get<Text>() : nullptr;
}

// Gives null only when the node itself is missing; a node without a GiftItem gets one added.
GiftItem* ItemAt(Node& root, const char* id) {
    Node* node = root.FindById(id);
    if (!node) return nullptr;
    if (GiftItem* item = node->Get<GiftItem>()) return item;
    return &node->Add<GiftItem>();
}
}  // namespace

void BookFlipController::OnCreated() {
    Bind();
}

void BookFlipController::OnDestroyed() {
    for (Node* holder : {curTextHolder, curGiftHolder, nextTextHolder, nextGiftHolder})
        if (holder) KillTweens(*holder);
}

// Can be called repeatedly: only empty pointers are looked up, so parts already found or assigned
// stay.
void BookFlipController::Bind() {
    // The popup sets the book up while its part is still hidden, before this component has been created.
    Node& node = GetNode();
    if (!curTextHolder) curTextHolder = node.FindById("cur-text");
    if (!curGiftHolder) curGiftHolder = node.FindById("cur-gift");
    if (!nextTextHolder) nextTextHolder = node.FindById("next-text");
    if (!nextGiftHolder) nextGiftHolder = node.FindById("next-gift");
    if (!texts[0]) texts[0] = TextAt(node, "cur-stage");
    if (!texts[1]) texts[1] = TextAt(node, "next-stage");
    if (!items[0]) items[0] = ItemAt(node, "cur-item");
    if (!items[1]) items[1] = ItemAt(node, "next-item");
}

void BookFlipController::SetUp(int curStage, const BrennicRewardData& curReward, const BrennicRewardData* nextReward) {
    Bind();
    if (texts[0]) texts[0]->Set(std::to_string(curStage));
    // The next number is written even without a next reward: stage 3 shows 3 and 4.
    if (texts[1]) texts[1]->Set(std::to_string(curStage + 1));
    if (items[0]) {
        items[0]->GetNode().SetActive(true);
        items[0]->Setup(curReward, kCellFontSize, true, false);
    }
    if (items[1]) {
        items[1]->GetNode().SetActive(nextReward != nullptr);
        if (nextReward) items[1]->Setup(*nextReward, kCellFontSize, true, false);
    }
    // A turn cut short by the next set-up must not leave a page half folded.
    for (Node* holder : {curTextHolder, curGiftHolder, nextTextHolder, nextGiftHolder})
        if (holder) {
            KillTweens(*holder);
            holder->scale = {1, 1};
        }
    // Must follow the reset above, which opened this holder too; the next number starts folded.
    if (nextTextHolder) nextTextHolder->scale = {0, 1};
}

// The steps run one after another: a `durration` of 0.6 waits 0.2 s, folds for 0.3 s and unfolds
// for 0.3 s, 0.8 s in all. A missing holder drops its step. Only x changes; y keeps its value.
void BookFlipController::DoFlipToNextPage(float durration) {
    Tween sequence = Sequence(this);
    sequence.AppendInterval(kFlipDelay);
    if (curGiftHolder) {
        KillTweens(*curGiftHolder);
        curGiftHolder->scale = {1, curGiftHolder->scale.y};
        sequence.Append(DoScale(*curGiftHolder, Vec2{0, curGiftHolder->scale.y}, durration / 2));
    }
    if (nextTextHolder) {
        KillTweens(*nextTextHolder);
        nextTextHolder->scale = {0, nextTextHolder->scale.y};
        sequence.Append(DoScale(*nextTextHolder, Vec2{1, nextTextHolder->scale.y}, durration / 2));
    }
}

Node* BookFlipController::curGiftItem() const {
    return items[0] ? &items[0]->GetNode() : nullptr;
}

}  // namespace cv
