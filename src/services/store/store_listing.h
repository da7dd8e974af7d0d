#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// One product the store sells: its id, the name its sheet shows, and its price in one currency.
struct StoreListing {
    std::string id;
    std::string title;
    double price = 0;
    std::string currency = "USD";

    // The price as the player reads it: "$1.99", "1,99 €", "£0.99".
    std::string PriceText() const;
};

// The store's product list, read from the shipped table. A bad entry is logged and left out; a missing
// or unreadable table leaves the list empty, so every price label keeps the text its layout gave it.
struct StoreListings {
    std::vector<StoreListing> products;

    static StoreListings Load(const std::filesystem::path& file);
    static StoreListings Parse(std::string_view text, std::string_view source);
    const StoreListing* Find(std::string_view id) const;
};

}  // namespace cv
