#pragma once
#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"

namespace cv {

class Image;
class Text;
struct SpriteFrame;

// One reward line of a purchase-completed content view: its icon at its own size, and its amount.
// The line's layout gives "icon", "value", and optionally "background", "small-bg" and "big-bg".
class RewardPurchasingDisplay : public Component {
public:
    Image* icon = nullptr;
    Image* background = nullptr;
    Text* txtValue = nullptr;
    Image* smallBackground = nullptr;
    Image* bigBackground = nullptr;

    void OnCreated() override;
    // The amount as a reward reads ("x500", "2h"), "No ADS" for ad removal.
    void Show(BrennicRewardType kind, const SpriteFrame* sprite, int value);
    // The amount as "x{value}".
    void Show(const SpriteFrame* sprite, int value);
};

}  // namespace cv
