#pragma once
#include "core/windows/popup.h"

namespace cv {

class ClockUI;
class Node;
class Rig;
class Text;

// The race's intro: the pilot waves, the clock counts down to the window's close, and the green button
// joins a race and opens the race window. The scheduler's home intro and the home button show it.
class IntroRacePanel : public Popup {
public:
    static constexpr std::string_view kLayout = "events/race/intro";

    Text* contentTxt = nullptr;
    Rig* ske = nullptr;
    ClockUI* clockTut = nullptr;

    // The intro of the running scene, or none.
    static IntroRacePanel* Instance();
    // Builds it, hidden, under the home screen.
    static IntroRacePanel& Place(Node& parent);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void showHandel();
    void ShowRace();
    void HidePuplic();
};

}  // namespace cv
