#pragma once
#include "engine/scene/component.h"

namespace cv {

class Button;
class Node;
class Text;

// The bank's button on the home screen: the banked coins, written when it starts (not refreshed after),
// and a tap that opens the bank's window. It shows only while the bank holds coins, and always in the
// test build.
class PiggyBank : public Component {
public:
    Button* btnClick = nullptr;
    Text* txtValue = nullptr;

    void OnCreated() override;
    void OnStarted() override;
    void OnClick();

    // Whether the button belongs on the home screen now.
    static bool Wanted();
    // The button, made under the parent where the home screen places it.
    static PiggyBank& Place(Node& parent);
};

}  // namespace cv
