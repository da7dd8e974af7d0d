#pragma once
#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "home/icons/icon_home_type.h"

namespace cv {

class Node;
class ParticleEmitter;
class Rig;
class Text;

// One progress icon of the home screen: after a won level it pops up beside its event's button, jumps
// into it with a sound and a spark, and the button's own animation plays once. It flies only while its
// event is running.
class AddProgressIcon : public Component {
public:
    float strength = 100;
    // The flying icon; its start is `offsetIcon` in its parent, and the jump ends at the parent's origin.
    Node* icon = nullptr;
    Vec2 offsetIcon;
    Text* amountText = nullptr;
    ParticleEmitter* particle = nullptr;
    Rig* targetIcon = nullptr;
    IconHomeType iconHomeType = IconHomeType::Normal;

    virtual void RunAnimation();
    bool AllowToRunAnim() const;
    void ResetTrans();
    void Show();
    void Hide();
    void DoAnimation(std::function<void()> complete);
    void HandleRewardIconType();
    void ShowEffect();
    void SetAmount(int amount);

    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void StopIcon();
    Tween flight_;
};

}  // namespace cv
