/*
 * Holds a buy button's press back while the device is offline and hands its product id to the
 * running store. The two methods do not call each other, so whoever handles the press asks
 * PassPress before StartPurchase.
 */
#include "services/store/store_purchase_button.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/windows/placement.h"
#include "platform/log.h"
#include "services/root/master_control.h"
#include "services/store/sandbox_store.h"

namespace cv {

namespace {
constexpr LogTag kLog{"store"};
}

bool StorePurchaseButton::PassPress() const {
    if (MasterControl::IsConnectInternet()) return true;
    MessageSystem::TriggerEvent(
        MessageKey::Windows::ShowWindows, Placement::MessagePopup,
        Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, std::string("No Internet")); }));
    return false;
}

void StorePurchaseButton::StartPurchase() const {
    if (SandboxStore* store = SandboxStore::Instance())
        store->Purchase(productId);
    else
        kLog.Error("a purchase of {} with no store in this run", productId);
}

}  // namespace cv
