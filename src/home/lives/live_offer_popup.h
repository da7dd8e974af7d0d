#pragma once
#include "core/windows/popup.h"
#include "engine/anim/routine.h"

namespace cv {

class Button;
class Node;
class PlayerLiveOfferData;
class Text;

// The live offer: 15 minutes of unlimited lives for a video, at most once every 6 hours. While it cools
// down the window shows the time until it can be taken again.
class LiveOfferPopup : public Popup {
public:
    int price = 0;  // shown only
    Text* priceText = nullptr;
    Text* txtTimeCountDown = nullptr;
    Node* buttonGroup = nullptr;
    Node* timeCountDownGroup = nullptr;
    Button* btnTicket = nullptr;
    Button* btnAds = nullptr;
    PlayerLiveOfferData* playerLiveOfferData = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    virtual void OnClickAds();
    virtual void OnClickTicket();
    virtual void OnReward();

    void SetupView();
    void CountDownTime();

private:
    static Routine CoolDown(Ref<LiveOfferPopup> popup);
    RoutineHandle coolDown_;
    bool hiding_ = false;
};

}  // namespace cv
