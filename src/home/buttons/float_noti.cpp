/*
 * Plays one line of text through four tweens on two targets: the text's alpha and the position
 * node's width and height on screen. Setup may be called at any moment, as it stops the running
 * tweens before it resets the pose.
 */
#include "home/buttons/float_noti.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace cv {

namespace {
// Where the notice starts and where it rises to, above its anchor (canvas y grows downwards).
constexpr float kStartY = -60;
constexpr float kEndY = -150;
}  // namespace

void FloatNoti::OnCreated() {
    if (!floatText) floatText = &Find<Text>("float-text");
    if (!floatTextPos) floatTextPos = &GetNode().Require("float-pos");
    floatText->Set("");
}

void FloatNoti::OnDestroyed() {
    StopTweens();
}

void FloatNoti::StopTweens() {
    fadeIn_.Kill();
    widen_.Kill();
    rise_.Kill();
    fadeOut_.Kill();
}

void FloatNoti::Setup(std::string msg) {
    Text* text = floatText;
    Node* rect = floatTextPos;
    text->Set(std::move(msg));
    // An old fade-out left running would dim the new message and then clear its text.
    StopTweens();
    rect->position.y = kStartY;
    text->color.a = 0;
    auto alpha = [text] { return text->color.a; };
    auto setAlpha = [text](float a) { text->color.a = a; };
    fadeIn_ = TweenTo(text, alpha, setAlpha, 1.f, 0.5f);
    rect->scale.x = 0;
    widen_ = TweenTo(
                 rect, [rect] { return rect->scale.x; }, [rect](float x) { rect->scale.x = x; }, 1.f, 0.25f)
                 .SetEase(Ease::OutBack);
    rise_ = DoMoveY(*rect, kEndY, 1.f).SetEase(Ease::InOutSine).SetDelay(0.5f);
    // The text is full at 0.5 s, rises from 0.5 to 1.5 s and fades from 1.2 to 1.5 s, so it is
    // gone just as the rise ends.
    fadeOut_ = TweenTo(text, alpha, setAlpha, 0.f, 0.3f).SetDelay(1.2f).OnComplete([text] { text->Set(""); });
}

}  // namespace cv
