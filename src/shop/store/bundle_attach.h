#pragma once

namespace cv {

class Node;

// Puts the bundle lists into the level windows' slots (a node with id "bundles" in each): the rotating
// strip of the time-out and out-of-lives windows, and the single rotating pack of the buy-booster one.
// A window without the slot gets no list.
struct BundleAttach {
    static void Strip(Node& window, bool isTimeOut);
    static void BoosterList(Node& window);
};

}  // namespace cv
