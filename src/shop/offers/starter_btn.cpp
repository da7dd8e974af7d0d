/*
 * Puts the starter offer on the home screen as a button and a label with the time left. Both check
 * the same condition, the button at each activation and the label at its start, and switch their
 * node off when it fails. A press sends the pack window the button's own hide action, while the
 * label runs a routine that hides it when the offer ends.
 */
#include "shop/offers/starter_btn.h"

#include "core/bus/message_key.h"
#include "core/save/data_player.h"
#include "core/save/player_starter_data.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "home/home_ui_handle.h"
#include "shop/offers/offer_clock.h"
#include "shop/offers/pack_slot.h"

namespace cv {

namespace {
constexpr int kStarterPack = 1;

bool StarterOffered() {
    return DataPlayer::GetModule<PlayerStarterData>().IsHaveCountDownPack() && PlayerStarterData::IsAvailable();
}
}  // namespace

void StarterBtn::OnCreated() {
    btn = FirstButton(GetNode());
    // OnClick plays the click sound itself.
    if (btn) btn->silent = true;
}

void StarterBtn::OnActivated() {
    if (!StarterOffered()) {
        // Returning here leaves hide empty and no press connected; the next activation checks
        // again.
        GetNode().SetActive(false);
        return;
    }
    // The window may run it after the home screen is gone.
    hide = [self = Ref<StarterBtn>(this)] {
        if (StarterBtn* button = self.TryGet()) button->GetNode().SetActive(false);
    };
    if (btn) btn->OnClick(this, &StarterBtn::OnClick);
}

void StarterBtn::OnDeactivated() {
    if (btn) btn->onClick.Disconnect(*this);
    hide = nullptr;
}

void StarterBtn::OnClick() {
    PlayLevelSfx(SoundSfx::Click);
    HomeUIHandle::canShowEventPopup() = false;
    // Copied because OnDeactivated empties the member, while the window may still need the action
    // later.
    Action close = hide;
    // The choice of pack travels as the action of ShowWindows, so it is sent when that action
    // runs, not at the press itself.
    MessageSystem::TriggerEvent(
        MessageKey::Windows::ShowWindows, Placement::IAPPackPopup,
        Action([close] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowCustomIAPPack, kStarterPack, close); }));
}

void StarterCount::OnCreated() {
    txtTimeCountDown = GetNode().Get<Text>();
    playerstarterData = &DataPlayer::GetModule<PlayerStarterData>();
}

void StarterCount::OnStarted() {
    if (StarterOffered())
        OnShow();
    else
        GetNode().SetActive(false);
}

void StarterCount::OnDestroyed() {
    countDown_.Stop();
}

void StarterCount::OnShow() {
    // A second call while the count runs would start another routine on the same label.
    if (isShow) return;
    isShow = true;
    GetNode().SetActive(true);
    countDown_ = HostRoutine(*this, CountDown(Ref<StarterCount>(this)));
}

Routine StarterCount::CountDown(Ref<StarterCount> self) {
    // Taken before the wait, since the component may be destroyed while the count runs; after it,
    // self is checked again.
    Ref<Text> label(self ? self->txtTimeCountDown : nullptr);
    co_await OfferClock::CountDown(&OfferClock::StarterEnd, label, &OfferClock::StarterSpan);
    if (StarterCount* count = self.TryGet()) {
        count->isShow = false;
        count->GetNode().SetActive(false);
    }
}

}  // namespace cv
