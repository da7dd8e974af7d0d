#pragma once
#include "core/windows/popup.h"
#include "engine/anim/routine.h"

namespace cv {

class Button;
class Image;
class Node;
class PlayerLiveData;
class Text;
struct SpriteFrame;

// More lives: a refill of 5 lives for tickets when none are left, or 15 minutes of unlimited lives for a
// video. Opened from the lives display, from Play with no life, and from a level lost or retried with
// none; in retry mode buying goes straight back into the level, closing never does.
class MoreLivesPopup : public Popup {
public:
    static constexpr int kRefill = 5;

    Text* txtTimeCountDown = nullptr;
    Text* txtLives = nullptr;
    Button* btnTicket = nullptr;
    Button* btnAds = nullptr;
    PlayerLiveData* playerLiveData = nullptr;
    int price = 0;
    Image* heartIcon = nullptr;
    Text* priceText = nullptr;
    Node* btnGroup = nullptr;
    Node* fullGroup = nullptr;
    const SpriteFrame* noheartSprite = nullptr;
    bool isRetry = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    virtual void OnClickAds();
    virtual void OnClickTicket();
    virtual void OnReward();

    void ShowRetry(bool retry);
    void UpdateTimeCountDown(double timeLeft);
    void OnRewardLive();

private:
    void Leave();
    static Routine Tick(Ref<MoreLivesPopup> popup);
    RoutineHandle ticking_;
    const SpriteFrame* heartSprite_ = nullptr;
    // A scene change was asked for: the window takes no more taps.
    bool leaving_ = false;
};

}  // namespace cv
