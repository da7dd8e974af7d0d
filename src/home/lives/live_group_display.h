#pragma once
#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class Node;
class PlayerLiveData;
class PlayerLiveOfferData;
class Text;

// The lives counter of the home bar, the level screens and the result screen: the hearts and "Full" or
// the count-down to the next life, or the count-down of running unlimited lives, with a plus that sells
// more. Its layout is the part "lives/display".
//
// The count-downs run on the routine host, so they go on while the display is hidden, and read the
// clock at every step: a life is added only when it is due by the clock, whichever display sees it
// first, and every display then shows it.
class LiveGroupDisplay : public Component {
public:
    Text* txtLive = nullptr;
    Text* txtTimeCountDown = nullptr;
    Node* liveOn = nullptr;
    Node* liveUnlimit = nullptr;
    Node* lifeDrop = nullptr;
    Text* txtTimeUnlimitCountDown = nullptr;
    Button* btnMoreLive = nullptr;
    Node* bonusIco = nullptr;
    PlayerLiveData* playerLiveData = nullptr;
    PlayerLiveOfferData* playerLiveOfferData = nullptr;
    RoutineHandle countDownTimeunlimitLive;
    RoutineHandle countDownTimeRemainingLive;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    // The flag is not read: the display reads the save modules either way.
    void UpdateView(bool isUsingUnlimtLive);
    void Refresh() { UpdateView(false); }
    void CheckUpdateLiveWhenOnline();
    void SetActiveLiveOnGroup(bool isActive);
    void OnLiveUnlimit();
    void OnClickMoreLive();
    void LifeDropAnimation();

private:
    void DropLanded();
    static Routine DoCountDownTime(Ref<LiveGroupDisplay> display);
    static Routine DoCountDownTimeUsingUnlimitLive(Ref<LiveGroupDisplay> display);
    bool dropping_ = false;
};

}  // namespace cv
