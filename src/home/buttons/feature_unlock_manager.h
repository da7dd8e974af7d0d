#pragma once
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class FeatureBtn;
class Node;

// Orders the home screen's two columns of feature buttons by unlock level and wakes one icon at a
// time, so the columns never wiggle all at once.
class FeatureUnlockManager : public Component {
public:
    // The columns whose buttons it orders (scene data); their FeatureBtn children are read at start.
    Node* leftColumn = nullptr;
    Node* rightColumn = nullptr;
    std::vector<FeatureBtn*> leftCol;
    std::vector<FeatureBtn*> rightCol;
    std::vector<FeatureBtn*> totalIconsList;
    int id = -1;
    int totalIcons = 0;

    void OnStarted() override;
    // A list that is all unlocked keeps its order; otherwise it is laid out by unlock level, equal
    // levels keeping their order.
    static void SortByLevelUnlock(std::vector<FeatureBtn*>& list);
    static bool CheckUnlockAllBtn(const std::vector<FeatureBtn*>& list);
    void SetIdlePose();
    // Wakes the next button that is shown and unlocked: its icon wiggles once.
    void AnimIcon();

private:
    static Routine Repeat(FeatureUnlockManager* self);
    static std::vector<FeatureBtn*> ButtonsOf(Node* column);
};

}  // namespace cv
