/*
 * Walks the player through a newly unlocked booster and hands over one of it. ShowTutorial fills
 * the window from the booster type, pauses the game and opens it; ClaimStep then flies the item
 * into the booster's HUD button, adds it to the inventory and calls NextStep. NextStep either
 * closes the popup or leaves a last step on screen that closes itself. canClose is false from the
 * claim until the flight lands, and the endings meet in OnClickClose, which sets the game playing
 * again.
 */
#include "gameplay/boosters/tutorial_booster_popup_ver1.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/util/reward_kinds.h"
#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "gameplay/boosters/booster.h"
#include "gameplay/boosters/booster_manager.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_rig.h"
#include "gameplay/hud/level_support.h"
#include "gameplay/hud/more_time_tut.h"
#include "platform/preferences.h"
#include "rewards/currency_manager.h"
#include "services/native/audio_ad_manager.h"

namespace cv {

namespace {

// How long the last step of Replay or MoreTime stays up if the player does nothing.
constexpr float kSelfCloseSeconds = 3;

// Null for the remaining types, in which case ShowTutorial leaves the title text as it is.
const char* TitleOf(BoosterType type) {
    switch (type) {
        case BoosterType::MoreTime:
            return "MORETIME";
        case BoosterType::Unscrew:
            return "UNSCREW";
        case BoosterType::Undo:
            return "UNDO";
        case BoosterType::Replay:
            return "REPLAY";
        default:
            return nullptr;
    }
}

}  // namespace

void TutorialBoosterPopupVer1::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    txtTitle = &Find<Text>("title");
    txtDescription = &Find<Text>("description");
    iconBooster = &Find<Image>("icon");
    panel_ = &node.Require("panel");
    item = &node.Require("item");
    itemAura = &Find<CanvasGroup>("aura");
    itemImage_ = &Find<Image>("item-icon");
    // Layout ids count from 1, so icons[0] comes from "icon-1". A slot whose node or image is
    // absent stays null, and ShowTutorial tests for that.
    for (size_t i = 0; i < icons.size(); ++i)
        if (Node* icon = node.FindById("icon-" + std::to_string(i + 1)))
            if (Image* image = icon->Get<Image>()) icons[i] = image->sprite;
    animTut = AttachLevelRig(node.Require("anim"), "booster_tutorial");
    claimBoosterBtn = &Find<Button>("claim");
    replayStep = &Find<Button>("replay-step");
    claimBoosterBtn->OnClick(this, &TutorialBoosterPopupVer1::ClaimStep);
    replayStep->OnClick(this, &TutorialBoosterPopupVer1::OnClickClose);
    // The close button is optional and goes through ClosePopup, so it respects canClose; the
    // replay step calls OnClickClose directly.
    if (Button* close = node.FindById("close-v1") ? node.FindById("close-v1")->Get<Button>() : nullptr)
        close->OnClick(this, &TutorialBoosterPopupVer1::ClosePopup);
    // The step's layout hangs under "time-step", and it is this parent that Show and NextStep
    // switch off and on.
    Node& timeStep = node.Require("time-step");
    addTimeStep = &Layouts::Instantiate("hud/more_time_tut", timeStep).Add<MoreTimeTut>();
}

void TutorialBoosterPopupVer1::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowTutorialBooster, this,
                                  &TutorialBoosterPopupVer1::ShowTutorial);
    MessageSystem::StartListening(MessageKey::Booster::ReplayTut, this, &TutorialBoosterPopupVer1::OnReplayTut);
    MessageSystem::StartListening(MessageKey::Booster::AddTimeTut, this, &TutorialBoosterPopupVer1::OnAddTimeTut);
}

void TutorialBoosterPopupVer1::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowTutorialBooster, this, &TutorialBoosterPopupVer1::ShowTutorial);
    MessageSystem::StopListening(MessageKey::Booster::ReplayTut, this, &TutorialBoosterPopupVer1::OnReplayTut);
    MessageSystem::StopListening(MessageKey::Booster::AddTimeTut, this, &TutorialBoosterPopupVer1::OnAddTimeTut);
}

void TutorialBoosterPopupVer1::OnDestroyed() {
    // The flight's completion callback captures this, so the tweens must not outlive the popup.
    KillTweens(*item);
    KillTweens(*itemAura);
    Popup::OnDestroyed();
}

// The type and the button are stored before Show because the claim, which may start at the end of
// this same call, reads both.
void TutorialBoosterPopupVer1::ShowTutorial(BoosterType type) {
    GameManager::SetState(GameState::Pause);
    canClose = true;
    boosterType = type;
    booster = Ref<Booster>(BoosterManager::ButtonOf(type));
    item->SetActive(false);
    // Slots start at the type with value 1: value 3 reads icons[2], while value 0 gives -1 and
    // fails the range test.
    int index = static_cast<int>(type) - 1;
    if (index >= 0 && index < static_cast<int>(icons.size()) && icons[index]) {
        itemImage_->sprite = icons[index];
        iconBooster->sprite = icons[index];
    }
    if (const char* title = TitleOf(type)) txtTitle->Set(title);
    CurrencyManager* currencies = CurrencyManager::Instance();
    auto small = [currencies](BrennicRewardType kind) {
        return currencies ? currencies->GetSmallSprite(kind) : nullptr;
    };
    std::string_view clip;
    if (type == BoosterType::Unscrew) {
        txtDescription->Set("Use this to <color=#FFD633>remove a screw</color>");
        clip = "Unscrew";
        // Only the picture in the panel takes the small sprite; the flying item keeps the one from
        // icons.
        if (const SpriteFrame* sprite = small(BrennicRewardType::Unscrew)) iconBooster->sprite = sprite;
    } else if (type == BoosterType::Undo) {
        txtDescription->Set("Use this to <color=#FFD633>undo last move</color>");
        clip = "Undo";
        if (const SpriteFrame* sprite = small(BrennicRewardType::Undo)) iconBooster->sprite = sprite;
    }
    if (animTut && animTut->HasData()) {
        // A type without a clip clears the tracks, or the loop of an earlier booster would go on
        // playing.
        if (clip.empty())
            animTut->ClearTracks();
        else
            animTut->SetAnimation(0, clip, true);
    }
    // The unlock is recorded on opening, so it does not depend on the claim being finished.
    std::string_view flag = GameplayController::UnlockPreference(type);
    if (!flag.empty()) Device::Prefs().SetInt(flag, 1);
    Show();
    // Must follow Show, which switches the panel on; ClaimStep switches it off again.
    if (type == BoosterType::MoreTime || type == BoosterType::Replay) ClaimStep();
}

void TutorialBoosterPopupVer1::Show() {
    PlayLevelSfx(SoundSfx::OpenPopup);
    panel_->SetActive(true);
    replayStep->GetNode().SetActive(false);
    addTimeStep->GetNode().Parent()->SetActive(false);
    PlayShowAnimation([this] { Popup::Show(); });
}

void TutorialBoosterPopupVer1::ClaimStep() {
    // Also stops a second press from starting another flight and granting another booster.
    if (!canClose) return;
    canClose = false;
    PlayLevelSfx(SoundSfx::OpenGift);
    panel_->SetActive(false);
    if (Booster* button = booster.TryGet()) button->SetIndicator();
    item->SetActive(true);
    // Put back to the start each time, since an earlier flight leaves the item at its target with
    // its aura faded.
    item->position = {0, -80};
    item->scale = {0, 0};
    itemAura->alpha = 1;
    DoScale(*item, 1.f, 0.7f).SetEase(Ease::OutBack);
    // The grow takes 0.7 s, so the item rests for 0.3 s before it leaves.
    DelayedCall(this, 1.f, [this] {
        DoFade(*itemAura, 0, 0.3f);
        float scale = boosterType == BoosterType::Undo ? 0.54f : 0.42f;
        Vec2 target = item->position;
        // The button's place is read when the flight starts. If the button is gone, the target
        // stays the item's own position and it shrinks on the spot.
        if (Booster* button = booster.TryGet()) {
            Node& icon = button->GetBoosterPos();
            // The gap between two world points is added to the item's position: an item at (0,
            // -80) with world position (500, 300) and an icon centre at (900, 100) gives (400,
            // -280).
            target = item->position + (icon.WorldMatrix().Apply(icon.LocalRect().Center()) - item->WorldPosition());
        }
        DoScale(*item, scale, 1.f).SetEase(Ease::InOutQuad);
        // Move and scale both last 1 s, and only the move carries the completion. The booster is
        // granted here even when the button no longer exists.
        DoMove(*item, target, 1.f).SetEase(Ease::InOutQuint).OnComplete([this] {
            DataPlayer::GetModule<PlayerInventoryData>().AddBooster(boosterType, 1);
            if (Booster* button = booster.TryGet()) button->SetFixedIconAfterTut();
            NextStep();
        });
    });
}

void TutorialBoosterPopupVer1::NextStep() {
    canClose = true;
    if (boosterType == BoosterType::Replay) {
        replayStep->GetNode().SetActive(true);
    } else if (boosterType == BoosterType::MoreTime) {
        addTimeStep->GetNode().Parent()->SetActive(true);
    } else {
        OnClickClose();
        return;
    }
    if (Booster* button = booster.TryGet()) button->isTut = false;
    item->SetActive(false);
    // The player may end the step sooner; the timer's call then finds isShowing false and does
    // nothing.
    DelayedCall(this, kSelfCloseSeconds, [this] { OnClickClose(); });
}

void TutorialBoosterPopupVer1::OnReplayTut() {
    // The event can arrive while another booster is being taught, so the type is checked.
    if (boosterType == BoosterType::Replay) OnClickClose();
}

void TutorialBoosterPopupVer1::OnAddTimeTut() {
    if (boosterType != BoosterType::MoreTime) return;
    // The routine's callback holds a Ref rather than this, so it does nothing if the popup has
    // gone by then.
    Ref<TutorialBoosterPopupVer1> self(this);
    HostRoutine(*this, MoreTimeTut::DelayHideTut(Ref<MoreTimeTut>(addTimeStep), Action([self] {
                                                     if (auto* popup = self.TryGet()) popup->OnClickClose();
                                                 })));
}

void TutorialBoosterPopupVer1::ClosePopup() {
    if (canClose) OnClickClose();
}

void TutorialBoosterPopupVer1::OnClickClose() {
    // Several routes lead here, such as the timer, the step's event and a button; only the first
    // one while the popup shows does the work.
    if (!isShowing) return;
    if (GameplayController* controller = GameplayController::instance()) controller->IsTutBooster = false;
    if (Booster* button = booster.TryGet()) button->HideIndicator();
    GameManager::SetState(GameState::Playing);
    PlayLevelSfx(SoundSfx::Click);
    Hide();
    if (AudioAdManager* audio = AudioAdManager::Instance()) audio->ShowIconAd();
}

void TutorialBoosterPopupVer1::Hide() {
    // Cleared before the hide animation starts, so a further close during it is ignored.
    isShowing = false;
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
