#pragma once
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "rewards/currency_kinds.h"

namespace cv {

class Node;

// Where one counter of a group sits: the anchor its rewards fly to.
struct CurrencyDetector {
    CurrencyType currencyType = CurrencyType::None;
    Ref<Node> currencyPos;
};

// The counters of one screen or window as a target of the fly effect. While active it is registered
// with the CurrencyManager, so the newest open window's counters take the rewards; when it closes, the
// group registered before it is the target again.
class CurrencyGroup : public Component {
public:
    CurrencyGroup() = default;
    explicit CurrencyGroup(std::vector<CurrencyDetector> detectors) : currencyDetectors(std::move(detectors)) {}

    std::vector<CurrencyDetector> currencyDetectors;

    // The anchor of the first detector of that type, or null.
    Node* GetCurrencyTransformPos(CurrencyType type) const;

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace cv
