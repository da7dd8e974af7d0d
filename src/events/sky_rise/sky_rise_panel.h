#pragma once
#include <string_view>

#include "core/bus/message_system.h"
#include "events/sky_rise/sky_rise_part.h"
#include "events/ui/event_popup.h"

namespace cv {

class Button;
class EventChest;
class GiftGroup;
class ParticleEmitter;
class Rig;
class SkyRiseEnhanceScroll;
class Text;

// The Ror Izev window on the home screen: the invitation with its start button, the tower of sky
// islands, the help over it, the finished page of a closed window with gifts outstanding, and the final
// chest. It stays in the scene and hears its messages all the time; showing and hiding toggle its content.
//
// Every way of closing it runs the entrance chain's kept continuation, once: the chain then never stays
// waiting behind the home touch blocker.
class SkyRisePanel : public EventPopup {
public:
    static constexpr std::string_view kLayout = "events/sky_rise/panel";
    static constexpr std::string_view keyShowTut1st = "FirtTimeShowSkyRise";

    Rig* popup_Ske = nullptr;
    Node* closeZone = nullptr;
    Text* descriptionText = nullptr;
    Text* timeStartCountText = nullptr;
    Text* finishDescriptionText = nullptr;
    Text* finishTimeText = nullptr;
    Text* timeCountText = nullptr;
    Node* startBtn = nullptr;
    Node* continueBtn = nullptr;
    Node* backBtn = nullptr;
    Node* helpBtn = nullptr;
    Node* closeBtn = nullptr;
    // The chest page.
    Button* claimRwBtn = nullptr;
    Node* rewardTilte = nullptr;
    Node* claimcloseRwBtn = nullptr;
    Text* closeText = nullptr;
    EventChest* rwAnim = nullptr;
    GiftGroup* giftBox = nullptr;
    Node* confettiShooter = nullptr;
    ParticleEmitter* confetti = nullptr;
    // The fading tower view.
    Node* closePopup = nullptr;
    Node* closeTxt = nullptr;
    SkyRiseEnhanceScroll* tower = nullptr;

    bool IsUpdating = false;
    Action closeAction;
    Action completeShowAc;
    float wfs1 = 3;
    float wfs2 = 2;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void ShowPopup(SkyRisePart part);
    void OnUpdateWinStreak(Action action);

    void OnClickStartNewEvent();
    void EnterPlay();
    void OnClickCloseUI();
    void OnClickClose() override;
    void Hide() override;
    void OnClickContinue();
    void OnClickClaimReward();
    void CloseRewardUI();
    void OnShowLoseEndEvent();
    // The test build's streak tools on the tower page.
    void ToolIncrease();
    void ToolIncrease5();
    void ToolReset();
    // The test build's gallery: the page nothing in the game opens.
    void ShowRewardPage();

protected:
    void SetUpPart(int part) override;

private:
    void ShowPanel(SkyRisePart part, bool sound);
    void OnShowReward();
    void RunKept();
    static Routine StartCountDown(Ref<SkyRisePanel> self);
    static Routine MainCountDown(Ref<SkyRisePanel> self);
    static Routine UpdateSequence(Ref<SkyRisePanel> self);
    static Routine LaterText(Ref<SkyRisePanel> self, float seconds);
    bool chestOpened_ = false;
    bool testBuild_ = false;
};

}  // namespace cv
