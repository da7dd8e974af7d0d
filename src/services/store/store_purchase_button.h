#pragma once
#include <string>

#include "engine/scene/component.h"

namespace cv {

// What the store puts on a buy button: the purchase of its product starts when the button is
// pressed, and only while the device is online; offline, the press says "No Internet" and goes no
// further.
class StorePurchaseButton : public Component {
public:
    std::string productId;

    // Whether the press may go on: false (and the message shown) when offline.
    bool PassPress() const;
    // Opens the store's sheet for the product.
    void StartPurchase() const;
};

}  // namespace cv
