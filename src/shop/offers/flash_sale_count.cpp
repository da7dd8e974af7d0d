/*
 * Starts a sale of the remotely set length if none is running when the label activates, then
 * counts down to the sale's end in its own text. Activating it again during a sale joins that sale
 * without extending it.
 */
#include "shop/offers/flash_sale_count.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_flash_sale_data.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "shop/offers/offer_clock.h"
#include "shop/offers/offer_remote.h"

namespace cv {

void FlashSaleCount::OnCreated() {
    txtTimeCountDown = GetNode().Get<Text>();
    playerFlashSaleData = &DataPlayer::GetModule<PlayerFlashSaleData>();
}

void FlashSaleCount::OnActivated() {
    if (!playerFlashSaleData->IsHaveCountDownPack()) {
        playerFlashSaleData->SetTimeCountDownPack(OfferRemote::FlashSaleMinutes());
        // Sent after the time is set, because FlashSale answers by starting its own count-down to
        // the sale's end.
        MessageSystem::TriggerEvent(MessageKey::UI::ShowFlashSale);
    }
    // The earlier routine is stopped first, so two never write to one label.
    countDown_.Stop();
    countDown_ = HostRoutine(
        *this, OfferClock::CountDown(&OfferClock::FlashSaleEnd, Ref<Text>(txtTimeCountDown), &OfferClock::Seconds));
}

void FlashSaleCount::OnDestroyed() {
    countDown_.Stop();
}

}  // namespace cv
