#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "events/quest_pin/quest_pin_tiers.h"

namespace cv {

class IconGift;
class Image;
class Node;
class Text;
struct SpriteFrame;

// One rung of the quest panel: the tier's number on a badge (green once paid, blue while being filled,
// purple ahead), its reward or, on the last rung, the chest with a box that lists what it holds.
class ScrewQuestLineUI : public Component {
public:
    static constexpr std::string_view kLayout = "events/quest_pin/line";
    static constexpr std::string_view kChestItemLayout = "events/quest_pin/chest_item";

    IconGift* iconGift = nullptr;
    Image* chestIcon = nullptr;
    Node* iconLock = nullptr;
    Image* iconLevel = nullptr;
    Text* levelTxt = nullptr;
    Text* needTxt = nullptr;  // the pins the tier needs
    DataQuestPin dataQuestPin;
    int id = 0;
    const SpriteFrame* blue = nullptr;
    const SpriteFrame* green = nullptr;
    const SpriteFrame* purple = nullptr;
    // The rung's plate: plain, being filled, and the chest's.
    const SpriteFrame* rung = nullptr;
    const SpriteFrame* rungCurrent = nullptr;
    const SpriteFrame* rungChest = nullptr;
    Node* star = nullptr;
    Node* aura = nullptr;
    Node* line = nullptr;
    bool isChest = false;
    Node* toolTip = nullptr;
    std::vector<IconGift*> iconGiftsChest;
    Node* iconTick = nullptr;
    Node* rec = nullptr;
    bool isOpenToolTip = false;

    void OnCreated() override;

    void SetUp(int id, const DataQuestPin& tier, bool paid, bool isChest, bool isLast);
    void OnClick();

private:
    // Rungs are made under the hidden window, where creation hooks wait for it to show.
    void Bind();
    IconGift& ChestItem(size_t index);
};

}  // namespace cv
