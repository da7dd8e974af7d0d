/*
 * Runs the time-out window from its opening to a continue, a loss or a leave. Show opens the first
 * tab and ShowToHome goes straight to the second; both end in ShowAnimated, which also schedules
 * an ad. Ticket and video meet in Continue, and the settling closes in OnClickClose, where
 * turnOffFirstTab, toHome and the side board links choose the path. isDone is cleared on opening
 * and set by the first settled outcome, so a later tap or reward finds nothing left to settle.
 */
#include "gameplay/results/lose_popup.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_links.h"
#include "core/game/game_manager.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/windows/placement.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/gameplay_ui_handle.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/hud/level_support.h"
#include "gameplay/results/more_time.h"
#include "gameplay/results/result_links.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

// Reads a sprite off a node that serves as its holder. A missing node or image gives null, and the
// checks at the places of use then leave the panel's sprite as it is.
const SpriteFrame* SpriteOf(Node& root, std::string_view id) {
    Node* node = root.FindById(id);
    Image* image = node ? node->Get<Image>() : nullptr;
    return image ? image->sprite : nullptr;
}

void ShowLossResult() {
    MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, false);
}

void SayNotEnoughTickets() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("Not Enough Ticket"));
}

}  // namespace

void LosePopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    if (Node* price = node.FindById("price")) priceText = price->Get<Text>();
    timePlus = &Find<Text>("time-plus");
    btnTicket = &Find<Button>("ticket");
    btnAds = &Find<Button>("ads");
    btnTicket->OnClick(this, &LosePopup::OnClickTicket);
    btnAds->OnClick(this, &LosePopup::OnClickAds);
    normalContent = &node.Require("normal-tab");
    treasureContent = &node.Require("lose-tab");
    lostItems = LostItemsView::Find(node);
    panelBG = &Find<Image>("panel");
    normalPanel = SpriteOf(node, "panel-normal");
    treasurePanel = SpriteOf(node, "panel-lose");
    panelTittle = &Find<Text>("title");
    tohomeBtn1 = &node.Require("leave");
    tohomeBtn2 = &node.Require("stay");
    // Leaving goes through the full close and settles the loss; staying only puts the window away.
    tohomeBtn1->Get<Button>()->OnClick(this, &LosePopup::OnClose);
    tohomeBtn2->Get<Button>()->OnClick(this, &LosePopup::OnClosePanelOnly);
    groupBtn = &node.Require("offer-buttons");
    closeBtn2 = &node.Require("close");
}

void LosePopup::OnActivated() {
    // Reloaded at each activation, before listening starts, so the label and the time given by a
    // continue come from the same values.
    LoadRemote();
    MessageSystem::StartListening(MessageKey::Panel::ShowLose, this, &LosePopup::Show);
    MessageSystem::StartListening(MessageKey::Panel::ShowItemLose, this, &LosePopup::ShowToHome);
}

void LosePopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Panel::ShowLose, this, &LosePopup::Show);
    MessageSystem::StopListening(MessageKey::Panel::ShowItemLose, this, &LosePopup::ShowToHome);
}

void LosePopup::LoadRemote() {
    MoreTime values = MoreTime::Load();
    A = values.A;
    B = values.B;
    C = values.C;
}

void LosePopup::Show() {
    toHome = false;
    turnOffFirstTab = false;
    isDone = false;
    timePlus->Set("Continue +" + std::to_string(C) + "s");
    panelTittle->Set("Out of time");
    tohomeBtn1->SetActive(false);
    tohomeBtn2->SetActive(false);
    groupBtn->SetActive(true);
    closeBtn2->SetActive(true);
    if (normalPanel) panelBG->sprite = normalPanel;
    // An earlier slide leaves this tab at x -740 and inactive, so both its place and its active
    // state are put back for a new time-out.
    normalContent->position.x = 0;
    normalContent->SetActive(true);
    treasureContent->SetActive(false);
    ShowAnimated();
}

void LosePopup::ShowAnimated() {
    PlayShowAnimation([this] {
        // The ad check waits 0.2 s from this callback and so runs after the base Show below has
        // been called.
        DelayedCall(this, 0.2f, [this] { CheckShowAds(); });
        Popup::Show();
    });
}

void LosePopup::CheckShowAds() {
    MasterControl* services = MasterControl::Instance();
    if (!services) return;
    std::optional<int> first;
    if (auto& ask = GameLinks::Current().firstLevelShowInter) first = ask();
    // Levels below the threshold are spared: with a threshold of 5, level 4 shows no ad and level
    // 5 does. With no link connected there is no threshold, and the ad is requested.
    if (first && LevelLinks::Current().LevelID() < *first) return;
    services->ShowInterstitialAd();
}

void LosePopup::ShowToHome() {
    toHome = true;
    isDone = false;
    tohomeBtn1->SetActive(true);
    tohomeBtn2->SetActive(true);
    // With the close button off, OnClickClose skips its slide to the second tab, which this form
    // already shows.
    closeBtn2->SetActive(false);
    groupBtn->SetActive(false);
    ShowItemLose(true);
}

// The flag is true when the window opens on this tab, and false when it is already up and slides
// over from the first one.
void LosePopup::ShowItemLose(bool animate) {
    panelTittle->Set("Lose Items");
    timePlus->Set("Continue +" + std::to_string(C) + "s");
    if (treasurePanel) panelBG->sprite = treasurePanel;
    lostItems.Show();
    normalContent->position.x = 0;
    if (animate) {
        treasureContent->position.x = 0;
        normalContent->SetActive(false);
        treasureContent->SetActive(true);
        ShowAnimated();
        return;
    }
    // The first tab moves out from 0 to 0.25 s, and the second comes in from x 700 between 0.15
    // and 0.4 s, so the two moves overlap for 0.1 s.
    treasureContent->position.x = 700;
    normalContent->SetActive(true);
    treasureContent->SetActive(true);
    // Off the panel, and then away, so no edge of it shows beside the list.
    Node* first = normalContent;
    DoMoveX(*first, -740, 0.25f).SetEase(Ease::InOutSine).OnComplete([first] { first->SetActive(false); });
    DoMoveX(*treasureContent, 0, 0.25f).SetDelay(0.15f).SetEase(Ease::InOutSine);
}

void LosePopup::OnClickTicket() {
    PlayLevelSfx(SoundSfx::Click);
    if (isDone) return;
    auto& inventory = DataPlayer::GetModule<PlayerInventoryData>();
    if (!inventory.IsEnoughTicket(1)) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup,
                                    Action(SayNotEnoughTickets));
        return;
    }
    // Spent only after the isDone check above. Continue makes the same check, but by then the
    // ticket would be gone.
    inventory.ReduceTicket(1);
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateTicketTextNoAction);
    Continue(B);
}

void LosePopup::OnClickAds() {
    PlayLevelSfx(SoundSfx::Click);
    MasterControl* services = MasterControl::Instance();
    if (!services || isDone) return;
    // The window may be gone when the video ends, and then nothing is logged or given. isDone is
    // not set yet, so a ticket can still settle the time-out while the video is pending.
    Ref<LosePopup> self(this);
    services->ShowRewardedAd([self](bool) {
        LosePopup* popup = self.TryGet();
        if (!popup) return;
        LogLevelEvent("Ads_Rewarded_Normal_Continue");
        popup->OnReward();
    });
}

void LosePopup::OnReward() {
    Continue(C);
}

void LosePopup::Continue(int seconds) {
    // One continue per time-out: a late video reward after a ticket continue gives nothing more.
    if (isDone) return;
    isDone = true;
    if (auto& sideBoard = ResultLinks::Current().sideBoardContinue) {
        // No screw level stands behind a side board: no clock to extend, no stage to check.
        sideBoard();
        Hide();
        return;
    }
    // A ticket passes B and a video passes C, so the defaults add 60 s and 120 s.
    if (GameplayUI* hud = GameplayUI::Instance()) hud->levelProgress->BoostTime(static_cast<float>(seconds));
    if (GameManager* game = GameManager::Instance()) game->gameState = GameState::Playing;
    LevelLinks::Current().CheckLevelCompleted();
    Hide();
}

void LosePopup::OnClickClose() {
    // A side board's loss costs nothing, so it has no list of lost items to slide to.
    bool sideBoard = static_cast<bool>(ResultLinks::Current().sideBoardLeave);
    // On a time-out the first close only slides to the lost items and leaves isDone false, so a
    // continue is still accepted. The second close finds turnOffFirstTab set and goes on to settle
    // the loss.
    if (closeBtn2->ActiveSelf() && !turnOffFirstTab && !sideBoard) {
        turnOffFirstTab = true;
        ShowItemLose(false);
        return;
    }
    if (isDone) return;
    isDone = true;
    Popup::OnClickClose();
    // Tested before the other two outcomes, so a side board's loss reaches neither the life nor
    // the result below.
    if (sideBoard) {
        ResultLinks::Current().sideBoardLeave();
    } else if (toHome) {
        ResultLinks::Current().LeaveLevel(false, Action(GameplayUIHandle::BackHome));
        ResultLinks::Current().SetLoseStreak();
    } else {
        // Under unlimited lives nothing is taken, but the result of the loss still opens.
        if (!DataPlayer::GetModule<PlayerLiveOfferData>().GetIsUsing()) {
            DataPlayer::GetModule<PlayerLiveData>().ReduceLive();
            MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, false);
            MessageSystem::TriggerEvent(MessageKey::UI::PlayDropLifeAnimation);
        }
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::ResultPanel, Action(ShowLossResult));
    }
    Hide();
}

// Bypasses OnClickClose, so isDone, the lives and the win streak stay as they are.
void LosePopup::OnClosePanelOnly() {
    PlayLevelSfx(SoundSfx::Click);
    // Staying in the level plays on: the settings that opened the form paused it, and a level left
    // paused would keep its board but never run its clock again.
    if (GameManager* game = GameManager::Instance(); game && game->gameState == GameState::Pause)
        game->gameState = GameState::Playing;
    PlayHideAnimation([this] { Popup::Hide(); });
}

void LosePopup::Hide() {
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
