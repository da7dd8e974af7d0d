#pragma once
#include <string>

#include "engine/scene/component.h"

namespace cv {

class Text;

// Shows the store's price of one product on the text of its node, from its first frame on. A product
// the store does not know keeps the label the layout gave it.
class IAPLocalizePriceText : public Component {
public:
    // "tallowmere_" and the pack's word.
    std::string productKey;
    Text* txtValue = nullptr;

    explicit IAPLocalizePriceText(std::string key = {}) : productKey(std::move(key)) {}

    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace cv
