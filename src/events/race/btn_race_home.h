#pragma once
#include "engine/anim/routine.h"
#include "home/icons/add_progress_icon.h"

namespace cv {

class CanvasGroup;
class ClockUI;
class Node;
class Rig;
class Text;

// The race's home icon: after a won level in a joined race a little plane takes off from the fan and
// lands on the icon; the icon counts down to the race's end and says "Finished" once the player is
// through. Its layout is "events/race/home_icon".
class BtnRaceHome : public AddProgressIcon {
public:
    static constexpr std::string_view kLayout = "events/race/home_icon";

    ClockUI* clock = nullptr;
    Node* raceAnim = nullptr;
    Rig* iconHome = nullptr;
    Rig* iconFan = nullptr;
    Node* targetPos = nullptr;
    Node* iniPos = nullptr;
    CanvasGroup* grcv = nullptr;
    Text* eventState = nullptr;
    Node* noti = nullptr;

    static BtnRaceHome& Attach(Node& root);

    void OnCreated() override;
    void OnStarted() override;
    // The base hides its flying icon here; this icon keeps its marker as it is.
    void OnDeactivated() override {}
    void OnDestroyed() override;

    void RunAnimation() override;
    void OnClickShow();
    void UpdateClock();
    void HideIcon();

private:
    // Moves the icon to just under the race's button in its column.
    void StandUnderRaceButton();
    void Anim();
    void Play(Rig* rig);
    static Routine UAnim(Ref<BtnRaceHome> self);
    static Routine ClockLater(Ref<BtnRaceHome> self);
};

}  // namespace cv
