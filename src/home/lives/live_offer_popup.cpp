/*
 * Stands between the ShowLiveOffer message and the save module that knows the cool-down. Show
 * opens the window and SetupView shows either the buttons or the count-down, as that module
 * answers. A paid video ends in OnReward, which records the use and closes the window, while the
 * CoolDown routine rewrites the time each second and brings the buttons back at zero.
 */
#include "home/lives/live_offer_popup.h"

#include <cstdlib>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_live_offer_data.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "home/lives/lives_clock.h"
#include "rewards/currency_kinds.h"
#include "services/root/master_control.h"

namespace cv {

void LiveOfferPopup::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    // The price label may be absent, and a text that does not begin with a number leaves the price
    // at 0.
    if (Node* text = node.FindById("price")) priceText = text->Get<Text>();
    // The shown price is the layout's: the window only shows it.
    if (priceText && price == 0) price = std::atoi(priceText->Plain().c_str());
    txtTimeCountDown = &Find<Text>("cool-down-time");
    buttonGroup = &node.Require("offer-buttons");
    timeCountDownGroup = &node.Require("cool-down");
    btnTicket = &Find<Button>("later");
    btnAds = &Find<Button>("ads");
    btnTicket->silent = true;
    btnTicket->OnClick(this, &LiveOfferPopup::OnClickTicket);
    btnAds->silent = true;
    btnAds->OnClick(this, &LiveOfferPopup::OnClickAds);
    playerLiveOfferData = &DataPlayer::GetModule<PlayerLiveOfferData>();
}

void LiveOfferPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowLiveOffer, this, &LiveOfferPopup::Show);
}

void LiveOfferPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowLiveOffer, this, &LiveOfferPopup::Show);
}

void LiveOfferPopup::OnDestroyed() {
    coolDown_.Stop();
    Popup::OnDestroyed();
}

void LiveOfferPopup::Show() {
    // Hide sets this flag; left set, it would make the video button ignore taps when the window is
    // opened again.
    hiding_ = false;
    if (priceText) priceText->Set(std::to_string(price));
    PlayLevelSfx(SoundSfx::OpenPopup);
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::All, CurrencyType::Coin, &GetNode());
    PlayShowAnimation([this] { Popup::Show(); });
    SetupView();
}

void LiveOfferPopup::SetupView() {
    bool ready = playerLiveOfferData->GetCountDownCompleted();
    buttonGroup->SetActive(ready);
    timeCountDownGroup->SetActive(!ready);
    if (!ready) CountDownTime();
}

void LiveOfferPopup::OnClickAds() {
    if (!playerLiveOfferData->GetCountDownCompleted() || hiding_) return;
    PlayLevelSfx(SoundSfx::Click);
    MasterControl* services = MasterControl::Instance();
    if (!services) return;
    // The window may be gone by the time the video ends, so the answer looks it up again through
    // the Ref.
    Ref<LiveOfferPopup> self(this);
    services->ShowRewardedAd(*this, [self](bool paid) {
        LiveOfferPopup* popup = self.TryGet();
        if (paid && popup) popup->OnReward();
    });
}

void LiveOfferPopup::OnReward() {
    // The offer is taken once per cool-down, even if a second video pays late.
    if (!playerLiveOfferData->GetCountDownCompleted()) return;
    // The use is recorded before the count-down starts: CoolDown reads its end from the same
    // module, and an end already past would bring the buttons straight back.
    playerLiveOfferData->UsingLiveOffer();
    buttonGroup->SetActive(false);
    timeCountDownGroup->SetActive(true);
    MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, true);
    CountDownTime();
    Hide();
}

void LiveOfferPopup::OnClickTicket() {
    OnClickClose();
}

void LiveOfferPopup::OnClickClose() {
    Popup::OnClickClose();
    Hide();
}

void LiveOfferPopup::Hide() {
    hiding_ = true;
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    PlayHideAnimation([this] { Popup::Hide(); });
}

void LiveOfferPopup::CountDownTime() {
    // Showing the window again during a cool-down gets here a second time; one routine at a time
    // writes the text.
    coolDown_.Stop();
    coolDown_ = HostRoutine(*this, CoolDown(Ref<LiveOfferPopup>(this)));
}

Routine LiveOfferPopup::CoolDown(Ref<LiveOfferPopup> popup) {
    while (LiveOfferPopup* self = popup.TryGet()) {
        // The time left is worked out from the clock at each step, not counted down. With 3725
        // seconds left, ShownSeconds gives 3724 and the text reads "01:02:04".
        double left = LivesClock::SecondsUntil(self->playerLiveOfferData->GetTimeCountDown(), Device::Now());
        if (left <= 0) {
            self->buttonGroup->SetActive(true);
            self->timeCountDownGroup->SetActive(false);
            co_return;
        }
        self->txtTimeCountDown->Set(LivesClock::HoursMinutesSeconds(LivesClock::ShownSeconds(left)));
        co_await RealSeconds(1);
    }
}

}  // namespace cv
