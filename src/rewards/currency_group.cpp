/*
 * Offers the reward targets of one screen to the CurrencyManager while the component is active,
 * and finds the node for a given currency.
 */
#include "rewards/currency_group.h"

#include "engine/scene/node.h"
#include "platform/log.h"
#include "rewards/currency_manager.h"

namespace cv {
namespace {
constexpr LogTag kLog{"currency"};
}

Node* CurrencyGroup::GetCurrencyTransformPos(CurrencyType type) const {
    for (const CurrencyDetector& detector : currencyDetectors)
        if (detector.currencyType == type) return detector.currencyPos.TryGet();
    return nullptr;
}

// Detectors whose anchor is gone are dropped at each activation, so a later one of the same kind
// can be found. Going backwards keeps the indexes still to be visited valid after an erase.
void CurrencyGroup::OnActivated() {
    if (CurrencyManager* manager = CurrencyManager::Instance())
        manager->RegisterCurrencyGroup(*this);
    else
        kLog.Warn("{}: no currency manager has started, so rewards will not fly to this group", GetNode().Path());
    // From the last to the first, those whose anchor is gone.
    for (size_t i = currencyDetectors.size(); i-- > 0;)
        if (!currencyDetectors[i].currencyPos)
            currencyDetectors.erase(currencyDetectors.begin() + static_cast<long>(i));
}

void CurrencyGroup::OnDeactivated() {
    if (CurrencyManager* manager = CurrencyManager::Instance()) manager->RemoveCurrencyGroup(*this);
}

}  // namespace cv
