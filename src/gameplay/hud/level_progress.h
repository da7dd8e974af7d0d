#pragma once
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class Image;
class Text;

// The level's clock: the count-down bar of the HUD. It stands after each set-up until the first screw
// tap, counts down while the game is being played, pulses from 10 s, and declares the time-out with one
// second left, when the bar is empty. Boosters and continues add seconds.
//
// Once the stage is cleared the clock stands still and takes no more calls until the next stage is set
// up, so a cleared stage can neither time out under its banner nor be given time by a late continue.
class LevelProgress : public Component {
public:
    Text* txtTimeCountDown = nullptr;
    Color defaultColor = Color::White();
    Image* fillProgress = nullptr;
    float duration = 0;
    float maxDuration = 0;
    // Fill removed per second: the bar is empty when one second is left.
    float amount = 0;
    Tween sequence;
    bool isWarningTimeOut = false;
    bool startCountdown = false;
    // The stage was cleared: nothing moves the clock until the next load or set-up.
    bool isStopped = false;

    void SetupView(float seconds);
    // The first screw tap since the last set-up.
    void StartCountdown();
    void BoostTime(float seconds);
    void HighLightTimeBar(float zoomIn, float zoomOut);
    // Draws the bar, and lets it take presses, over a dimmed tutorial.
    void ShowIndicator();
    void HideIndicator();
    void StopWarningTimeOut();
    void DoWarningTimeOut();

    // A stage is being loaded: the old attempt's clock stands until the first tap after the new set-up.
    void StageLoaded();
    // The stage is cleared: the clock stands still until the next load.
    void StageCleared();

    // "mm:ss" of whole seconds.
    static std::string TimeText(float seconds);

    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;
    void OnUpdate(float dt) override;

private:
    void Listen();
    void StopListening();
    void ShowTime();

    bool listening_ = false;
};

}  // namespace cv
