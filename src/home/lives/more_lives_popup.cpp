/*
 * Sells lives for tickets or for a video and then decides where the player goes. Both rewards
 * change the save data first, tell the lives displays, and then either hide the window, when the
 * game is at play or at home, or call Leave, which asks for the gameplay scene. The retry flag set
 * on opening makes Hide reload the level as well, so closing without buying has to clear it before
 * Hide runs.
 */
#include "home/lives/more_lives_popup.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/game_constant.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/scene/scene_name.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_support.h"
#include "gameplay/results/result_links.h"
#include "home/lives/lives_clock.h"
#include "rewards/currency_kinds.h"
#include "rewards/currency_manager.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

void SayNotEnoughTickets() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("Not Enough Ticket"));
}

void ReloadLevel() {
    const LevelLinks& links = LevelLinks::Current();
    links.LoadLevel(links.LevelIndex());
}

// Also false when there is no GameManager, in which case a reward goes on to Leave.
bool AtPlayOrHome() {
    GameManager* game = GameManager::Instance();
    return game && (game->gameState == GameState::Playing || game->gameState == GameState::Home);
}

}  // namespace

void MoreLivesPopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    txtTimeCountDown = &Find<Text>("next-life");
    txtLives = &Find<Text>("lives");
    btnTicket = &Find<Button>("ticket");
    btnAds = &Find<Button>("ads");
    btnTicket->silent = true;
    btnAds->silent = true;
    btnTicket->OnClick(this, &MoreLivesPopup::OnClickTicket);
    btnAds->OnClick(this, &MoreLivesPopup::OnClickAds);
    playerLiveData = &DataPlayer::GetModule<PlayerLiveData>();
    heartIcon = &Find<Image>("heart");
    // The layout's own heart is kept, because ShowRetry overwrites the icon's sprite and has to
    // put it back once there are lives again.
    heartSprite_ = heartIcon->sprite;
    if (Node* text = node.FindById("price")) priceText = text->Get<Text>();
    btnGroup = &node.Require("buy-buttons");
    fullGroup = &node.Require("full");
    // This node only lends its sprite; without it the heart looks the same at 0 lives.
    if (Node* empty = node.FindById("no-heart"))
        if (Image* image = empty->Get<Image>()) noheartSprite = image->sprite;
}

void MoreLivesPopup::OnActivated() {
    // The key has two handlers, one without an argument and one with the retry flag, and
    // OnDeactivated has to take off both.
    MessageSystem::StartListening(MessageKey::Popup::ShowMoveLives, this, &MoreLivesPopup::Show);
    MessageSystem::StartListening(MessageKey::Popup::ShowMoveLives, this, &MoreLivesPopup::ShowRetry);
    MessageSystem::StartListening(MessageKey::UI::MoreLivesUpdateTimeCountDown, this,
                                  &MoreLivesPopup::UpdateTimeCountDown);
}

void MoreLivesPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowMoveLives, this, &MoreLivesPopup::Show);
    MessageSystem::StopListening(MessageKey::Popup::ShowMoveLives, this, &MoreLivesPopup::ShowRetry);
    MessageSystem::StopListening(MessageKey::UI::MoreLivesUpdateTimeCountDown, this,
                                 &MoreLivesPopup::UpdateTimeCountDown);
}

void MoreLivesPopup::Show() {
    // A plain opening also clears a retry flag left from an earlier one.
    ShowRetry(false);
}

void MoreLivesPopup::ShowRetry(bool retry) {
    isRetry = retry;
    PlayLevelSfx(SoundSfx::OpenPopup);
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::Single, CurrencyType::Coin,
                                &GetNode());
    PlayShowAnimation([this] { Popup::Show(); });
    if (CurrencyManager* currencies = CurrencyManager::Instance())
        price = currencies->GetPrice(BrennicRewardType::Life);
    int lives = playerLiveData->GetLiveCurrent();
    txtLives->Set(std::to_string(lives));
    heartIcon->sprite = lives == 0 && noheartSprite ? noheartSprite : heartSprite_;
    if (priceText) priceText->Set(std::to_string(price));
    // At 0 lives the buy buttons show with the ticket button, from 1 life to one below the cap
    // without it, and at the cap or above fullGroup takes their place.
    bool full = lives >= GameConstant::maxLive();
    btnGroup->SetActive(!full);
    fullGroup->SetActive(full);
    btnTicket->GetNode().SetActive(lives == 0);
    // A level screen may have no lives display to send the count-down: the window reads the clock too.
    ticking_.Stop();
    ticking_ = Start(Tick(Ref<MoreLivesPopup>(this)));
}

Routine MoreLivesPopup::Tick(Ref<MoreLivesPopup> popup) {
    while (MoreLivesPopup* self = popup.TryGet()) {
        SaveTime now = Device::Now();
        // Comes before the next life's time is read, as it may move that time when the clock was
        // set back.
        self->playerLiveData->KeepInReach(now);
        SaveTime next = self->playerLiveData->GetTimeRegenNewLive();
        // With the next life 310 seconds off, ShownSeconds gives 309 and the text reads "05:09".
        // The loop does not call CatchUp: once a life is due the text stays at "00:00" until the
        // save module has a later time.
        self->UpdateTimeCountDown(LivesClock::ShownSeconds(LivesClock::SecondsUntil(next, now)));
        co_await RealSeconds(1);
    }
}

// Called by Tick and by the MoreLivesUpdateTimeCountDown message alike. The value is shown as
// given, so a caller applies ShownSeconds first, as Tick does.
void MoreLivesPopup::UpdateTimeCountDown(double timeLeft) {
    txtTimeCountDown->Set(LivesClock::MinutesSeconds(timeLeft));
}

void MoreLivesPopup::OnClickTicket() {
    if (leaving_) return;
    PlayLevelSfx(SoundSfx::Click);
    auto& inventory = DataPlayer::GetModule<PlayerInventoryData>();
    // Checked before anything is taken: with too few tickets the message opens, the inventory is
    // untouched and this window stays.
    if (!inventory.IsEnoughTicket(price)) {
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup,
                                    Action(SayNotEnoughTickets));
        return;
    }
    inventory.ReduceTicket(price);
    MessageSystem::TriggerEvent(MessageKey::Player::UpdateTicketTextNoAction);
    OnRewardLive();
    Device::LogEvent("Buy_Lives");
}

void MoreLivesPopup::OnClickAds() {
    if (leaving_) return;
    PlayLevelSfx(SoundSfx::Click);
    MasterControl* services = MasterControl::Instance();
    if (!services) return;
    Ref<MoreLivesPopup> self(this);
    services->ShowRewardedAd(*this, [self](bool paid) {
        MoreLivesPopup* popup = self.TryGet();
        // leaving_ is tested again because the state may have changed between the tap and the end
        // of the video.
        if (!paid || !popup || popup->leaving_) return;
        popup->OnReward();
        Device::LogEvent("Ads_Rewarded_Lives");
    });
}

void MoreLivesPopup::OnRewardLive() {
    // The lives are added before UpdateLiveGroup goes out, since the displays read the save module
    // when they redraw.
    playerLiveData->AddLive(false, kRefill);
    PlayLevelSfx(SoundSfx::PurchaseSuccessed);
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, false);
    if (AtPlayOrHome()) {
        // Hide still sees the retry flag here, so a purchase made in retry mode reloads the level.
        Hide();
        return;
    }
    if (GameManager* game = GameManager::Instance()) game->gameMode = GameMode::Normal;
    Leave();
}

void MoreLivesPopup::OnReward() {
    DataPlayer::GetModule<PlayerLiveOfferData>().UsingLiveOffer();
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, true);
    if (AtPlayOrHome()) {
        Hide();
        return;
    }
    Leave();
}

// Final for this window: nothing in the class clears leaving_ or enables the buttons again. A
// video that pays after this point is dropped by the check in OnClickAds.
void MoreLivesPopup::Leave() {
    leaving_ = true;
    btnTicket->interactable = false;
    btnAds->interactable = false;
    if (btnClose) btnClose->interactable = false;
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
}

void MoreLivesPopup::Hide() {
    if (isRetry) {
        // A retry with lives bought plays the level again; Treasure Hunt hears of the loss first.
        ResultLinks::Current().LeaveLevel(false, Action(ReloadLevel));
    }
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    PlayHideAnimation([this] { Popup::Hide(); });
}

void MoreLivesPopup::OnClickClose() {
    if (leaving_) return;
    Popup::OnClickClose();
    if (isRetry) {
        GameManager* game = GameManager::Instance();
        // Only a paused game is set back to playing; another state is left as it is.
        if (game && game->gameState == GameState::Pause) game->gameState = GameState::Playing;
    }
    // Cleared after the test above has used it and before Hide, which would otherwise reload the
    // level.
    isRetry = false;
    Hide();
}

}  // namespace cv
