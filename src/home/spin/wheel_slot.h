#pragma once
#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"

namespace cv {

class Image;
class Node;
class Text;

// One slice of the wheel: the gift it shows and pays, its prize icon and amount, and the light that
// marks it as the prize. Its content pops in as the wheel opens, slice after slice.
class WheelSlot : public Component {
public:
    RewardGiftData rewards;
    Image* icon = nullptr;
    Text* textAmount = nullptr;
    Image* fade = nullptr;
    Node* content = nullptr;

    const RewardGiftData& RewaradData() const { return rewards; }

    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;

    // Shows the first reward of the gift: its small icon from the currency table (none when the table has
    // no row for it) and its amount.
    void Setup(const RewardGiftData& gift);
    // The prize's light: on and breathing, or off.
    void Highlight(bool on);

private:
    void Bind();
};

}  // namespace cv
