#pragma once
#include <vector>

#include "core/data/data_assets.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class Image;
class Node;
class Rig;
class Text;
struct SpriteFrame;

// A gift box that can sit on a result screen: claim it, it opens, and it grants unlimited lives the
// first time and its first reward after that. Nothing in the game shows it yet.
class WinGiftReward : public Component {
public:
    Node* buttonGroup = nullptr;
    Node* rewardGroup = nullptr;
    Button* btnClaim = nullptr;
    Button* btnOK = nullptr;
    Rig* giftAnimation = nullptr;
    Image* iconReward = nullptr;
    Text* txtRewardValue = nullptr;
    // By RewardType, from SpinTicket; the layout's hidden "icon-rewards" images.
    std::vector<const SpriteFrame*> iconRewards;
    std::vector<RewardData> rewardDatas;
    // Claimed: the box opens once.
    bool isClaimed = false;

    void OnCreated() override;
    void Show();
    void OnClickClaimFree();
    void OnClickClose();
    // What the box gives now, and gives it.
    RewardData Grant();

private:
    static Routine Open(Ref<WinGiftReward> self);
    static Routine FlyCoins(Ref<Node> from);
};

}  // namespace cv
