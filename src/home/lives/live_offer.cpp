/*
 * A tap plays the click and asks for the offer's window by its placement, handing over an action
 * that raises ShowLiveOffer, the message on which LiveOfferPopup shows itself.
 */
#include "home/lives/live_offer.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "gameplay/hud/level_support.h"

namespace cv {

namespace {
void AskForTheOffer() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowLiveOffer);
}
}  // namespace

void LiveOffer::OnCreated() {
    btnClick = GetNode().Get<Button>();
    if (!btnClick) btnClick = &Find<Button>("live-offer");
    // OnClick plays the click sound itself.
    btnClick->silent = true;
    btnClick->OnClick(this, &LiveOffer::OnClick);
}

void LiveOffer::OnClick() {
    PlayLevelSfx(SoundSfx::Click);
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::LiveOfferPopup, Action(AskForTheOffer));
}

}  // namespace cv
