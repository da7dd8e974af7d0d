#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/windows/popup.h"
#include "engine/scene/math.h"

namespace cv {

class Button;
class Image;
class Text;
struct SpriteFrame;

// Cancels the waits of a tutorial step from outside; the rest of the step is then skipped.
struct CancelToken {
    bool cancelled = false;
};

// One step of a tutorial, with the defaults a step usually wants.
struct TutorialStep {
    Node* target = nullptr;  // lifted above the dim layer
    std::string content;     // the message; blank hides the box
    Vec2 addPos;             // the box's offset from the target
    Vec2 addPosHand;         // the hand's offset from the target
    Action act;              // run at the end of the step
    bool canClose = false;   // the end of the step also hides the overlay
    int dirHand = 1;         // 1 or -1: mirrors the hand
    int dirBox = 1;          // 1 or -1: flips the box's pointer
    bool hasHand = true;
    Node* btnTarget = nullptr;  // where the button that ends the step is; the target when none
    bool allowTab = true;       // the overlay's own tap area takes taps
    std::shared_ptr<CancelToken> token;
    const SpriteFrame* overrideBox = nullptr;
    Color overridCol{0, 0, 0, 0};  // all zero: none
    bool useAnimShow = true;
    bool autoRemoveHightligh = true;
    int outLine = 0;       // which of the outline styles the message takes
    bool hideable = true;  // without a button, the step may still hide the overlay
};

// A text outline style: colour and width.
struct TextOutlineStyle {
    Color color;
    float width = 0;
};

// Dims the screen and lifts one target above it, with a pulsing hand and a message beside it. One
// SetUp is one step; it ends when the player taps the target's button, or the caller closes it.
class TutorialPanel : public Popup {
public:
    // The overlay of the current scene.
    static TutorialPanel* instace();

    Image* Bgr = nullptr;
    Image* BoxMess = nullptr;
    Ref<Node> objectHigtLight;
    Node* hand = nullptr;
    Node* boxMesage = nullptr;
    Node* boxMesageIcon = nullptr;
    Text* contentTxt = nullptr;
    Button* tabBtn = nullptr;
    bool isDone = false;
    Action act;
    bool canClose = false;
    Color defaultTextColor{0.36f, 0.2f, 0.07f, 1};
    std::vector<TextOutlineStyle> textOutLines;
    // The band a lifted target draws in, over the overlay.
    static constexpr int kLiftedOrder = 102;

    void OnCreated() override;

    // Shows one step and ends with it: `co_await tutorial.SetUp(step)`.
    Routine SetUp(TutorialStep step);
    void DoneTut();
    void Close() { DoneTut(); }
    void DoFadeClose();
    void ForceClose();
    void RemoveHightligh(Node& target);
    bool IsTutDone() const { return isDone; }

private:
    const SpriteFrame* normalBox_ = nullptr;
};

// A how-to popup inside a host panel: plays its "show" animation and offers its close button after 1.5 s.
class TutMasterPassPanel : public Popup {
public:
    bool customPanel = false;
    Node* tutBg = nullptr;
    class Rig* ske = nullptr;

    void OnCreated() override;
    void ShowPublic();
    void HidePup();
    bool CanHide() const { return canHide; }

private:
    Routine CloseDelay();
    bool canHide = false;
};

}  // namespace cv
