#pragma once
#include "core/bus/message_system.h"
#include "engine/scene/component.h"

namespace cv {

class CanvasGroup;
class Node;
class ScrollView;

// The skin shop's window: it zooms and fades in each time it opens, lets the list settle into place, and
// only then may be closed; closing zooms it away, puts Home's state back and releases the window.
class SkinShopAnimation : public Component {
public:
    Node* root = nullptr;
    Node* content = nullptr;
    ScrollView* list = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    bool canClose = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;

    void PlayShowAnimation();
    void PlayHideAnimation(Action onComplete);
    void OnClose();
};

// Gives a freshly made skin shop window its behaviour: the animation, the page, the tabs and one cell
// for each skin of the longest catalogue.
void BuildSkinShopPanel(Node& window);

}  // namespace cv
