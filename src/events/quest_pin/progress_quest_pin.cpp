/*
 * Draws the quest bar and, at each activation, plays what changed since the last showing. Activate
 * hosts the SetUp routine, which draws the earlier tier and pins and then runs Anim. Anim chooses
 * between Completion, for a finished tier, and Progress, for pins added within a tier; both start
 * from a callback after the pin fly-in and move the bar through FillTo. Home is put in its quest
 * state before the fly-in, and every way out of that callback has to hand it back.
 */
#include "events/quest_pin/progress_quest_pin.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/util/utility_manager.h"
#include "core/widgets/countdown_labels.h"
#include "core/widgets/reward_icons.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/quest_pin/screw_quest_manager.h"
#include "events/quest_pin/screw_quest_panel.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "rewards/reward_effect_manager.h"
#include "services/root/master_control.h"

namespace cv {

namespace {
constexpr LogTag kLog{"ScrewQuest"};

void SetHomeState(HomeState state) {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(state);
}

// Clamped to 0..1: 30 pins of 40 give 0.75, 50 of 40 give 1. A target of 0 or less counts as full,
// which also avoids the division.
float Fraction(int pins, int target) {
    return target > 0 ? std::clamp(static_cast<float>(pins) / static_cast<float>(target), 0.f, 1.f) : 1.f;
}
}  // namespace

const DataQuestPinSO* ProgressQuestPin::Ladder() const {
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    return manager ? &manager->dataQuestPinSO : nullptr;
}

void ProgressQuestPin::OnCreated() {
    Node& node = GetNode();
    if (Node* fill = node.FindById("fill")) bar = fill->Get<Image>();
    if (Node* rate = node.FindById("rate")) rateTxt = rate->Get<Text>();
    if (Node* gift = node.FindById("gift")) {
        iconGift = &gift->Add<IconGift>();
        iconGift->icon = Ref<Image>(&gift->Find<Image>("gift-icon"));
        if (Node* amount = gift->FindById("gift-amount")) iconGift->quantity = Ref<Text>(amount->Get<Text>());
        // A reward's sprite comes at its own size; on the bar it must keep to the plaque.
        iconGift->isCustomSize = true;
        iconGift->sizeX = static_cast<int>(iconGift->icon->GetNode().size.x);
    }
    if (Node* box = node.FindById("chest")) chest = box->Get<Image>();
    startPosEf = node.FindById("start-ef");
    endPosEf = node.FindById("end-ef");
    if (Node* clock = node.FindById("clock")) {
        clockUI = &clock->Add<ClockUI>();
        clockUI->timeRemain = Ref<Text>(&clock->Find<Text>("clock-text"));
    }
    if (Node* sparkle = node.FindById("sparkle")) particle = sparkle->Get<ParticleEmitter>();
    if (Button* button = node.Get<Button>()) button->OnClick(this, &ProgressQuestPin::OnClick);
    // Only the home copy is a feature button with an unlock level.
    if (isHomeBtn) FeatureBtn::OnCreated();
    if (Node* cheat = node.FindById("cheat")) {
        // The cheat only exists in the test build.
        MasterControl* control = MasterControl::Instance();
        bool testBuild = control && control->ControlState() == MasterControlState::Unlock;
        cheat->SetActive(testBuild);
        if (testBuild)
            if (Button* button = cheat->Get<Button>()) button->OnClick(this, &ProgressQuestPin::CheatIncPinAndUpdate);
    }
}

void ProgressQuestPin::OnActivated() {
    Activate();
}

// Runs at each activation and again from the cheat. An ended quest hides the bar but does not
// return; only a missing manager or a quest that has not started stops here, so the routine can
// still run for a hidden bar.
void ProgressQuestPin::Activate() {
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    if (!manager) return;
    if (manager->IsEndEvent()) {
        kLog.Error("End event");
        manager->ResetEvent();
        GetNode().SetActive(false);
    }
    if (!manager->IsStart()) {
        GetNode().SetActive(false);
        return;
    }
    // Hosted outside the bar: an ended quest's bar is hidden, and its last update must still play and pay.
    if (UtilityManager* host = UtilityManager::Instance()) host->Host(SetUp(Ref<ProgressQuestPin>(this)));
}

void ProgressQuestPin::LoadRemote() {
    if (ScrewQuestManager* manager = ScrewQuestManager::Instance()) levelUnlock = manager->GetLevelUnlock();
}

void ProgressQuestPin::DisplayLevelUnlock() {
    if (levelUnlockTxt) levelUnlockTxt->Set("Unlock at Level " + std::to_string(levelUnlock));
}

void ProgressQuestPin::OnClick() {
    PlaySfx(SoundSfx::Click);
    Vibrator::Vibrate(VibrationStrength::Light);
    if (IsLock("Revez Ovede")) return;
    if (SCrewQuestPanel* panel = SCrewQuestPanel::Instance()) panel->ShowPublic();
}

// Draws the state last shown, so that Anim has a starting point to move from, then awaits Anim.
// The bar may be gone after a wait, hence the test of self.
Routine ProgressQuestPin::SetUp(Ref<ProgressQuestPin> self) {
    co_await NextFrame();
    if (!self) co_return;
    self->UpdateVisual(true);
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    if (manager && self->clockUI)
        if (std::optional<LocalTime> end = manager->GetTimeEnd()) self->clockUI->SetUp(*end);
    co_await Anim(self);
}

// Tiers count from 0: with five tiers this holds at level 4, and also at 5, when all are done.
bool ProgressQuestPin::IsLastGift() const {
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    const DataQuestPinSO* ladder = Ladder();
    return manager && ladder && manager->GetLevelCur() >= ladder->Count() - 1;
}

// Goes by the level last shown: with five tiers it holds at 5, when the finished ladder has
// already been on the bar.
bool ProgressQuestPin::IsLastGiftWithIdPre() const {
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    const DataQuestPinSO* ladder = Ladder();
    return manager && ladder && manager->GetLevelPre() >= ladder->Count();
}

bool ProgressQuestPin::IsOutOfGift() const {
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    const DataQuestPinSO* ladder = Ladder();
    return manager && ladder && manager->GetLevelCur() >= ladder->Count();
}

float ProgressQuestPin::Fill() const {
    return bar ? bar->fillAmount : 0.f;
}

// The numbers come from the level and pins last shown. With updateFill false the fill is left
// alone, for the calls made after FillTo has already brought it to its place.
void ProgressQuestPin::UpdateVisual(bool updateFill) {
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    const DataQuestPinSO* ladder = Ladder();
    if (!manager || !ladder || ladder->Count() == 0) return;
    bool last = IsLastGift();
    if (chest) chest->GetNode().SetActive(last);
    if (iconGift) iconGift->GetNode().SetActive(!last);
    const DataQuestPin* tier = nullptr;
    int numerator = 0;
    int denominator = 0;
    if (IsLastGiftWithIdPre()) {
        // The ladder is not empty here, so the last tier exists; it is shown as full, 40/40 for a
        // target of 40.
        tier = ladder->Tier(ladder->Count() - 1);
        numerator = denominator = tier->targetPin;
    } else {
        tier = ladder->Tier(manager->GetLevelPre());
        if (!tier) return;
        numerator = manager->GetAmountPinPre();
        denominator = tier->targetPin;
    }
    if (iconGift && !tier->reward.reward.empty()) iconGift->SetUP(tier->reward.reward.front());
    if (updateFill && bar) bar->fillAmount = Fraction(numerator, denominator);
    if (rateTxt) rateTxt->Set(fmt::format("{}/{}", numerator, denominator));
}

// Compares the level last shown with the current one and starts one of two animations, or none.
// The callbacks hold the bar as a Ref and the numbers by value, because the fly-in may end after
// this routine has finished.
Routine ProgressQuestPin::Anim(Ref<ProgressQuestPin> self) {
    co_await NextFrame();
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    if (!self || !manager) co_return;
    const DataQuestPinSO& ladder = manager->dataQuestPinSO;
    int idCur = manager->GetLevelCur();
    int pre = manager->GetLevelPre();
    int pins = manager->GetAmountPinCur();
    // A tier finished and never paid (in a first stage, by the unscrew, or by a bar that went before its
    // window) is paid now, whatever the latest update was.
    bool unpaid = ladder.Tier(idCur - 1) && !manager->CheckGiftHadRecived(idCur - 1);
    // At level 0, Tier(-1) is null and nothing counts as unpaid; at level 2 it is tier 1 that is
    // checked. A ladder already shown as finished stops here unless that tier is still owed.
    if (self->IsLastGiftWithIdPre() && !unpaid) co_return;
    RewardEffectManager* effects = RewardEffectManager::Instance();
    if (pre < idCur || unpaid) {
        SetHomeState(HomeState::ScrewQuest);
        auto done = [self, idCur, pins] {
            // A bar gone before the pins landed leaves its tier unpaid for the next showing; Home must
            // not stay held meanwhile.
            if (ProgressQuestPin* bar = self.TryGet())
                bar->Completion(idCur, pins);
            else
                SetHomeState(HomeState::Home);
        };
        if (effects)
            effects->ShowEffect(RewardType::RopeQuest, self->startPosEf, done, 10, self->endPosEf);
        else
            done();
    } else if (const DataQuestPin* tier = ladder.Tier(pre); tier && manager->amountPinJustRecived != 0) {
        SetHomeState(HomeState::ScrewQuest);
        // The level has not changed, so the bar moves within its tier: 10 pins of 40 fill it to
        // 0.25.
        float to = Fraction(pins, tier->targetPin);
        auto done = [self, to] {
            if (ProgressQuestPin* bar = self.TryGet())
                bar->Progress(to);
            else
                SetHomeState(HomeState::Home);
        };
        if (effects)
            effects->ShowEffect(RewardType::RopeQuest, self->startPosEf, done, 10, self->endPosEf);
        else
            done();
    }
    // Called whether or not something played, and without waiting for the fly-in to end, which is
    // why the level and pins were read at the top.
    manager->ReFresh();
}

// Sets the start value at once and tweens to the end. Without a bar image done runs straight away,
// so whatever is chained to the fill still happens.
void ProgressQuestPin::FillTo(float from, float to, float seconds, std::function<void()> done) {
    if (!bar) {
        if (done) done();
        return;
    }
    Image* fill = bar;
    fill->fillAmount = from;
    TweenNumber(this, from, to, seconds, [fill](double value) {
        fill->fillAmount = static_cast<float>(value);
    }).OnComplete(std::move(done));
}

// Fills to the top, then restarts from 0 for the next tier: with 5 pins towards a tier of 20 the
// second run goes from 0 to 0.25.
void ProgressQuestPin::Completion(int idCur, int pins) {
    Vibrator::Vibrate(25);
    Ref<ProgressQuestPin> self(this);
    FillTo(Fill(), 1.f, 0.25f, [self, idCur, pins] {
        ProgressQuestPin* bar = self.TryGet();
        if (!bar) return;
        if (bar->IsOutOfGift()) {
            bar->UpdateVisual(false);
            return;
        }
        const DataQuestPinSO* ladder = bar->Ladder();
        const DataQuestPin* next = ladder ? ladder->Tier(idCur) : nullptr;
        float to = next ? Fraction(pins, next->targetPin) : 0.f;
        bar->FillTo(0.f, to, 0.25f, [self] {
            if (ProgressQuestPin* again = self.TryGet()) again->UpdateVisual(false);
        });
    });
    // Payment is asked for outside the fill's callback, so it neither waits for the fill nor
    // depends on the bar still being there when the fill ends.
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    bool window = manager && manager->PayCompletedTiers(idCur, Action([] { SetHomeState(HomeState::Home); }));
    // Without a window nothing else hands Home back.
    if (!window) SetHomeState(HomeState::Home);
}

void ProgressQuestPin::Progress(float to) {
    Ref<ProgressQuestPin> self(this);
    FillTo(Fill(), to, 0.5f, [self] {
        if (ProgressQuestPin* bar = self.TryGet()) bar->UpdateVisual(false);
    });
    // Handed back while the fill still runs: nothing is paid on this path, so there is no window
    // to wait for.
    SetHomeState(HomeState::Home);
    Vibrator::Vibrate(25);
}

void ProgressQuestPin::HighlightSparkle() {
    if (particle) particle->Play();
}

void ProgressQuestPin::CheatIncPinAndUpdate() {
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    if (!manager) return;
    manager->UpdatePin(50);
    // Adding pins does not activate the bar again, so the showing is started by hand.
    Activate();
}

}  // namespace cv
