#include "shop/offers/flash_sale_pack.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_flash_sale_data.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "shop/offers/flash_sale.h"
#include "shop/offers/offer_clock.h"

namespace cv {

void FlashSalePack::OnCreated() {
    FindLabel();
}

void FlashSalePack::FindLabel() {
    if (timeCountDown) return;
    if (Node* label = GetNode().FindById("time")) timeCountDown = label->Get<Text>();
}

void FlashSalePack::DoSomethingAction() {
    // The view may not have shown yet, and so not have been created.
    FindLabel();
    // Home's button is there only on the home screen.
    if (FlashSale* button = FlashSale::Instance()) button->OnShow();
    MessageSystem::TriggerEvent(MessageKey::UI::ShowFlashSale);
    countDownTime.Stop();
    countDownTime = HostRoutine(*this, CountDown(Ref<Text>(timeCountDown)));
}

Routine FlashSalePack::CountDown(Ref<Text> label) {
    co_await OfferClock::CountDown(&OfferClock::FlashSaleEnd, label, &OfferClock::Seconds);
    // The sale is over: the window closes, whoever opened it.
    MessageSystem::TriggerEvent(MessageKey::Popup::HideIAPPack);
}

void FlashSalePack::EndSale() {
    DataPlayer::GetModule<PlayerFlashSaleData>().BuyPack();
    if (FlashSale* button = FlashSale::Instance()) button->GetNode().SetActive(false);
    MessageSystem::TriggerEvent(MessageKey::UI::HideFlashSale);
    MessageSystem::TriggerEvent(MessageKey::Popup::HideIAPPack);
}

void FlashSalePack::OnDeactivated() {
    countDownTime.Stop();
}

void FlashSalePack::OnDestroyed() {
    countDownTime.Stop();
}

}  // namespace cv
