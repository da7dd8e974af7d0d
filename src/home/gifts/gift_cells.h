#pragma once

namespace cv {

class GiftIcon;
class Node;

// The reward cells of the gift windows' small boxes: a day of the calendar and a box's contents tooltip.
struct GiftCells {
    // An icon at 0.62 of its size with its amount under it, in a 96 x 118 cell.
    static GiftIcon& Small(Node& parent);
};

}  // namespace cv
