/*
 * Shows one window in two forms and settles it once, by a new try, a continue or a close.
 * isClickReplay tells the forms apart: it decides whether a try costs a life and where a close
 * leads. isDone is cleared by ShowForm and set by whichever way out is taken first, so a video
 * that ends late changes nothing. The seconds are loaded once, in OnCreated, and C serves both the
 * label and the boost.
 */
#include "gameplay/results/level_failed_popup.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/scene/scene_name.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/hud/level_support.h"
#include "gameplay/results/more_time.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

void ShowLossResult() {
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, false);
}

void AskForMoreLives() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMoveLives);
}

}  // namespace

void LevelFailedPopup::OnCreated() {
    Popup::OnCreated();
    btnTryAgain = &Find<Button>("try-again");
    btnTryAgain->OnClick(this, &LevelFailedPopup::OnClickTryAgain);
    // The continue button is optional; without it btnContinue stays null and the window offers no
    // video.
    if (Node* node = GetNode().FindById("continue")) {
        btnContinue = node->Get<Button>();
        if (btnContinue) btnContinue->OnClick(this, &LevelFailedPopup::OnClickAds);
    }
    title = &Find<Text>("title");
    timePlus = &Find<Text>("time-plus");
    MoreTime values = MoreTime::Load();
    A = values.A;
    B = values.B;
    C = values.C;
}

void LevelFailedPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowLevelFailed, this, &LevelFailedPopup::ShowForm);
}

void LevelFailedPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowLevelFailed, this, &LevelFailedPopup::ShowForm);
}

void LevelFailedPopup::ShowForm(bool replay) {
    isClickReplay = replay;
    isDone = false;
    PlayLevelSfx(SoundSfx::OpenPopup);
    title->Set(replay ? "Replay" : "Level Failed");
    // With the default C of 120 the second line of the label reads +120s.
    timePlus->Set("Continue \n +" + std::to_string(C) + "s");
    PlayShowAnimation([this] { Popup::Show(); });
}

void LevelFailedPopup::OnClickTryAgain() {
    PlayLevelSfx(SoundSfx::Click);
    if (isDone) return;
    bool unlimited = DataPlayer::GetModule<PlayerLiveOfferData>().GetIsUsing();
    PlayerLiveData& lives = DataPlayer::GetModule<PlayerLiveData>();
    // Checked before isDone is set, so a refusal for want of lives leaves the window open to
    // another press.
    if (lives.GetLiveCurrent() <= 0 && !unlimited) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MoreLivesPopup,
                                    Action(AskForMoreLives));
        return;
    }
    isDone = true;
    // Only the replay form pays here: with 3 lives it restarts with 2, while the failed form
    // restarts with all 3.
    if (isClickReplay && !unlimited) {
        lives.ReduceLive();
        MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, false);
        MessageSystem::TriggerEvent(MessageKey::UI::PlayDropLifeAnimation);
    }
    if (MasterControl* services = MasterControl::Instance()) services->ShowInterstitialAd();
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
}

void LevelFailedPopup::OnClickAds() {
    PlayLevelSfx(SoundSfx::Click);
    MasterControl* services = MasterControl::Instance();
    if (!services || isDone) return;
    // The video outlasts this call: by the time its callback runs the window may be gone or
    // settled by another button, so both are checked again inside.
    Ref<LevelFailedPopup> self(this);
    services->ShowRewardedAd([self](bool) {
        LevelFailedPopup* popup = self.TryGet();
        if (!popup || popup->isDone) return;
        popup->isDone = true;
        // The time is added first, so play resumes with the longer clock already in place.
        if (GameplayUI* hud = GameplayUI::Instance()) hud->levelProgress->BoostTime(static_cast<float>(popup->C));
        if (GameManager* game = GameManager::Instance()) game->gameState = GameState::Playing;
        LevelLinks::Current().CheckLevelCompleted();
        popup->Hide();
    });
}

void LevelFailedPopup::OnClickClose() {
    if (isDone) return;
    isDone = true;
    Popup::OnClickClose();
    // Copied because Hide clears isClickReplay; read after Hide, it would send the replay form to
    // the loss result too.
    bool replay = isClickReplay;
    Hide();
    if (!replay) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::ResultPanel, Action(ShowLossResult));
    } else if (GameManager* game = GameManager::Instance()) {
        game->gameState = GameState::Playing;
    }
}

void LevelFailedPopup::Hide() {
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    isClickReplay = false;
    // The base Hide waits for the animation's callback, while the form flag above is cleared at
    // once.
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
