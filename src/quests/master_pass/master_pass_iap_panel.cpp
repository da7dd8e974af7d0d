/*
 * Runs the premium pass offer and the bonus bank tile that leads to it. ShowPublic plays the
 * window in, sets the clock to the season's end and starts CloseDelay, which holds the close
 * button back; canHide is the flag that both ways of closing test. Buy hands over to the store
 * button on the "buy" node, and a finished purchase closes the window through CloseAfterPurchase.
 * BonusBankView is apart from the window: it reads the manager's record and sends a tap to the
 * pass window's ShowIap while the pass is not bought.
 */
#include "quests/master_pass/master_pass_iap_panel.h"

#include <exception>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "core/widgets/countdown_labels.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "quests/master_pass/master_pass_manager.h"
#include "quests/master_pass/master_pass_panel.h"
#include "services/consent/iap_localize_price_text.h"
#include "services/store/store_purchase_button.h"

namespace cv {

namespace {

constexpr LogTag kLog{"MasterPassIapPanel"};

struct OfferStatics {
    Ref<MasterPassIapPanel> instance;
};

}  // namespace

MasterPassIapPanel* MasterPassIapPanel::instance() {
    return World::Current().Statics<OfferStatics>().instance.TryGet();
}

void MasterPassIapPanel::OnCreated() {
    Popup::OnCreated();
    GetWorld().Statics<OfferStatics>().instance = Ref<MasterPassIapPanel>(this);
    Node& node = GetNode();
    // Connections this object already holds on the button are dropped first, so a tap runs
    // HidePublic, with its canHide test, and nothing else of this window.
    if (btnClose) {
        btnClose->onClick.Disconnect(*this);
        btnClose->OnClick(this, &MasterPassIapPanel::HidePublic);
    }
    Node& clockNode = node.Require("offer-clock");
    clock = &clockNode.Add<ClockUI>();
    clock->timeRemain = Ref<Text>(&clockNode.Find<Text>("offer-clock-text"));
    Node& buy = node.Require("buy");
    buy.Add<StorePurchaseButton>().productId = std::string(MasterPassManager::kProductId);
    buy.Require("label").Add<IAPLocalizePriceText>(std::string(MasterPassManager::kProductId));
    buy.Get<Button>()->OnClick(this, &MasterPassIapPanel::Buy);
    if (Node* holder = node.FindById("ske")) {
        // A rig that fails to load leaves ske null; ShowPublic tests for that, and the offer works
        // without its animation.
        try {
            if (auto data = RigLibrary::Of(GetWorld()).Get(std::string(kRig))) {
                ske = &holder->Add<Rig>(std::move(data));
                holder->Add<RigGraphic>();
            }
        } catch (const std::exception& e) {
            kLog.Error("the offer has no animation: {}", e.what());
        }
    }
    parent->SetActive(false);
}

void MasterPassIapPanel::OnDestroyed() {
    auto& statics = GetWorld().Statics<OfferStatics>();
    // Another panel may have registered since; its entry must stay.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
    if (btnClose) KillTweens(btnClose->GetNode());
    Popup::OnDestroyed();
}

void MasterPassIapPanel::ShowPublic() {
    canHide = false;
    PlayShowAnimation([this] { Show(); });
    if (MasterPassManager* manager = MasterPassManager::instance()) clock->SetUp(manager->dataUser->SeasonEnd());
    if (ske) {
        ske->SetAnimation(0, "popup", false);
        ske->AddAnimation(0, "idle", true);
    }
    Start(CloseDelay(Ref<MasterPassIapPanel>(this)));
}

// The panel may be destroyed during the wait, so everything after it goes through self. The button
// is hidden for one second and then grows for half a second, and canHide turns true when the
// growth ends, about 1.5 s after the start.
Routine MasterPassIapPanel::CloseDelay(Ref<MasterPassIapPanel> self) {
    if (btnClose) btnClose->GetNode().SetActive(false);
    co_await Seconds(1);
    MasterPassIapPanel* offer = self.TryGet();
    if (!offer) co_return;
    if (offer->btnClose) {
        Node& close = offer->btnClose->GetNode();
        close.SetActive(true);
        close.scale = {0, 0};
        DoScale(close, 1.f, 0.5f).SetEase(Ease::OutBack).OnComplete([self] {
            if (MasterPassIapPanel* p = self.TryGet()) p->canHide = true;
        });
    } else {
        offer->canHide = true;
    }
}

void MasterPassIapPanel::HidePublic() {
    if (!isShowing || !canHide) return;
    PlayHideAnimation([this] { Hide(); });
    PlaySfx(SoundSfx::Click);
}

// Plays no click, unlike HidePublic, as no tap on the close button brings it about.
void MasterPassIapPanel::CloseAfterPurchase() {
    if (isShowing && canHide) PlayHideAnimation([this] { Hide(); });
}

void MasterPassIapPanel::Buy() {
    const StorePurchaseButton* store = GetNode().Require("buy").Get<StorePurchaseButton>();
    if (store && store->PassPress()) store->StartPurchase();
}

// ---- BonusBankView

void BonusBankView::OnCreated() {
    lockView = GetNode().FindById("lock-view");
    unlockView = GetNode().FindById("unlock-view");
    if (Button* button = GetNode().Get<Button>()) button->OnClick(this, &BonusBankView::OnClickBonusBank);
}

void BonusBankView::OnActivated() {
    // It listens while active; the Setup that follows catches up on a purchase made in between.
    MessageSystem::StartListening(MessageKey::MasterPass::ShowBonusBank, this, &BonusBankView::Setup);
    Setup();
}

void BonusBankView::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::MasterPass::ShowBonusBank, this, &BonusBankView::Setup);
}

void BonusBankView::Setup() {
    const MasterPassManager* manager = MasterPassManager::instance();
    // No manager counts as locked. The result is kept for OnClickBonusBank, which does not ask the
    // record again.
    isUnlock = manager && manager->dataUser->isActiveMassterPass();
    if (isUnlock) return;
    if (lockView) lockView->SetActive(true);
    if (unlockView) unlockView->SetActive(false);
}

void BonusBankView::OnClickBonusBank() {
    if (isUnlock) return;
    if (MasterPassPanel* panel = MasterPassPanel::instance()) panel->ShowIap();
}

}  // namespace cv
