#pragma once
#include "core/bus/message_system.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace cv {

class Button;
class CanvasGroup;
class Node;
class World;

// The base of every window. A window's layout has a canvas group at its root (the whole window's alpha
// and interactivity), a node with id "content" (what Show and Hide show and hide), a node with id "zoom"
// (what the show and hide animations scale), and may have a close button with id "close".
//
// A window made through "Windows.ShowWindows" is destroyed by Hide; one that sits in a scene or in
// another window is only hidden.
class Popup : public Component {
public:
    CanvasGroup* canvasGroup = nullptr;
    Node* parent = nullptr;
    Node* root = nullptr;
    Button* btnClose = nullptr;
    bool noAnimZoom = false;
    bool isShowing = false;
    // The close button shows only after a delay, and closing is refused until then.
    bool hasDelayHide = false;
    bool isCanClosePopUp = false;
    float timeDelayToHide = 0;
    Signal<> onCompleteShow;
    Signal<> onStartHide;

    void OnCreated() override;
    void OnDestroyed() override;

    virtual void Show();
    virtual void Hide();
    // The callback runs when the window starts to show.
    virtual void PlayShowAnimation(Action callback);
    // The callback runs when the fade has finished; nothing happens while closing is refused.
    virtual void PlayHideAnimation(Action callback);
    virtual void CustomPlayHideAnimation(const Action& callback);
    virtual void OnClickClose();

    void AddEventShowCompelete(const Object& owner, std::function<void()> action);
    void RemoveEventShowCompelete(const Object& owner);
    void AddEventHideStart(const Object& owner, std::function<void()> action);
    void RemoveEventHideStart(const Object& owner);

    // Set by the window manager on the windows it makes: Hide releases those.
    bool releaseOnHide = false;

    // Whether any window of the world but `except` is up.
    static bool AnyShowing(World& world, const Popup* except = nullptr);

private:
    bool ClosingRefused() const { return hasDelayHide && !isCanClosePopUp; }
    Routine CloseDelay(float seconds);
};

}  // namespace cv
