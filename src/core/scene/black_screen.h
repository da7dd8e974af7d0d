#pragma once
#include "core/bus/message_system.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class Image;

// The black that covers a scene change. It swallows touches while it shows. Until the first fade-in
// (the move from the loading screen to the first real screen) both fades pass at once and draw nothing.
class BlackScreen : public Component {
public:
    static constexpr float kFadeSeconds = 0.7f;

    static BlackScreen* instance();

    Ref<Image> img;
    bool isLoadingScene = true;

    // Black fades in over the screen, then the callback; the screen stays black.
    void FadeOut(Action callback);
    // Black fades away, then the callback.
    void FadeIn(Action callback);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Tween fade_;
};

}  // namespace cv
