#pragma once
#include <array>

#include "core/save/booster_type.h"
#include "core/windows/popup.h"

namespace cv {

class Booster;
class Button;
class CanvasGroup;
class Image;
class MoreTimeTut;
class Rig;
class Text;
struct SpriteFrame;

// The later form of the booster tutorial: a looping picture of the booster at work and a claim button
// that sends one into the HUD button. Replay and the clock go straight to the claim and end on a step
// of their own. Built, but the game opens the first form.
class TutorialBoosterPopupVer1 : public Popup {
public:
    Text* txtTitle = nullptr;
    Text* txtDescription = nullptr;
    Rig* animTut = nullptr;
    Button* replayStep = nullptr;
    MoreTimeTut* addTimeStep = nullptr;
    Image* iconBooster = nullptr;
    Button* claimBoosterBtn = nullptr;
    Node* item = nullptr;
    CanvasGroup* itemAura = nullptr;
    std::array<const SpriteFrame*, 6> icons{};
    BoosterType boosterType = BoosterType::None;
    Ref<Booster> booster;
    bool canClose = true;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void ShowTutorial(BoosterType type);
    void Show() override;
    void Hide() override;
    void OnClickClose() override;
    // Closes only when allowed.
    void ClosePopup();

    void ClaimStep();
    void NextStep();

private:
    void OnReplayTut();
    void OnAddTimeTut();
    Image* itemImage_ = nullptr;
    Node* panel_ = nullptr;
};

}  // namespace cv
