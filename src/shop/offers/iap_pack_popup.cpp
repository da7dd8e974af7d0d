/*
 * Runs the pack window, which holds one PackSlot for each child of "packs" and shows one of them:
 * a random one, one chosen by index, or the flash sale. Requests come over the message bus and are
 * heard only while the window is active. Showing starts the entrance animation and loads the slot
 * with an action that closes the window afterwards. Close presses, that action and the HideIAPPack
 * message all end in Hide, which moves the home screen on and switches the packs off after the
 * closing animation.
 */
#include "shop/offers/iap_pack_popup.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_flash_sale_data.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "gameplay/hud/level_support.h"
#include "home/home_ui_handle.h"
#include "platform/log.h"
#include "platform/random.h"
#include "shop/offers/flash_sale_pack.h"
#include "shop/offers/iap_anim_controller.h"
#include "shop/offers/offer_remote.h"
#include "shop/offers/pack_slot.h"

namespace cv {

namespace {
constexpr LogTag kLog{"IAPPackPopup"};
constexpr float kButtonSeconds = 0.5f;

// Does nothing when there is no home handle, so callers need not test for one.
void SetHome(HomeState state) {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(state);
}
}  // namespace

// An empty name means that the kind has no event, and Present then logs nothing.
std::string_view IAPPackPopup::ShowEvent(ShopType kind) {
    switch (kind) {
        case ShopType::NoAds:
            return "Popup_RemoveAds_Show";
        case ShopType::Special:
            return "Popup_SpecialOffer_Show";
        case ShopType::Starter:
        case ShopType::FlashSale:
            return "Popup_Bundle_Starter_Show";
        case ShopType::Trainee:
            return "Popup_Bundle_Trainee_Show";
        case ShopType::Time:
            return "Popup_Bundle_TimeBonus_Show";
        case ShopType::Screw:
            return "Popup_Bundle_ScrewEx_Show";
        case ShopType::Profestional:
            return "Popup_Bundle_Profes_Show";
        case ShopType::Master:
            return "Popup_Bundle_Master_Show";
        default:
            return "";
    }
}

void IAPPackPopup::OnCreated() {
    Popup::OnCreated();
    Node& packs = GetNode().Require("packs");
    for (const auto& child : packs.Children()) {
        PackSlot& slot = PackSlot::Attach(*child, PackPosition::IAPPopup);
        if (Node* art = child->FindById("art")) art->Add<IAPAnimController>();
        child->SetActive(false);
        // The order of the children is the index that ShowCustomIAPPack takes, so moving a pack in
        // the layout changes which one a given index opens.
        shopPacks.push_back(&slot);
    }
    // The flash sale's component goes onto the last slot below, so another order stops the build
    // here. The empty test must come first, since back() needs an element, and the later size() -
    // 1 relies on it too.
    if (shopPacks.empty() || shopPacks.back()->shopType != ShopType::FlashSale)
        throw std::invalid_argument(fmt::format("{}: the pack window's last pack is the flash sale", packs.source));
    shopPacks.back()->GetNode().Add<FlashSalePack>();
    if (Node* more = GetNode().FindById("close-buttons")) {
        for (const auto& child : more->Children()) {
            if (Button* button = child->Get<Button>()) {
                button->silent = true;
                button->OnClick(this, &IAPPackPopup::OnClickClose);
                closeButtons.push_back(button);
            }
        }
    }
    // Read once at creation; sales started by this window take their length from here.
    flashsaleAvaiableTime = OfferRemote::FlashSaleMinutes();
}

void IAPPackPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowIAPPack, this, &IAPPackPopup::Show);
    MessageSystem::StartListening(MessageKey::Popup::ShowCustomIAPPack, this, &IAPPackPopup::ShowCustomIAPPack);
    // The entrance chain asks for a chosen pack with no action.
    MessageSystem::StartListening(MessageKey::Popup::ShowCustomIAPPack, this, &IAPPackPopup::ShowChosen);
    MessageSystem::StartListening(MessageKey::Popup::ShowFlashSalePack, this, &IAPPackPopup::ShowFlashSalePack);
    MessageSystem::StartListening(MessageKey::Popup::HideIAPPack, this, &IAPPackPopup::Hide);
}

void IAPPackPopup::OnDeactivated() {
    SetHome(HomeState::Home);
    // Mirrors OnActivated call for call. ShowCustomIAPPack has two handlers, and each needs its
    // own removal.
    MessageSystem::StopListening(MessageKey::Popup::ShowIAPPack, this, &IAPPackPopup::Show);
    MessageSystem::StopListening(MessageKey::Popup::ShowCustomIAPPack, this, &IAPPackPopup::ShowCustomIAPPack);
    MessageSystem::StopListening(MessageKey::Popup::ShowCustomIAPPack, this, &IAPPackPopup::ShowChosen);
    MessageSystem::StopListening(MessageKey::Popup::ShowFlashSalePack, this, &IAPPackPopup::ShowFlashSalePack);
    MessageSystem::StopListening(MessageKey::Popup::HideIAPPack, this, &IAPPackPopup::Hide);
}

void IAPPackPopup::OnDestroyed() {
    // The buttons' scale tweens start after a delay, so they may still be pending when the window
    // goes; they are ended before their nodes are.
    for (Button* button : closeButtons) KillTweens(button->GetNode());
    Popup::OnDestroyed();
}

void IAPPackPopup::PlayShowAnimation(Action callback) {
    Popup::PlayShowAnimation([this, callback] {
        if (callback) callback();
        // The qualifier matters: this class's own Show would draw another pack and start the
        // entrance again.
        Popup::Show();
    });
    Start(ShowCloseButtons(Ref<IAPPackPopup>(this)));
    SetHome(HomeState::IAPPopup);
}

// Holds back closing until the close buttons have grown in. With a delayShowBtn of 1, they scale
// up from 1.0 s to 1.5 s, and btnClose takes presses again from 1.5 s.
Routine IAPPackPopup::ShowCloseButtons(Ref<IAPPackPopup> self) {
    if (self->btnClose) self->btnClose->interactable = false;
    float delay = self->delayShowBtn;
    for (Button* button : self->closeButtons) {
        Node& node = button->GetNode();
        node.scale = {0, 0};
        DoScale(node, 1.f, kButtonSeconds).SetEase(Ease::OutBack).SetDelay(delay);
    }
    co_await Seconds(delay);
    co_await Seconds(kButtonSeconds);
    // The window may have gone during the two waits, so the Ref is tested again before use.
    if (self && self->btnClose) self->btnClose->interactable = true;
}

// Wraps an action, which may be empty, so that the window closes after it has run. The popup is
// held by Ref because the slot may run the action after the window has gone.
Action IAPPackPopup::HideAfter(Action action) {
    return [self = Ref<IAPPackPopup>(this), action = std::move(action)] {
        if (action) action();
        if (IAPPackPopup* popup = self.TryGet()) popup->Hide();
    };
}

void IAPPackPopup::Present(PackSlot& view, Action bought) {
    view.LoadData(std::move(bought));
    view.GetNode().SetActive(true);
    // A drawn flash sale reports as the starter pack does; only its own window tells it apart.
    std::string_view event = ShowEvent(view.shopType);
    if (!event.empty()) Device::LogEvent(event);
}

void IAPPackPopup::ShowCustomIAPPack(int index, Action action) {
    PlayLevelSfx(SoundSfx::OpenPopup);
    PlayShowAnimation(nullptr);
    // An index outside the list is not fatal: it is logged and replaced. The negative test comes
    // before the cast, which would turn -1 into a huge number.
    if (index < 0 || static_cast<size_t>(index) >= shopPacks.size()) {
        kLog.Warn("no pack {} in the pack window: the fallback is shown", index);
        index = static_cast<int>(kChosenFallback);
    }
    PackSlot* view = shopPacks[static_cast<size_t>(index)];
    // The fallback is not tested again: a fallback that may not be offered hides itself as it loads.
    if (!view->CanGetPack()) view = shopPacks[std::min(kChosenFallback, shopPacks.size() - 1)];
    Present(*view, HideAfter(std::move(action)));
}

void IAPPackPopup::Show() {
    PlayLevelSfx(SoundSfx::OpenPopup);
    PlayShowAnimation(nullptr);
    size_t drawn = static_cast<size_t>(Device::Rand().Range(0, static_cast<int32_t>(shopPacks.size())));
    PackSlot* view = shopPacks[drawn];
    // A drawn pack that cannot be offered is replaced by a fixed one, not drawn again. The min
    // keeps that index inside a short list: with 3 packs it is at most 2.
    if (!view->CanGetPack()) view = shopPacks[std::min(kRandomFallback, shopPacks.size() - 1)];
    // Compared after the fallback is chosen, so a sale starts only if its pack is the one about to
    // be shown.
    if (view == FlashSaleView()) {
        StartFlashSale(*view);
        // A sale already running counts down here too, not only one started by this showing.
        view->GetNode().Get<FlashSalePack>()->DoSomethingAction();
    }
    Present(*view, HideAfter(nullptr));
}

void IAPPackPopup::StartFlashSale(PackSlot& view) {
    auto& sale = DataPlayer::GetModule<PlayerFlashSaleData>();
    // Leaves a running sale alone, so opening the window again does not push its end back.
    if (sale.IsHaveCountDownPack()) return;
    // The time must be set before the call below, which starts the count-downs to the sale's end.
    sale.SetTimeCountDownPack(flashsaleAvaiableTime);
    view.GetNode().Get<FlashSalePack>()->DoSomethingAction();
}

// Does the work of Present itself in order to log the flash sale's own event, where ShowEvent
// would give the starter pack's name.
void IAPPackPopup::ShowFlashSalePack() {
    PlayShowAnimation(nullptr);
    PackSlot& view = *FlashSaleView();
    StartFlashSale(view);
    view.LoadData(HideAfter(nullptr));
    // Shown again even when the sale was just started: the count-down restarts on the running sale.
    view.GetNode().Get<FlashSalePack>()->DoSomethingAction();
    view.GetNode().SetActive(true);
    Device::LogEvent("Popup_FlashSale_Show");
}

void IAPPackPopup::OnClickClose() {
    SetHome(HomeState::Home);
    Popup::OnClickClose();
    // If the base class's handler has already led to Hide, the guard there makes this call do
    // nothing.
    Hide();
}

void IAPPackPopup::Hide() {
    // Closing can be asked for more than once, as when EndSale sends HideIAPPack and the bought
    // action hides the window too; the first request wins.
    if (hiding_) return;
    hiding_ = true;
    // However the window goes (closed, bought, or the sale ran out), the entrance chain moves on once.
    if (!handedOver_) {
        handedOver_ = true;
        if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetEventViewPopup();
    }
    PlayHideAnimation([this] {
        // The packs stay visible until the closing animation ends. All are switched off, because
        // the window keeps no note of which one it showed.
        for (PackSlot* view : shopPacks) view->GetNode().SetActive(false);
        // Calls the base class by name, since this class's own Hide would return at its guard and
        // leave the close unfinished.
        Popup::Hide();
    });
}

}  // namespace cv
