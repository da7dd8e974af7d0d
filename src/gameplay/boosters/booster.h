#pragma once
#include "core/save/booster_type.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class CanvasGroup;
class Image;
class Node;
class PlayerInventoryData;
class PlayerLevelData;
class Text;

// One booster button of the level's bottom row: locked below its unlock level, then its count, or a
// plus sign when none is owned. A tap uses one, or opens the buy window when there is none; the kind's
// own effect is DoBooster of its subclass.
class Booster : public Component {
public:
    CanvasGroup* cg = nullptr;
    BoosterType boosterType = BoosterType::None;
    // 1 until the button starts, then the kind's unlock level.
    int levelUnlock = 1;
    Button* btnClick = nullptr;
    Node* addMore = nullptr;
    Node* valueView = nullptr;
    Text* txtValue = nullptr;
    Node* lockView = nullptr;
    Node* icon = nullptr;
    // The burst played when a tutorial hands the booster over.
    Node* particle = nullptr;
    Text* txtLevelLock = nullptr;
    Node* handTut = nullptr;
    PlayerLevelData* playerLevelData = nullptr;
    Image* boosterImg = nullptr;
    // A tutorial is introducing the button: taps are refused.
    bool isTut = false;
    bool IsTut() const { return isTut; }

    void OnActivated() override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDeactivated() override;

    virtual void UpdateView(PlayerInventoryData& inventory, bool forceUpdate);
    virtual void SetIndicator();
    virtual void SetFixedIconAfterTut();
    virtual void OnClickBooster();
    virtual void DoBooster();
    virtual bool IsShowBuyPopup();
    virtual void Useable(bool state);
    virtual bool CanClickBooster() const;
    virtual void CloseBooster();

    void UpdateQuantity(bool forceUpdate);
    // The plain refresh: nothing while locked, else the plus sign or the count.
    void UpdateView();
    void UpdateTxtValue();
    // Where a tutorial's reward lands.
    Node& GetBoosterPos() const;
    void HideIndicator();
    void HandleTut();
    void LogUseBooster() const;

protected:
    explicit Booster(BoosterType type) : boosterType(type) {}
    // One fewer owned, the view refreshed.
    void Spend();
    static int CurrentLevel();
    static void SelectBooster(BoosterType type);

private:
    void StopHand();
    Tween handScale_;
    Tween handSwing_;
};

}  // namespace cv
