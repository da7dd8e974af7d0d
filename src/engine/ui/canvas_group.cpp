/*
 * Fades a canvas group by giving TweenTo a getter and a setter that share one pointer to it.
 */
#include "engine/ui/canvas_group.h"

#include "engine/anim/tween.h"

namespace cv {

Tween DoFade(CanvasGroup& group, float to, float seconds) {
    CanvasGroup* target = &group;
    return TweenTo(
        target, std::function<float()>([target] { return target->alpha; }), [target](float a) { target->alpha = a; },
        to, seconds);
}

}  // namespace cv
