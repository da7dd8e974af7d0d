#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cv {

class World;

// The store's product catalogue, as the price labels read it: a product's price in the player's
// currency and format ("$1.99", "1,99 €"). The store fills it for the run once it knows its products.
class ProductCatalogue {
public:
    virtual ~ProductCatalogue() = default;
    // Nothing for a product the store does not know (yet).
    virtual std::optional<std::string> LocalizedPriceString(std::string_view productId) const = 0;

    // This run's catalogue: nothing until the store sets one.
    static const ProductCatalogue*& Current();
};

}  // namespace cv
