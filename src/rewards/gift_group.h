#pragma once
#include <utility>
#include <vector>

#include "core/bus/message_system.h"
#include "core/save/booster_type.h"
#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class CanvasGroup;
class Image;
class Text;

// One reward of a reward row: its big icon, the amount under it and a glow behind. The layout gives
// the children "icon", "detail" and "aura".
class GiftItem : public Component {
public:
    Ref<Image> icon;
    Ref<Text> detail;
    Ref<Node> aura;
    CanvasGroup* cg = nullptr;

    void OnCreated() override;
    // Skins show big and without an amount; unlimited lives in minutes ("30m"), coins bare, the rest "x3".
    void Setup(const BrennicRewardData& reward, float fontSize, bool glow, bool animate);
    void Setup(BoosterType booster, bool glow);
    void SetActive(bool state, bool animate);
    void SetAuraState(bool on);
    // Fades out rising 100 units, then puts itself back, runs the action and hides.
    void DoFadeGift(Action action);

    // The text an amount shows, by kind.
    static std::string AmountText(const BrennicRewardData& reward);

private:
    // A window's hidden content is made before its components are created: the parts are found on
    // first use.
    void Bind();
    bool bound_ = false;
    float scale_ = 1;
};

// The row of rewards of the reward windows: as many items as the layout gives it, one reward each.
// Rewards beyond the last item are not shown (they are still granted by the window).
class GiftGroup : public Component {
public:
    std::vector<Ref<GiftItem>> giftItems;
    int totalGift = 0;
    int quantityFontSize = 80;
    float targetScale = 1;

    void OnCreated() override;
    // By the count: one reward shows at 1.3 with font 80, two at 1.15 with 90, more at 0.9 with 100.
    void Setup(const RewardGiftData& gift);
    // Amounts by kind, in the order given; the target scale stays.
    void Setup(const std::vector<std::pair<BrennicRewardType, int>>& gifts);
    void SetActive(bool state);
    void SetPosY(float y);
    void SetAtStartPosOfAnimation();
    void DoAnimation(float startY, float endY, float duration, float delay);

private:
    void Bind();
};

}  // namespace cv
