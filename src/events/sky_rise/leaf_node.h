#pragma once
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "events/win_streak/win_streak_nodes.h"

namespace cv {

class Button;
class GiftItem;
class Image;
class Rig;
class Text;

// What the climber does on a node.
enum class SkyRiseScrewState : int { Restart = 0, Idle = 1, Win = 2, Lose = 3 };

// One cell of the tower: an island of the sky with its target, the vine up to the next island and how
// far the streak has climbed it, the island's gift and its claim button, and the climber when the streak
// stands here. Cells are reused: every fill works the whole cell out again from the record.
//
// Layout ids (data/layouts/events/sky_rise/leaf_node.xml): "tree-top", "tree-loop", "cloud", "ground",
// "bar", "fill", "node", "node-idx", "stake-unreachable", "stake-claimable", "stake-claimed", "flare",
// "leaf", "gift", "claim", "last-claim", "claimed-tick", "chest-claimed-tick", "climber".
class LeafNode : public Component {
public:
    static constexpr float NODE_LENGTH = 857;
    // The climber rests this far below a node's top.
    static constexpr float GIFT_POS = 175;
    Vec2 topNode{39, 730}, normalNode{39, 760};
    Vec2 topNodePos{15, -200}, normalNodePos{15, -170};

    int id = -1;
    StreakInfo streakInfo;
    Node* treeTop = nullptr;
    Node* treeLoop = nullptr;
    Node* cloud = nullptr;
    Node* ground = nullptr;
    Node* bar = nullptr;
    Image* fill = nullptr;
    Node* nodeTf = nullptr;
    Text* nodeIdx = nullptr;
    Node* unReachableStake = nullptr;
    Node* claimableStake = nullptr;
    Node* claimedStake = nullptr;
    Node* flare = nullptr;
    Node* leaf = nullptr;
    GiftItem* giftItem = nullptr;
    Node* claimBtn = nullptr;
    Node* lastClaimBtn = nullptr;
    Node* claimedTick = nullptr;
    Node* chestClaimedTick = nullptr;
    // The climber: a node whose y is its height in the cell, and its rig.
    Node* flyScrewTF = nullptr;
    Rig* flyingScrew = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;

    void SetData(const NodeData& node);
    void HandleCharacterState(SkyRiseScrewState state, const std::function<void()>& done = {});
    void OnClaim();
    // The climber's height in the cell for a fill: the top of the cell is 0 and y grows downwards, so it
    // stands GIFT_POS below the top and a full fill lifts it one cell up, onto the next island.
    static float RestHeight(float fill) { return GIFT_POS - fill * NODE_LENGTH; }

private:
    void Bind();
    void PlayLoop(std::string_view clip);
    void SetHeight(float y);
    float FillOf() const;
    bool bound_ = false;
    Tween rise_;
};

}  // namespace cv
