#pragma once
#include <string_view>

namespace cv {

class BoxContainGIft;
class Node;
struct ProgressEventReward;

// The prize box of the event windows: a cream plate with one icon and amount per reward of a tier, the
// pooled `BoxContainGIft` cells made from events/prize_cell into the plate's "cells" row.
struct PrizeBox {
    static constexpr std::string_view kLayout = "events/prize_box";
    static constexpr std::string_view kCellLayout = "events/prize_cell";

    // A box made from the shared layout under `host`.
    static BoxContainGIft& Make(Node& host);
    // Gives a node that has a "cells" row (a box of the shared layout, or an event's own) its behaviour.
    static BoxContainGIft& Attach(Node& box);
    // Fills a box with a reward tier, at once, whether or not the box is shown; the cells past the tier's
    // rewards are hidden and kept for a longer one.
    static void SetUp(BoxContainGIft& box, const ProgressEventReward& tier, float scale = 1);
};

}  // namespace cv
