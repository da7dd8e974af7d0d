#pragma once
#include <optional>
#include <string_view>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Node;
class Text;
class TextInput;

// The level screen's developer panel, in the test build only: the frame rate, a jump to any level, and
// the ends of a level without playing it. Its node removes itself in every other build.
class DevSettings : public Component {
public:
    Node* panel = nullptr;
    Text* txtFps = nullptr;
    // The last measured frames per second.
    float fps = 0;
    TextInput* txtNumber = nullptr;

    void OnClickDevSetting();
    void OpenPanel();
    void ClosePanel();
    // Stores the typed level as the current one and plays it; anything but a whole number of 0 or more
    // changes nothing.
    void ChangeScrewReady();
    // The stage counts as cleared at once, through the usual completion.
    void WinImmediately();
    // The result screen of a win, without the congrats banner or a second stage.
    void Win();
    // The time-out.
    void Lose();
    // Nut-merge mode: one more bolt.
    void MoreBolt();

    // "12" -> 12; nothing for any text that is not a whole number.
    static std::optional<int> WholeNumber(std::string_view text);

    void OnCreated() override;
    void OnActivated() override;

private:
    static Routine ShowFps(DevSettings* self);
    RoutineHandle fpsRoutine_;
};

}  // namespace cv
