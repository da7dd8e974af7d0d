#include "rewards/milestones/box_contain_gift.h"

#include <algorithm>

#include "core/widgets/reward_icons.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"BoxContainGift"};

bool IsSkin(BrennicRewardType kind) {
    return kind == BrennicRewardType::SkinScrew || kind == BrennicRewardType::SkinBoard ||
           kind == BrennicRewardType::SkinBackGround;
}
}  // namespace

void BoxContainGift::SetUp(const RewardGiftData& gift) {
    if (gift.reward.size() > gifts.size())
        kLog.Error("a box of {} cells cannot show {} rewards", gifts.size(), gift.reward.size());
    for (size_t i = 0; i < gift.reward.size() && i < gifts.size(); ++i) {
        IconGift* cell = gifts[i].TryGet();
        if (!cell) continue;
        const BrennicRewardData& reward = gift.reward[i];
        cell->SetUP(reward);
        // A skin is one thing, not an amount.
        bool skin = IsSkin(reward.rewardType);
        if (skin)
            if (Text* amount = cell->quantity.TryGet()) amount->Set("");
        Image* icon = cell->icon.TryGet();
        if (icon && !icon->sprite && missingIcon) {
            icon->sprite = missingIcon;
            icon->SetNativeSize();
            Vec2& size = icon->GetNode().size;
            if (cell->isCustomSize && size.x > static_cast<float>(cell->sizeX))
                size = {static_cast<float>(cell->sizeX), size.y * static_cast<float>(cell->sizeX) / size.x};
        }
        Node& node = cell->GetNode();
        // A tall icon (a scene's picture) keeps within its cell's height as well, or it stands out of the
        // pill under a path chest and over the result bar.
        if (icon && cell->isCustomSize && node.size.y > 0) {
            Vec2& size = icon->GetNode().size;
            if (size.y > node.size.y) size = {size.x * node.size.y / size.y, node.size.y};
        }
        if (widths_.size() <= i) widths_.resize(i + 1, -1);
        if (widths_[i] < 0) widths_[i] = node.size.x;
        node.size.x = skin && icon ? std::min(widths_[i], icon->GetNode().size.x) : widths_[i];
    }
}

}  // namespace cv
