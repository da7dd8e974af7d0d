/*
 * Runs the party's window: the invitation, the row of five reindeer with its progress bar, and the
 * breaking of a reached reindeer for its prizes. Data comes from the party manager and its
 * configuration, looked up again at each use because there may be none. OnShowMain redraws the row
 * from that data and leaves the first-time help and the page turn pending until the window's show
 * has completed. A claim goes from OnClickClaim through OnShowReward, OnClickClaimReward and
 * Reveal to OnClickCloseReward, which returns to the row. The countdowns are part routines, so
 * whatever stops those routines has to start again the ones it still needs.
 */
#include "events/party/pumpkin_party_popup.h"

#include <algorithm>
#include <string>

#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/util/utility_manager.h"
#include "core/widgets/reward_icons.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/bolt_rush/bolt_rush_messages.h"
#include "events/ui/event_btn.h"
#include "events/ui/event_rig.h"
#include "events/ui/gift_peek.h"
#include "events/ui/prize_box.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/gift_group.h"
#include "services/root/master_control.h"
#include "shop/profile/frame_data.h"

namespace cv {

namespace {

constexpr LogTag kLog{"PumpkinPartyPopup"};

// Kept per world, so the instance is found through the current world and not through a
// process-wide global.
struct PopupStatics {
    Ref<PumpkinPartyPopup> instance;
};

std::string RemainOrFinished(std::chrono::duration<double> span) {
    return span.count() <= 0 ? std::string("Finished") : EventBtn::CountDown(span);
}

// The number as the candy line shows it: whole candy without a fraction.
std::string Number(float value) {
    // The cast drops the fraction: 7.9 is shown as 7.
    return std::to_string(static_cast<int>(value));
}

}  // namespace

PumpkinPartyPopup* PumpkinPartyPopup::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<PopupStatics>().instance.TryGet() : nullptr;
}

BreakObjectsPartyManager* PumpkinPartyPopup::Manager() const {
    return BreakObjectsPartyManager::instance();
}

void PumpkinPartyPopup::OnCreated() {
    Node& node = GetNode();
    // The party's own rules story, in place of the shared one.
    helpAnim = AttachEventRig(node.FindById("help-anim"), kHelpRig);
    EventPopup::OnCreated();
    GetWorld().Statics<PopupStatics>().instance = Ref<PumpkinPartyPopup>(this);
    helpPart = static_cast<int>(PumkimPPart::Help);
    helpSounds = 4;
    helpCloseClicks = true;
    BindParts({{static_cast<int>(PumkimPPart::Start), "part-start"},
               {static_cast<int>(PumkimPPart::Help), "part-help"},
               {static_cast<int>(PumkimPPart::Main), "part-main"},
               {static_cast<int>(PumkimPPart::Reward), "part-reward"},
               {static_cast<int>(PumkimPPart::Finish), "part-finish"}});

    timeText1 = &Find<Text>("start-time");
    timeText2 = &Find<Text>("main-time");
    closeTimeTexts.push_back(&Find<Text>("finish-time"));
    progress = &Find<Image>("progress");
    progressBar = &node.Require("progress-bar");
    finishText = &node.Require("finish-text");
    previewAnim = AttachEventRig(node.FindById("preview"), kPreviewRig);
    Node& claim = node.Require("claim");
    claimBtn = claim.Get<Button>();
    btnText = &claim.Find<Text>("label");
    candyLeftText = &Find<Text>("candy-left");
    // The five lists are filled in step, so index i means the same stage in each of them and
    // matches the configuration's stage index, counted from 0.
    for (int i = 0; i < kStages; ++i) {
        std::string id = "stage-" + std::to_string(i);
        Node& stage = node.Require(id);
        stages.push_back(&stage);
        aura.push_back(&stage.Require("aura"));
        marks.push_back(&stage.Require("mark"));
        pictures.push_back(&stage.Find<Image>("picture"));
        giftBoxs.push_back(&GiftPeek::Attach(stage.Require("gift"), stage.Require("tooltip")));
    }
    rewardAnim = AttachEventRig(node.FindById("reward-anim"), kRewardRig);
    // The invitation's reindeer sways in the party's candy red.
    if (Rig* deer = AttachEventRig(node.FindById("start-deer"), kPreviewRig)) {
        deer->SetSkin("2");
        deer->SetAnimation(0, "idle", true);
    }
    // The end notice keeps the party's last reindeer, the golden one.
    if (Rig* deer = AttachEventRig(node.FindById("finish-deer"), kPreviewRig)) {
        deer->SetSkin("5");
        deer->SetAnimation(0, "idle", true);
    }
    breakHint_ = node.FindById("break-hint");
    claimRewardBtn = &Find<Button>("claim-reward");
    closeBtn = &node.Require("reward-close");
    closeTxt = &node.Require("close-text");
    title = &node.Require("reward-title");
    if (Node* burst = node.FindById("burst")) {
        particle = &burst->Add<ParticleEmitter>();
        // The reindeer bursts into candy: thrown out all round from its middle, then falling.
        ParticleSettings burstLook = particle_presets::Confetti();
        burstLook.bursts = {{0, 70}, {0.12f, 30}};
        burstLook.area = {0, 0};
        burstLook.radius = 70;
        burstLook.onRim = true;
        burstLook.angleMin = 0;
        burstLook.angleMax = 360;
        burstLook.speedMin = 700;
        burstLook.speedMax = 1400;
        burstLook.gravity = {0, 1500};
        burstLook.sizeMin = 46;
        burstLook.sizeMax = 80;
        burstLook.palette.clear();
        particle->settings = burstLook;
        // The burst is held back until Reveal plays it.
        particle->playOnStart = false;
        if (Node* looks = node.FindById("burst-sprites")) {
            std::vector<Image*> images;
            looks->GetInChildren(images, true);
            for (Image* image : images)
                if (image->sprite) particle->sprites.push_back(image->sprite);
        }
    }
    // Cells are numbered from item-0 without gaps: the size after each push is the next number,
    // and the first missing id ends the search.
    for (Node* cell = node.FindById("item-0"); cell;) {
        items.push_back(&cell->Add<GiftItem>());
        cell = node.FindById("item-" + std::to_string(items.size()));
    }

    Find<Button>("join").OnClick(this, &PumpkinPartyPopup::OnClickPlay);
    claimBtn->OnClick(this, &PumpkinPartyPopup::OnClickClaim);
    claimRewardBtn->OnClick(this, &PumpkinPartyPopup::OnClickClaimReward);
    closeBtn->Get<Button>()->OnClick(this, &PumpkinPartyPopup::OnClickCloseReward);
    if (Node* ok = node.FindById("finish-ok"))
        if (Button* button = ok->Get<Button>()) {
            // The close plays its own click.
            button->silent = true;
            button->OnClick(*this, [this] { OnClose(); });
        }
    onCompleteShow.Connect(*this, [this] { OnShowCompleted(); });
    // Every panel has its own close; the base binds the first.
    std::vector<Button*> buttons;
    node.GetInChildren(buttons, true);
    for (Button* button : buttons)
        if (button->GetNode().id == "close" && button != btnClose) {
            button->silent = true;
            button->OnClick(*this, [this] { OnClose(); });
        }
    // The cheat only exists in the test build.
    MasterControl* control = MasterControl::Instance();
    bool testBuild = control && control->ControlState() == MasterControlState::Unlock;
    if (Node* cheat = node.FindById("add10")) {
        cheat->SetActive(testBuild);
        if (testBuild) {
            cheat->Get<Button>()->OnClick(this, &PumpkinPartyPopup::Add10Candy);
            add10_ = cheat;
        }
    }
}

void PumpkinPartyPopup::OnActivated() {
    MessageSystem::StartListening(keyShow, this, &PumpkinPartyPopup::Open);
}

void PumpkinPartyPopup::OnDeactivated() {
    MessageSystem::StopListening(keyShow, this, &PumpkinPartyPopup::Open);
    // The pulses loop without end and nothing else stops them when the window goes inactive.
    StopStageTweens();
    for (GiftItem* item : items) KillTweens(item->GetNode());
}

void PumpkinPartyPopup::OnDestroyed() {
    auto& statics = GetWorld().Statics<PopupStatics>();
    // Another popup may have registered itself since; its entry must survive this one's end.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
    EventPopup::OnDestroyed();
}

void PumpkinPartyPopup::Open(PumkimPPart part) {
    // Dropped before the part is shown, because setting up the main part raises the flag again and
    // a later reset would lose the pending work.
    mainShowPending_ = false;
    ShowPart(static_cast<int>(part));
    // Every part shows the times it has; the help page keeps those of the part under it.
    StartPartRoutine(LabelCountDown(Ref<PumpkinPartyPopup>(this)));
}

void PumpkinPartyPopup::SetUpPart(int part) {
    switch (static_cast<PumkimPPart>(part)) {
        case PumkimPPart::Start:
            Device::LogEvent("ChristmasParty_Show");
            StartPartRoutine(CloseCountDown(Ref<PumpkinPartyPopup>(this)));
            return;
        case PumkimPPart::Main:
            OnShowMain(false);
            return;
        case PumkimPPart::Reward:
            OnShowReward();
            return;
        case PumkimPPart::Help:
        case PumkimPPart::Finish:
            return;
    }
}

// Loops until its part routines are stopped. It fills the two text lists, while CloseCountDown
// serves the invitation's and the row's own time texts.
Routine PumpkinPartyPopup::LabelCountDown(Ref<PumpkinPartyPopup> self) {
    for (;;) {
        BreakObjectsPartyManager* manager = self->Manager();
        if (manager) {
            for (Text* text : self->endTimeTexts) text->Set(RemainOrFinished(manager->RemainUntilEnd()));
            for (Text* text : self->closeTimeTexts) text->Set(RemainOrFinished(manager->RemainUntilClose()));
        }
        co_await Seconds(1);
    }
}

Routine PumpkinPartyPopup::CloseCountDown(Ref<PumpkinPartyPopup> self) {
    for (;;) {
        if (BreakObjectsPartyManager* manager = self->Manager()) {
            std::string text = RemainOrFinished(manager->RemainUntilClose());
            self->timeText1->Set(text);
            self->timeText2->Set(text);
        }
        co_await Seconds(1);
    }
}

void PumpkinPartyPopup::OnClickPlay() {
    if (!EventConnectionOrMessage()) return;
    BreakObjectsPartyManager* manager = Manager();
    if (!manager) return;
    Vibrator::Vibrate(VibrationStrength::Light);
    Device::LogEvent("ChristmasParty_Join");
    // The event may be created after the popup is gone, so the callback holds a reference it can
    // test and not a bare pointer.
    Ref<PumpkinPartyPopup> self(this);
    manager->CreatNewEvent([self] {
        if (PumpkinPartyPopup* popup = self.TryGet()) popup->Open(PumkimPPart::Main);
    });
}

// Maps a stage and the filled share of it to the bar. The first page gives stages 0, 1 and 2 the
// spans 0 to 0.2, 0.2 to 0.5 and 0.5 to 1. On the second page stage 2 stands in the first slot, so
// stages 3 and 4 reuse the last two spans. Half of stage 3 is therefore 0.35 there, but a full bar
// on the first page.
float PumpkinPartyPopup::CaculateFillAmount(int stage, float percent, bool isClaimRw3) {
    switch (stage) {
        case 0:
            return 0.2f * percent;
        case 1:
            return 0.2f + 0.3f * percent;
        case 2:
            return 0.5f + 0.5f * percent;
        case 3:
            return isClaimRw3 ? 0.2f + 0.3f * percent : 1.f;
        case 4:
            return isClaimRw3 ? 0.5f + 0.5f * percent : 1.f;
        default:
            return 1.f;
    }
}

void PumpkinPartyPopup::StopStageTweens() {
    for (Node* stage : stages) KillTweens(*stage);
    if (claimBtn) KillTweens(claimBtn->GetNode());
    if (progress) KillTweens(*progress);
}

// Redraws the whole row from the manager's state and can be called again at any time. With
// `toNextStage` it still draws the first page, although stage 2 is claimed, so that PageChange has
// something to move away from.
void PumpkinPartyPopup::OnShowMain(bool toNextStage) {
    BreakObjectsPartyManager* manager = Manager();
    if (!manager) return;
    const PumpkinConfig& config = manager->Party();
    if (particle) particle->Stop();
    std::vector<ProgressEventReward> bundles = manager->Rewards();
    for (size_t i = 0; i < giftBoxs.size(); ++i) {
        giftBoxs[i]->Fold();
        PrizeBox::SetUp(*giftBoxs[i]->box, i < bundles.size() ? bundles[i] : ProgressEventReward{}, 0.9f);
    }

    int stage = manager->CurrentStage();
    float range = manager->GetRangeStage();
    // The share of the stage already filled: a stage of 20 with 5 missing gives 0.75.
    float percent = range > 0 ? (range - manager->CandyLeft()) / range : 0.f;

    // Has to come before the scales are reset: a pulse still running would write its own scale
    // over them, and the loops started below would pile up on the old ones.
    StopStageTweens();
    bool page2 = config.IsClaim(2) && !toNextStage;
    for (int i = 0; i < kStages; ++i) {
        Node& node = *stages[static_cast<size_t>(i)];
        node.scale = {1, 1};
        // Stage 2 belongs to both pages: it closes the first and opens the second, moved to the
        // first slot.
        node.SetActive(page2 ? i >= 2 : i <= 2);
    }
    stages[2]->position.x = page2 ? kSlotX[0] : kSlotX[2];
    progress->fillAmount = CaculateFillAmount(stage, percent, page2);
    // The preview shows the reindeer being worked on, as a skin counted from 1 and held to the
    // page's last one. Stage 3 gives skin 4 on the second page but 3 on the first, and stage 5
    // stays at skin 5.
    int preview = stage == 0 ? 1 : std::min(stage + 1, page2 ? 5 : 3);
    if (previewAnim) {
        previewAnim->SetSkin(std::to_string(preview));
        previewAnim->SetToSetupPose();
        previewAnim->SetAnimation(0, "idle", true);
    }

    // The end of the window alone does not finish the party: while a reached stage still waits for
    // its claim, the row stays open for it.
    bool finished = manager->IsClaimAllGifts() || (!manager->IsInTimeEvent() && !manager->HasUnclaimReward());
    if (finished) manager->collect.OnCloseEvent.Emit();
    finishText->SetActive(finished);
    progressBar->SetActive(!finished);

    candyLeftText->Set("<color=#FFD558>Beat levels</color> to collect <color=#FFD558>" + Number(manager->CandyLeft()) +
                       " more candy</color> to break the next reindeer!");

    for (int i = 0; i < kStages; ++i) {
        auto at = static_cast<size_t>(i);
        // The current stage is also the number of stages filled, so those below it are reached. At
        // stage 2, indexes 0 and 1 are reached and 2 is still filling.
        bool reached = i < stage;
        bool claimedStage = reached && config.IsClaim(i);
        pictures[at]->color = claimedStage ? Color{0.4f, 0.4f, 0.4f, 1} : Color::White();
        marks[at]->SetActive(claimedStage);
        aura[at]->SetActive(reached && !claimedStage);
        if (reached && !claimedStage) DoScale(*stages[at], 1.075f, 0.45f).SetLoops(-1, LoopType::Yoyo);
    }

    if (stage == 0)
        buttonLabel_ = "Play";
    else if (finished)
        buttonLabel_ = "Continue";
    else
        buttonLabel_ = config.IsClaim(stage - 1) ? "Play" : "Claim";
    // The label is also the button's state: OnClickClaim decides what to do by comparing this
    // text, so a changed wording has to be changed there too.
    btnText->Set(buttonLabel_);

    Node& button = claimBtn->GetNode();
    if (buttonLabel_ == "Claim") {
        // Replaces the candy line set above, since a reindeer is ready to be broken.
        candyLeftText->Set("Congratulations! You can break\r\nthe pumpkin now!");
        if (stage > 4) progress->fillAmount = 1;
        DoScale(button, 1.05f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    } else {
        button.scale = {1, 1};
    }

    if (finished) {
        // The countdown would otherwise write over the fixed text within a second. This stops the
        // label countdown too, so a caller that wants it running has to start it after this
        // method.
        StopPartRoutines();
        timeText2->Set("Finished");
    } else {
        StartPartRoutine(CloseCountDown(Ref<PumpkinPartyPopup>(this)));
    }
    if (add10_) add10_->SetActive(!finished && manager->IsActive());

    // The stage and share are stored as drawn now, and OnShowCompleted uses them once the window
    // stands.
    mainShowPending_ = true;
    toNextStagePending_ = toNextStage;
    pendingStage_ = stage;
    pendingPercent_ = percent;
}

void PumpkinPartyPopup::OnShowCompleted() {
    if (!mainShowPending_) return;
    // Cleared first so that one drawing of the row is followed up once, even if the show completes
    // again.
    mainShowPending_ = false;
    Preferences& prefs = Device::Prefs();
    // The flag is written before the help opens, so the rules open by themselves a single time for
    // as long as the preference is kept.
    if (prefs.GetInt(FirstTimeKey(), 0) == 0) {
        prefs.SetInt(FirstTimeKey(), 1);
        OnClickHelp();
    }
    if (toNextStagePending_) PageChange(pendingStage_, pendingPercent_);
}

// Turns the row from the first page to the second. The bar falls back to the second page's scale,
// for example from 1 to 0.35 when stage 3 is half full, while stages 0 and 1 shrink away, stage 2
// slides to the first slot and stages 3 and 4 pop in.
void PumpkinPartyPopup::PageChange(int stage, float percent) {
    toNextStagePending_ = false;
    Image* bar = progress;
    TweenTo(
        bar, [bar] { return bar->fillAmount; }, [bar](float value) { bar->fillAmount = value; },
        CaculateFillAmount(stage, percent, true), 0.3f);
    for (int i : {0, 1}) {
        Node* node = stages[static_cast<size_t>(i)];
        KillTweens(*node);
        // Hidden when the shrink ends, not before, or it would not be seen.
        DoScale(*node, 0.f, 0.3f).SetEase(Ease::InBack).OnComplete([node] { node->SetActive(false); });
    }
    // Indexed by stage minus 3, so stage 4 appears first, at 0.3 seconds, and stage 3 at 0.5, when
    // stage 2 is halfway through its slide.
    const float delays[2] = {0.5f, 0.3f};
    BreakObjectsPartyManager* manager = Manager();
    for (int i : {3, 4}) {
        Node* node = stages[static_cast<size_t>(i)];
        node->SetActive(true);
        // The pulse may not start before the pop-in is over, since both drive the same scale; it
        // is therefore chained to the completion.
        KillTweens(*node);
        node->scale = {0, 0};
        // A stage the candy has already filled comes in glowing, and goes on pulsing once it stands.
        bool waits = manager && i < stage && !manager->Party().IsClaim(i);
        DoScale(*node, 1.f, 0.4f).SetEase(Ease::OutBack).SetDelay(delays[i - 3]).OnComplete([node, waits] {
            if (waits) DoScale(*node, 1.075f, 0.45f).SetLoops(-1, LoopType::Yoyo);
        });
    }
    DoMoveX(*stages[2], kSlotX[0], 0.5f).SetDelay(0.25f);
}

void PumpkinPartyPopup::OnClickClaim() {
    if (buttonLabel_ == "Claim") {
        Open(PumkimPPart::Reward);
        return;
    }
    bool play = buttonLabel_ == "Play";
    OnClickClose();
    if (play)
        if (HomeUIHandle* home = HomeUIHandle::Instance()) home->OnClickPlay();
}

// Prepares the reindeer for breaking, with the prizes hidden at scale 0 and the claim button
// locked until the fall is over. Nothing is granted here.
void PumpkinPartyPopup::OnShowReward() {
    BreakObjectsPartyManager* manager = Manager();
    PlaySfx(SoundSfx::goalComplete);
    claimed_ = false;
    unClaimId = manager ? manager->UnclaimReward() : -1;
    std::optional<ProgressEventReward> bundle = manager ? manager->Reward() : std::nullopt;
    // Only a stage the candy has reached breaks open; anything else is the row again.
    if (!manager || unClaimId < 0 || unClaimId >= manager->CurrentStage() || !bundle) {
        kLog.Warn("no reached stage waits for its claim: the row shows instead");
        // With -1 a tap on the claim button does nothing. The parts are then switched by hand and
        // the row is drawn directly.
        unClaimId = -1;
        parts[static_cast<int>(PumkimPPart::Reward)]->SetActive(false);
        parts[static_cast<int>(PumkimPPart::Main)]->SetActive(true);
        currentPart = static_cast<int>(PumkimPPart::Main);
        OnShowMain(false);
        return;
    }
    if (rewardAnim) {
        rewardAnim->GetNode().SetActive(true);
        // Skins count from 1, so stage 2 wears skin "3". OnClickCloseReward reads this skin back
        // to know whether the page has to turn.
        rewardAnim->SetSkin(std::to_string(unClaimId + 1));
        rewardAnim->ClearTracks();
        rewardAnim->SetToSetupPose();
    }
    for (size_t i = 0; i < items.size(); ++i) {
        Node& cell = items[i]->GetNode();
        bool shown = i < bundle->rws.size();
        cell.SetActive(shown);
        // Cells beyond the bundle's length stay hidden, and Reveal skips them.
        if (shown) items[i]->Setup(bundle->rws[i].ToBrennicData(), 90, true, false);
        KillTweens(cell);
        cell.scale = {0, 0};
    }
    closeBtn->SetActive(false);
    KillTweens(*closeTxt);
    KillTweens(*title);
    closeTxt->scale = {0, 0};
    title->scale = {0, 0};
    claimRewardBtn->interactable = false;
    if (breakHint_) breakHint_->SetActive(true);
    // Without the rig there is no fall to wait for, so the button opens at once.
    if (!rewardAnim) {
        claimRewardBtn->interactable = true;
        return;
    }
    // A handler left from an earlier opening that never saw its fall end would otherwise run
    // beside the new one.
    rewardAnim->onComplete.Disconnect(*this);
    rewardAnim->onComplete.Connect(*this, [this](int, std::string_view clip) {
        // Other clips, such as the queued idle, can complete too; the fall is the one that unlocks
        // the button.
        if (clip != "fall") return;
        rewardAnim->onComplete.Disconnect(*this);
        if (!claimed_) claimRewardBtn->interactable = true;
    });
    rewardAnim->SetAnimation(0, "fall", false);
    rewardAnim->AddAnimation(0, "idle", true, 0);
}

void PumpkinPartyPopup::Grant(const ListProgressRW& item) {
    BrennicRewardData data = item.ToBrennicData();
    // A bundle entry with a value of 0 or less still gives one.
    data.value = std::max(1, data.value);
    switch (item.rewardType) {
        case BrennicRewardType::SkinAvata:
            // Avatars and frames are unlocked by their icon's name, so the value plays no part for
            // them.
            AvataData::SetUnlock(item.icon);
            return;
        case BrennicRewardType::SkinFrame:
            FrameData::addFrame(item.icon);
            return;
        default:
            UtilityManager::Receive(data);
            return;
    }
}

// Pays the stage chosen by OnShowReward, marks it claimed and starts the reveal. The checks are
// repeated because the state may have changed since the part was opened.
void PumpkinPartyPopup::OnClickClaimReward() {
    BreakObjectsPartyManager* manager = Manager();
    if (claimed_ || !manager || unClaimId < 0) return;
    const PumpkinConfig& config = manager->Party();
    // A stage is paid once, whatever taps or windows came between, and only once the candy reached it.
    if (config.IsClaim(unClaimId) || unClaimId >= manager->CurrentStage()) return;
    claimed_ = true;
    if (breakHint_) breakHint_->SetActive(false);
    Vibrator::Vibrate(100);
    claimRewardBtn->interactable = false;
    PlaySfx(SoundSfx::FireWork);
    // The bundle is fetched before the flag is set: the configuration picks the first unclaimed
    // stage, so afterwards it would give the next stage's prizes.
    if (std::optional<ProgressEventReward> bundle = manager->Reward())
        for (const ListProgressRW& item : bundle->rws) Grant(item);
    config.SetClaimReward(unClaimId);
    manager->OnClaimReward();
    StartPartRoutine(Reveal(Ref<PumpkinPartyPopup>(this)));
    Device::LogEvent("ChristmasParty_Reward_" + std::to_string(unClaimId + 1));
}

Routine PumpkinPartyPopup::Reveal(Ref<PumpkinPartyPopup> self) {
    if (self->particle) self->particle->Play();
    co_await Seconds(0.2f);
    PlaySfx(SoundSfx::pumpkinBreak);
    if (self->rewardAnim) self->rewardAnim->GetNode().SetActive(false);
    // OnShowReward left the unused cells inactive, so just the bundle's own prizes grow.
    for (GiftItem* item : self->items)
        if (item->GetNode().ActiveInHierarchy()) DoScale(item->GetNode(), 1.f, 0.4f).SetEase(Ease::OutBack);
    co_await Seconds(0.5f);
    Node* close = self->closeBtn;
    close->SetActive(true);
    Button* button = close->Get<Button>();
    button->interactable = false;
    DoScale(*self->closeTxt, 1.f, 0.2f).SetDelay(1.25f).OnComplete([button] { button->interactable = true; });
    DoScale(*self->title, 1.f, 0.5f);
}

void PumpkinPartyPopup::OnClickCloseReward() {
    // Skin "3" means stage 2 was broken, the last of the first page, so the row opens on that page
    // and then turns.
    bool toNextStage = rewardAnim && rewardAnim->Skin() == "3";
    StopPartRoutines();
    for (auto& [value, panel] : parts)
        if (panel) panel->SetActive(value == static_cast<int>(PumkimPPart::Main));
    currentPart = static_cast<int>(PumkimPPart::Main);
    OnShowMain(toNextStage);
    // Started after OnShowMain, which stops the part routines when the party is finished.
    StartPartRoutine(LabelCountDown(Ref<PumpkinPartyPopup>(this)));
    // The pending help or page turn waits for the completion of this show.
    Show();
}

void PumpkinPartyPopup::Add10Candy() {
    BreakObjectsPartyManager* manager = Manager();
    if (!manager) return;
    manager->UpdateProgress(10);
    // Redraws at once, so the bar, marks and button follow the added candy.
    OnShowMain(false);
}

}  // namespace cv
