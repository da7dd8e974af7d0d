#pragma once
#include <vector>

#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class IconGift;
struct SpriteFrame;

// A chest's contents at a glance: one icon with its amount per reward of a bundle. The box holds as
// many cells as the largest bundle it shows; cells past the bundle keep what they showed.
class BoxContainGift : public Component {
public:
    std::vector<Ref<IconGift>> gifts;
    // Drawn for a reward whose kind has no icon of its own (a skin before its catalogue is drawn).
    const SpriteFrame* missingIcon = nullptr;

    void SetUp(const RewardGiftData& gift);

private:
    // Each cell's width in its layout: a skin, which has no amount, takes only its icon's.
    std::vector<float> widths_;
};

}  // namespace cv
