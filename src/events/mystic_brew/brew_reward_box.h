#pragma once
#include <array>
#include <string_view>

#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"

namespace cv {

class GiftItem;
class Image;
class Node;
class Text;
struct SpriteFrame;

// One row of Zerevu Devi's stage-reward list: the stage's number on a medallion that is green when done,
// gold and glowing for the stage being brewed and dusk violet when locked, a tick or a lock, and the
// stage's reward.
//
// Layout ids: "stage-text", "progress" (a filled image), "stage-img", "lock", "check", "stage-aura", "gift"
// (a reward cell).
class BrewRewardBox : public Component {
public:
    enum Look : int { Done = 0, Current = 1, Locked = 2 };

    // The medallion's pictures by look.
    static constexpr std::array<std::string_view, 3> kSprites{
        "events/mystic_brew/stage_done", "events/mystic_brew/stage_current", "events/mystic_brew/stage_locked"};

    Text* stageTxt = nullptr;
    Image* progress = nullptr;
    Image* stageImg = nullptr;
    Node* lockIcon = nullptr;
    Node* checkIcon = nullptr;
    Node* aura = nullptr;
    GiftItem* gift = nullptr;
    std::array<const SpriteFrame*, 3> stageSprite{};

    void OnCreated() override;

    // Stage `stage` seen from the stage being played, `curStage` (both counted from 1).
    void SetUp(const BrennicRewardData& data, int stage, int curStage);
    // The look the last set-up gave.
    Look look = Locked;

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace cv
