/*
 * Makes a prize box in a holder node and opens or folds it through the holder's scale alone;
 * Attach sets the holder that Toggle and Fold work on.
 */
#include "events/ui/gift_peek.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "events/ui/prize_box.h"

namespace cv {

GiftPeek& GiftPeek::Attach(Node& picture, Node& holder) {
    GiftPeek& peek = picture.Add<GiftPeek>();
    peek.holder = &holder;
    peek.box = &PrizeBox::Make(holder);
    holder.scale = {0, 0};
    if (Button* button = picture.Get<Button>()) button->OnClick(&peek, &GiftPeek::Toggle);
    return peek;
}

void GiftPeek::Toggle() {
    open = !open;
    // Stops the tween of an earlier tap, which would otherwise go on driving the same scale.
    KillTweens(*holder);
    DoScale(*holder, open ? 1.f : 0.f, 0.25f).SetEase(open ? Ease::OutBack : Ease::InBack);
}

void GiftPeek::Fold() {
    open = false;
    KillTweens(*holder);
    holder->scale = {0, 0};
}

}  // namespace cv
