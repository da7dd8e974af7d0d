#pragma once
#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class Image;
class Node;
class Text;
class UIShiny;

// The loading screen: the logo lands with a shine, the bar slides in and fills, then the first real
// screen is asked for: Home, or on the very first run the first level. It waits for neither the remote
// values nor the ads.
class LoadingHandle : public Component {
public:
    Ref<UIShiny> uIShiny;
    Ref<Node> logoRect;
    Ref<Node> loadingGroup;
    Ref<Image> fill;
    Ref<Text> txtLoading;

    void OnCreated() override;
    void OnStarted() override;

private:
    static Routine Show(LoadingHandle* self);
    static Routine Dots(Ref<Text> text);
    void Loaded();
};

}  // namespace cv
