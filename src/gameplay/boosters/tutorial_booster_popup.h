#pragma once
#include <array>

#include "core/save/booster_type.h"
#include "core/windows/popup.h"
#include "engine/scene/math.h"

namespace cv {

class Booster;
class CanvasGroup;
class Image;
class Text;
struct SpriteFrame;

// The first meeting with a booster at its unlock level: its button is highlighted and marked
// unlocked, and a tap sends two of it flying into the button. Opened on "Popup.ShowTutorialBooster".
class TutorialBoosterPopup : public Popup {
public:
    static constexpr int kGift = 2;

    Text* txtTitle = nullptr;
    Text* txtDescription = nullptr;
    CanvasGroup* panelReward = nullptr;
    Image* iconBooster = nullptr;
    // The gift: its aura and picture.
    Node* item = nullptr;
    CanvasGroup* itemAura = nullptr;
    std::array<const SpriteFrame*, 6> icons{};
    BoosterType boosterType = BoosterType::None;
    Ref<Booster> booster;
    // Taps are refused for the first second and while the gift flies.
    bool canClose = true;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void ShowTutorial(BoosterType type);
    void Show() override;
    void Hide() override;
    void PlayShowAnimation(Action callback) override;
    void PlayHideAnimation(Action callback) override;
    void OnClickClose() override;
    // The tap on the window: the gift flies to the button.
    void OnClosePopup();

private:
    void Arrived();
    bool hiding_ = false;
    Vec2 itemRest_;
};

}  // namespace cv
