#pragma once
#include "engine/scene/component.h"

namespace cv {

class Image;
class Node;

// The highlight behind the selected tab of the bottom bar: it moves under the tab that is chosen.
class LightHomeSwitchBottom : public Component {
public:
    Node* rectTransform = nullptr;
    Image* image = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    // Becomes the tab's first child, so it draws behind the tab's face, filling its width.
    void MoveToNewPosition(Node* newParent);
};

}  // namespace cv
