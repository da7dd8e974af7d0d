#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "events/party/break_objects_party_manager.h"
#include "events/ui/event_popup.h"

namespace cv {

class BoxContainGIft;
class Button;
class GiftItem;
class GiftPeek;
class Image;
class ParticleEmitter;
class Rig;
class Text;

// The party's window, opened by "ShowPumkinPartyPopup" with a part. Start invites the player to join,
// Main shows the row of five stages with the candy still missing and the claim button, Reward lets the
// next reached stage's reindeer drop in and break open into its gifts, Finish says the party is over.
// Help plays the rules over whatever shows. The row is shown in two pages of three stages; the page
// turns after the third stage is claimed.
//
// It stands, hidden, on the home screen (an event slot), and hears its key while it is active there.
class PumpkinPartyPopup : public EventPopup {
public:
    static constexpr std::string_view kLayout = "events/party/popup";
    // The reindeer on its long rope from the top of the screen, and on a short one for the pictures.
    static constexpr std::string_view kRewardRig = "events/party/reindeer";
    static constexpr std::string_view kPreviewRig = "events/party/reindeer_hang";
    static constexpr std::string_view kHelpRig = "events/party/help";
    static constexpr std::string_view keyShow = BreakObjectsPartyManager::keyShow;
    static constexpr int kStages = 5;
    // The places of the row's stage icons: page 1 shows stages 0 to 2 there, page 2 stages 2 to 4.
    static constexpr float kSlotX[3] = {131.2f, 393.6f, 656.f};

    std::vector<Text*> endTimeTexts;
    std::vector<Text*> closeTimeTexts;
    Text* timeText1 = nullptr;
    Text* timeText2 = nullptr;
    Image* progress = nullptr;
    Node* progressBar = nullptr;
    Node* finishText = nullptr;
    Rig* previewAnim = nullptr;
    Text* btnText = nullptr;
    Button* claimBtn = nullptr;
    Text* candyLeftText = nullptr;
    std::vector<Node*> stages;
    std::vector<Node*> aura;
    std::vector<Node*> marks;
    std::vector<Image*> pictures;
    std::vector<GiftPeek*> giftBoxs;
    Rig* rewardAnim = nullptr;
    Button* claimRewardBtn = nullptr;
    Node* closeBtn = nullptr;
    Node* closeTxt = nullptr;
    Node* title = nullptr;
    ParticleEmitter* particle = nullptr;
    std::vector<GiftItem*> items;
    int unClaimId = -1;

    static PumpkinPartyPopup* Instance();
    // Whether the rules have been shown by themselves.
    static std::string FirstTimeKey() { return "firstTimeShowPumpkinPartyPopup"; }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    // The key's handler.
    void Open(PumkimPPart part);

    void OnClickPlay();
    void OnClickClaim();
    void OnClickClaimReward();
    void OnClickCloseReward();
    void OnShowMain(bool toNextStage);
    void OnShowReward();
    // Only in the test build: ten more candy, and the row again.
    void Add10Candy();

    static float CaculateFillAmount(int stage, float percent, bool isClaimRw3);
    // The label of the Main button shown last: "Play", "Claim" or "Continue".
    const std::string& ButtonLabel() const { return buttonLabel_; }

protected:
    void SetUpPart(int part) override;

private:
    BreakObjectsPartyManager* Manager() const;
    void OnShowCompleted();
    void PageChange(int stage, float percent);
    // Pays the stage's gifts, each at least 1.
    static void Grant(const ListProgressRW& item);
    static Routine LabelCountDown(Ref<PumpkinPartyPopup> self);
    static Routine CloseCountDown(Ref<PumpkinPartyPopup> self);
    static Routine Reveal(Ref<PumpkinPartyPopup> self);
    void StopStageTweens();

    std::string buttonLabel_;
    // Set by a Main view that waits for the window's show to finish: the automatic rules, then the
    // page change when asked.
    bool mainShowPending_ = false;
    bool toNextStagePending_ = false;
    int pendingStage_ = 0;
    float pendingPercent_ = 0;
    // The claim of the stage on show has been paid: a second tap pays nothing.
    bool claimed_ = false;
    Node* add10_ = nullptr;
    Node* breakHint_ = nullptr;
};

}  // namespace cv
