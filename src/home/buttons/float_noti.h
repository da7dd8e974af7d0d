#pragma once
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace cv {

class Node;
class Text;

// The home screen's floating notice: a line that pops up, rises and fades ("Reach level 25 to unlock
// Lucky Spin"). A new notice starts again from the beginning.
class FloatNoti : public Component {
public:
    Text* floatText = nullptr;
    Node* floatTextPos = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;
    void Setup(std::string msg);

private:
    void StopTweens();
    Tween fadeIn_, widen_, rise_, fadeOut_;
};

}  // namespace cv
