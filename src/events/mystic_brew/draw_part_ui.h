#pragma once
#include "engine/scene/component.h"

namespace cv {

class BrewUI;
class Image;
class Node;

// One slot of a formula row: the place a bottle sits in, and the fill that marks it right.
class DrawPartUI : public Component {
public:
    Node* holdPos = nullptr;
    Image* progress = nullptr;

    void OnCreated() override;

    Node& HoldPos() const { return *holdPos; }
    bool HasBrew() const;
    bool IsNotActive() const;
    bool IsFinish() const { return IsNotActive() || HasBrew(); }
    // Hidden, or holding a bottle that has landed (it can no longer be tapped).
    bool IsReady() const;
    BrewUI* Brew() const;
    void SetCorrectIm();
    bool IsCorrected() const;
    void SetCorrect(bool hasSound);
    void RemoveHightLigh();
};

}  // namespace cv
