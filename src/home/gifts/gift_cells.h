#pragma once
#include "engine/scene/component.h"

namespace cv {

class GiftIcon;
class Node;

// Keeps an image within a square, whatever size its sprite gave it: reward icons come at their own sizes.
class IconFit : public Component {
public:
    float side = 84;
    void OnLateUpdate(float dt) override;
};

// The reward cells of the gift windows' small boxes: a day of the calendar and a box's contents tooltip.
struct GiftCells {
    // An icon fitted into 84 units with its amount under it, in a 96 x 118 cell.
    static GiftIcon& Small(Node& parent);
};

}  // namespace cv
