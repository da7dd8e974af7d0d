/*
 * Runs the sale button: bus messages show and hide it, and a count-down routine takes it away when
 * the sale's time is up. OnCreated finds the parts and registers the button in a per-world slot,
 * which Instance reads. OnStarted subscribes to the messages and sets the first visibility from
 * the saved sale. The isShow flag keeps repeated requests from restarting the count-down, and both
 * the time running out and OnClose clear it.
 */
#include "shop/offers/flash_sale.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_flash_sale_data.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "home/home_ui_handle.h"
#include "shop/offers/offer_clock.h"
#include "shop/offers/pack_slot.h"

namespace cv {

namespace {
struct FlashSaleSlot {
    Ref<FlashSale> instance;
};
}  // namespace

FlashSale* FlashSale::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<FlashSaleSlot>().instance.TryGet() : nullptr;
}

void FlashSale::OnCreated() {
    parent = &GetNode();
    btnClick = FirstButton(GetNode());
    if (Node* label = GetNode().FindById("flash-sale-time")) txtTimeCountDown = label->Get<Text>();
    if (btnClick) {
        btnClick->silent = true;
        btnClick->OnClick(this, &FlashSale::OnClick);
    }
    playerFlashSaleData = &DataPlayer::GetModule<PlayerFlashSaleData>();
    GetWorld().Statics<FlashSaleSlot>().instance = Ref<FlashSale>(this);
}

void FlashSale::OnStarted() {
    // Heard from the first frame to the end, hidden or not: a sale started in a window shows the button.
    MessageSystem::StartListening(MessageKey::UI::ShowFlashSale, this, &FlashSale::OnShow);
    MessageSystem::StartListening(MessageKey::UI::HideFlashSale, this, &FlashSale::OnClose);
    // A sale may already be running when the button starts, so the saved state is asked rather
    // than waiting for a message.
    if (playerFlashSaleData->IsHaveCountDownPack())
        OnShow();
    else
        parent->SetActive(false);
}

void FlashSale::OnDestroyed() {
    MessageSystem::StopListening(MessageKey::UI::ShowFlashSale, this, &FlashSale::OnShow);
    MessageSystem::StopListening(MessageKey::UI::HideFlashSale, this, &FlashSale::OnClose);
    auto& slot = GetWorld().Statics<FlashSaleSlot>();
    // Clears the slot only if it still points here, so a newer button that has registered
    // meanwhile stays reachable.
    if (slot.instance == this) slot.instance.Reset();
}

void FlashSale::OnShow() {
    // FlashSalePack calls this directly and then sends ShowFlashSale, so a second request can
    // follow at once; it ends here.
    if (isShow) return;
    isShow = true;
    parent->SetActive(true);
    countDown_.Stop();
    countDown_ = HostRoutine(*this, CountDown(Ref<FlashSale>(this), Ref<Node>(parent), Ref<Text>(txtTimeCountDown)));
}

// Static and given Refs because the button, its node or the label may be gone when the wait ends;
// each is looked up again before use.
Routine FlashSale::CountDown(Ref<FlashSale> self, Ref<Node> parent, Ref<Text> label) {
    co_await OfferClock::CountDown(&OfferClock::FlashSaleEnd, label, &OfferClock::Seconds);
    if (FlashSale* button = self.TryGet()) button->isShow = false;
    if (Node* node = parent.TryGet()) node->SetActive(false);
}

void FlashSale::OnClose() {
    isShow = false;
    // Stopped so that the old wait cannot end later and hide a button shown again since.
    countDown_.Stop();
    parent->SetActive(false);
}

void FlashSale::OnClick() {
    PlayLevelSfx(SoundSfx::Click);
    HomeUIHandle::canShowEventPopup() = false;
    // The pack is asked for in the action handed over with the request, because IAPPackPopup
    // listens for ShowFlashSalePack only while it is active.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::IAPPackPopup,
                                Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowFlashSalePack); }));
}

}  // namespace cv
