#pragma once
#include "engine/scene/component.h"

namespace cv {

class BoxContainGIft;
class Node;

// A gift picture that shows what it holds: a tap pops its prize box open beside it, the next folds it
// away. The box stays active while folded (scaled to nothing), so it can be filled at any time.
class GiftPeek : public Component {
public:
    Node* holder = nullptr;
    BoxContainGIft* box = nullptr;
    bool open = false;

    // The picture's node takes the taps; `holder` is where the box is made.
    static GiftPeek& Attach(Node& picture, Node& holder);

    void Toggle();
    void Fold();
};

}  // namespace cv
