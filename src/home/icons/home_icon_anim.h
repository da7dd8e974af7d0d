#pragma once
#include <array>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class AddProgressIcon;
class Node;

// The home screen's progress fly-in: the first step of the entrance chain after a won level runs every
// progress icon, and the chain moves on a second later, whether or not the icons have landed.
class HomeIconAnim : public Component {
public:
    std::vector<AddProgressIcon*> flyIcons;

    // The live animator, or none outside the home screen.
    static HomeIconAnim* Instance();
    // Gives the screen's fly icons (under "fly-icons") their behaviour and a spark each.
    static HomeIconAnim& Attach(Node& screen);
    // What the last won level earned, by slot: 0 Dive Zozi bolts or race progress, 1 Zarezo Rov cups.
    static std::array<int, 2>& flyAmount();
    static void SetAmount(int id, int amount);

    void OnRunAddProgressAnim();
    void ShowNextPopup();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static Routine NextPopupLater(Ref<HomeIconAnim> self);
};

}  // namespace cv
