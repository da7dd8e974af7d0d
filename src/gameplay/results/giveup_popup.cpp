/*
 * Turns one bus message into the retry or quit form of a confirmation window and carries out the
 * choice. ShowPopUp stores the form in isRetry, and the confirm handler reads it later to pick the
 * restart or the way home. Both buttons share isGivenUp, so whichever is taken first shuts out the
 * other until the next ShowPopUp. The order in the confirm handler matters: the life goes first,
 * and only then is it asked whether the player can still play.
 */
#include "gameplay/results/giveup_popup.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/gameplay_ui_handle.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_support.h"
#include "gameplay/results/result_links.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

// Both buttons hold a text with the same id, so the search starts at the button and not at the
// window.
Text& LabelOf(Node& button) {
    return button.Find<Text>("label");
}

void AskForMoreLivesToRetry() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMoveLives, true);
}

}  // namespace

void GiveupPopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    Node& giveup = node.Require("giveup");
    Node& cancel = node.Require("cancel");
    btnGiveup = giveup.Get<Button>();
    btnCancel = cancel.Get<Button>();
    btnGiveup->OnClick(this, &GiveupPopup::OnClickGiveUp);
    btnCancel->OnClick(this, &GiveupPopup::OnClickClose);
    quitImg = giveup.Get<Image>();
    // Kept before the first show, because ShowPopUp overwrites the button's sprite and needs this
    // one to bring back the retry look.
    ownSprite_ = quitImg->sprite;
    // The red sprite is optional: without the node or its image redBtn stays null, and the quit
    // form keeps the button's own sprite.
    if (Node* red = node.FindById("red-button"))
        if (Image* image = red->Get<Image>()) redBtn = image->sprite;
    titleText = &Find<Text>("title");
    btnQuitText = &LabelOf(giveup);
    btnCloseText = &LabelOf(cancel);
    lostItems = LostItemsView::Find(node);
}

void GiveupPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowGiveUp, this, &GiveupPopup::ShowPopUp);
}

void GiveupPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowGiveUp, this, &GiveupPopup::ShowPopUp);
}

void GiveupPopup::ShowPopUp(bool retry) {
    isRetry = retry;
    isGivenUp = false;
    Show();
    titleText->Set(retry ? "Retry Level?" : "Quit Level?");
    btnQuitText->Set(retry ? "Retry" : "Quit");
    btnCloseText->Set(retry ? "Continue" : "Cancel");
    quitImg->sprite = retry || !redBtn ? ownSprite_ : redBtn;
    ShowLostInfo();
}

void GiveupPopup::Show() {
    PlayLevelSfx(SoundSfx::OpenPopup);
    // The base Show runs from the animation's callback, so code placed after this call must not
    // rely on it having run.
    PlayShowAnimation([this] { Popup::Show(); });
}

void GiveupPopup::ShowLostInfo() {
    lostItems.Show();
}

// Cancelling sets the level playing again; it takes no life and leaves the win streak alone.
void GiveupPopup::OnClickClose() {
    if (isGivenUp) return;
    isGivenUp = true;
    Popup::OnClickClose();
    if (GameManager* game = GameManager::Instance()) game->gameState = GameState::Playing;
    Hide();
}

void GiveupPopup::Hide() {
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    PlayHideAnimation([this] { Popup::Hide(); });
}

void GiveupPopup::OnClickGiveUp() {
    // Once per window: the window stays a while as it goes (and while Treasure Hunt plays its change),
    // and a second tap must not take a second life.
    if (isGivenUp) return;
    isGivenUp = true;
    PlayLevelSfx(SoundSfx::Click);
    btnGiveup->interactable = false;
    btnCancel->interactable = false;
    if (MasterControl* services = MasterControl::Instance()) services->ShowInterstitialAd();
    ResultLinks::Current().SetLoseStreak();
    // Unlimited lives skip the whole block, so neither the count nor the drop animation is
    // touched.
    if (!DataPlayer::GetModule<PlayerLiveOfferData>().GetIsUsing()) {
        DataPlayer::GetModule<PlayerLiveData>().ReduceLive();
        MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, false);
        MessageSystem::TriggerEvent(MessageKey::UI::PlayDropLifeAnimation);
    }
    // Read before the handlers run, since a retry reloads the level and the end must be logged for
    // the level that was left.
    int level = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
    std::string_view reason = isRetry ? "retry" : "quit_home";
    if (isRetry)
        HandleRetryAction();
    else
        HandleQuitAction();
    LogLevelEnd(level, false, reason);
}

void GiveupPopup::HandleRetryAction() {
    // The count is already reduced here: a player who confirmed with 1 life now has 0 and, without
    // unlimited lives, is sent to the more-lives window; one who had 2 restarts.
    bool canPlay = DataPlayer::GetModule<PlayerLiveData>().GetLiveCurrent() > 0 ||
                   DataPlayer::GetModule<PlayerLiveOfferData>().GetIsUsing();
    if (!canPlay) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MoreLivesPopup,
                                    Action(AskForMoreLivesToRetry));
        Hide();
        return;
    }
    // LeaveLevel may hand the callback to Treasure Hunt's update, which can run it later, so the
    // window is held by a Ref and looked up again.
    Ref<GiveupPopup> self(this);
    // The life is spent: the restart happens even if the window is gone by the time it runs.
    ResultLinks::Current().LeaveLevel(false, [self] {
        if (GiveupPopup* popup = self.TryGet()) popup->Hide();
        RestartLevel();
    });
}

void GiveupPopup::RestartLevel() {
    const LevelLinks& links = LevelLinks::Current();
    links.LoadLevel(links.LevelIndex());
    MessageSystem::TriggerEvent(MessageKey::Booster::UseReplay);
    LogRetry();
}

void GiveupPopup::HandleQuitAction() {
    // Sent before leaving, because LeaveLevel goes home at once when no Treasure Hunt runs.
    MessageSystem::TriggerEvent(MessageKey::Booster::UseReplay);
    ResultLinks::Current().LeaveLevel(false, Action(GameplayUIHandle::BackHome));
}

void GiveupPopup::LogRetry() {
    // After the reload, which clears the second-stage flag: a retry is logged with stage 1.
    const LevelLinks& links = LevelLinks::Current();
    int level = links.LevelIndex();
    if (IsLoggedLevel(level)) LogLevelEvent(LevelEventName("Normal_Level_Retry_", level, links.IsSubLevel() ? 2 : 1));
}

}  // namespace cv
