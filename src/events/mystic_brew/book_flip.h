#pragma once
#include <array>

#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"

namespace cv {

class GiftItem;
class Node;
class Text;

// The recipe book on Zerevu Devi's board: the left page shows the stage being brewed and its reward, the
// right page the next stage's reward (its number unfolds as the page turns). A won stage turns the page.
//
// Layout ids under the book's node: "cur-text", "cur-gift", "next-text", "next-gift" (the holders that
// fold), "cur-stage" and "next-stage" (the numbers), "cur-item" and "next-item" (the reward cells).
class BookFlipController : public Component {
public:
    Node* curTextHolder = nullptr;
    Node* curGiftHolder = nullptr;
    Node* nextTextHolder = nullptr;
    Node* nextGiftHolder = nullptr;
    // [0] the current stage's number, [1] the next one's.
    std::array<Text*, 2> texts{};
    // [0] the current stage's reward, [1] the next one's.
    std::array<GiftItem*, 2> items{};

    void OnCreated() override;
    void OnDestroyed() override;

    // The pages of stage `curStage` (counted from 1); without a next reward the right cell hides.
    void SetUp(int curStage, const BrennicRewardData& curReward, const BrennicRewardData* nextReward);
    // Folds the current reward away, then unfolds the next stage's number, each over half the time.
    void DoFlipToNextPage(float durration);
    // Where a won stage's reward flies to.
    Node* curGiftItem() const;

private:
    void Bind();
};

}  // namespace cv
