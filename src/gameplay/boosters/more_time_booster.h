#pragma once
#include "gameplay/boosters/booster.h"

namespace cv {

// Sixty more seconds: the clock leaves the button, flies to the level's time bar and adds its time
// when it lands. Spent at the tap; a second tap during the flight is ignored.
class MoreTimeBooster : public Booster {
public:
    static constexpr float kSeconds = 60;

    MoreTimeBooster() : Booster(BoosterType::MoreTime) {}

    Node* clock = nullptr;
    // The trail's sparks, on while the clock flies.
    Node* particleTrail = nullptr;
    // Where the clock flies: the HUD's time bar.
    Node* timeBarTransform = nullptr;
    Image* clockImg = nullptr;
    bool isCoolDown = false;

    void OnCreated() override;
    void SetIndicator() override;
    void SetFixedIconAfterTut() override;
    void DoBooster() override;
    bool CanClickBooster() const override;

private:
    void ResetClock();
    void Fly();
    void Landed();
    Tween flight_;
};

}  // namespace cv
