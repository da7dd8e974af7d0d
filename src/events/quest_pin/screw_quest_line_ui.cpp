/*
 * Dresses one rung node of the quest window for a tier of the ladder. Bind looks up the child
 * nodes once, SetUp writes the tier's state over whatever the rung showed before, and OnClick
 * opens and closes the chest's box. OnCreated and SetUp both begin with Bind, so either may come
 * first. Which rung is current is asked of the quest manager, while paid, chest and last are
 * passed in.
 */
#include "events/quest_pin/screw_quest_line_ui.h"

#include <string>

#include "core/widgets/reward_icons.h"
#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/quest_pin/screw_quest_manager.h"

namespace cv {

namespace {
IconGift& MakeIconGift(Node& cell) {
    auto& gift = cell.Add<IconGift>();
    gift.icon = Ref<Image>(&cell.Find<Image>("gift-icon"));
    if (Node* amount = cell.FindById("gift-amount")) gift.quantity = Ref<Text>(amount->Get<Text>());
    return gift;
}

// Reads a sprite off a node that carries it in the layout. Null when the node or its image is
// absent, and SetUp then leaves the sprite it would have replaced.
const SpriteFrame* LookSprite(Node& node, const std::string& id) {
    Node* look = node.FindById(id);
    Image* image = look ? look->Get<Image>() : nullptr;
    return image ? image->sprite : nullptr;
}
}  // namespace

void ScrewQuestLineUI::OnCreated() {
    Bind();
}

void ScrewQuestLineUI::Bind() {
    // rec doubles as the "already bound" mark: a second pass would add another IconGift and
    // another click handler.
    if (rec) return;
    Node& node = GetNode();
    rec = &node;
    iconGift = &MakeIconGift(node.Require("gift"));
    iconGift->isCustomSize = true;
    iconGift->sizeX = 130;
    chestIcon = &node.Find<Image>("chest-icon");
    iconLock = &node.Require("lock");
    iconLevel = &node.Find<Image>("badge");
    levelTxt = &node.Find<Text>("level");
    if (Node* need = node.FindById("need")) needTxt = need->Get<Text>();
    star = &node.Require("star");
    aura = &node.Require("aura");
    line = &node.Require("line");
    toolTip = &node.Require("tooltip");
    iconTick = &node.Require("tick");
    blue = LookSprite(node, "look-blue");
    green = LookSprite(node, "look-green");
    purple = LookSprite(node, "look-purple");
    rung = LookSprite(node, "look-rung");
    rungCurrent = LookSprite(node, "look-rung-current");
    rungChest = LookSprite(node, "look-rung-chest");
    toolTip->SetActive(false);
    if (Button* button = node.Get<Button>()) button->OnClick(this, &ScrewQuestLineUI::OnClick);
}

// Cells are made on demand and kept for the next SetUp: asking for index 2 with one cell present
// makes two more.
IconGift& ScrewQuestLineUI::ChestItem(size_t index) {
    while (iconGiftsChest.size() <= index) {
        Node& cell = Layouts::Instantiate(kChestItemLayout, toolTip->Require("contents"));
        IconGift& gift = MakeIconGift(cell);
        gift.isCustomSize = true;
        gift.sizeX = 96;
        iconGiftsChest.push_back(&gift);
    }
    return *iconGiftsChest[index];
}

void ScrewQuestLineUI::SetUp(int idTier, const DataQuestPin& tier, bool paid, bool chestRow, bool isLast) {
    Bind();
    id = idTier;
    dataQuestPin = tier;
    isChest = chestRow;
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    // The tier index from before the latest update, so a rung just completed still counts as
    // current here. Without a manager the first rung does.
    int current = manager ? manager->GetLevelPre() : 0;
    bool here = id == current;

    if (!tier.reward.reward.empty()) iconGift->SetUP(tier.reward.reward.front());
    iconGift->GetNode().SetActive(!isChest);
    star->SetActive(false);
    aura->SetActive(here);
    levelTxt->Set(std::to_string(id + 1));
    if (needTxt) needTxt->Set(std::to_string(tier.targetPin) + " pins");
    levelTxt->GetNode().SetActive(true);
    // Paid is tested before here, so a rung that is both gets the green badge and the tick.
    if (paid) {
        if (green) iconLevel->sprite = green;
        iconTick->SetActive(true);
        iconLock->SetActive(false);
        iconGift->GetNode().SetActive(false);
    } else {
        iconGift->GetNode().SetActive(!isChest);
        iconLock->SetActive(!here);
        iconTick->SetActive(false);
        const SpriteFrame* badge = here ? blue : purple;
        if (badge) iconLevel->sprite = badge;
    }
    if (isChest) {
        star->SetActive(true);
        levelTxt->GetNode().SetActive(false);
        iconGift->GetNode().SetActive(false);
        // Cells outlive a SetUp, so all are hidden first: with four cells and a bundle of two, the
        // last two stay hidden.
        for (IconGift* cell : iconGiftsChest) cell->GetNode().SetActive(false);
        for (size_t i = 0; i < tier.reward.reward.size(); ++i) {
            IconGift& cell = ChestItem(i);
            cell.GetNode().SetActive(true);
            cell.SetUP(tier.reward.reward[i]);
        }
    }
    chestIcon->GetNode().SetActive(isChest);
    line->SetActive(!isLast);
    if (Image* plate = GetNode().Get<Image>()) {
        const SpriteFrame* look = isChest ? rungChest : (here && !paid ? rungCurrent : rung);
        if (look) plate->sprite = look;
    }
}

void ScrewQuestLineUI::OnClick() {
    if (!isChest) return;
    Node& tip = *toolTip;
    // A closing tween left running would finish after the box was reopened and deactivate it.
    KillTweens(tip);
    isOpenToolTip = !isOpenToolTip;
    if (isOpenToolTip) {
        tip.SetActive(true);
        tip.scale = {0, 0};
        DoScale(tip, 1.f, 0.2f).SetEase(Ease::OutBack);
    } else {
        DoScale(tip, 0.f, 0.2f).OnComplete([&tip] { tip.SetActive(false); });
    }
}

}  // namespace cv
