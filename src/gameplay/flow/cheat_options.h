#pragma once
#include <functional>

#include "engine/scene/component.h"

namespace cv {

class TextInput;

// The game's page of the debug console (test build only): coins to add and a level to jump to, and
// the ends of a level. Every action hides the console afterwards; those that need a level do nothing,
// and leave the console open, outside one.
class CheatOptions : public Component {
public:
    // Coins to add, and the level to jump to; both edited on the page.
    int Value = 0;
    int Level = 0;
    // Hides the console's panel.
    std::function<void()> hideConsole;

    void IncreaseGold();
    void PlayLevel();
    void WinLevel();
    void WinStage();
    void LoseLevel();

    void OnCreated() override;

private:
    void Hide();
    // Reads both number fields; a field that is not a whole number keeps its value.
    void ReadFields();
    TextInput* valueField_ = nullptr;
    TextInput* levelField_ = nullptr;
};

}  // namespace cv
