/*
 * Reads the store's product list from JSON and formats its prices. Load reads the file and passes
 * the text to Parse, which keeps the valid entries in file order and logs those it leaves out, so
 * one bad product does not cost the rest. A missing file or a wrong overall shape gives an empty
 * list.
 */
#include "services/store/store_listing.h"

#include <fmt/format.h>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"store"};

// Always two decimals; 4.99 with a comma as the decimal becomes "4,99".
std::string Amount(double price, char decimal) {
    std::string text = fmt::format("{:.2f}", price);
    if (decimal != '.')
        for (char& c : text)
            if (c == '.') c = decimal;
    return text;
}
}  // namespace

// Dollar and pound signs go in front, the euro sign follows after a space, and any other currency
// puts its code last: 4.99 in CHF reads "4.99 CHF".
std::string StoreListing::PriceText() const {
    if (currency == "USD") return "$" + Amount(price, '.');
    if (currency == "GBP") return "\u00a3" + Amount(price, '.');
    if (currency == "EUR") return Amount(price, ',') + " \u20ac";
    return Amount(price, '.') + " " + currency;
}

StoreListings StoreListings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        kLog.Error("no product list at {}: the store sells nothing", file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

StoreListings StoreListings::Parse(std::string_view text, std::string_view source) {
    StoreListings listings;
    // Malformed text does not throw: it gives a discarded value, which is not an object and fails
    // the next check.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("products") || !root["products"].is_array()) {
        kLog.Error("{}: not a product list", source);
        return listings;
    }
    // One currency serves the whole list, USD when the file names none.
    std::string currency = root.value("currency", std::string("USD"));
    int index = 0;
    for (const nlohmann::json& entry : root["products"]) {
        // Counted before the checks, so the number logged is the entry's place in the file,
        // starting from 1, even after skipped ones.
        ++index;
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("price") ||
            !entry["price"].is_number()) {
            kLog.Error("{}: product {} needs a text id and a number price; left out", source, index);
            continue;
        }
        StoreListing listing;
        listing.id = entry["id"].get<std::string>();
        listing.price = entry["price"].get<double>();
        listing.title =
            entry.contains("title") && entry["title"].is_string() ? entry["title"].get<std::string>() : listing.id;
        listing.currency = currency;
        // A price of zero passes; only negative or non-finite ones are refused.
        if (listing.id.empty() || !std::isfinite(listing.price) || listing.price < 0) {
            kLog.Error("{}: product {} has no id or a bad price; left out", source, index);
            continue;
        }
        if (listings.Find(listing.id)) {
            kLog.Error("{}: product {} is listed twice; the first stays", source, listing.id);
            continue;
        }
        listings.products.push_back(std::move(listing));
    }
    return listings;
}

// The pointer leads into products, so it holds only until that vector is changed or destroyed. Ids
// must match exactly, including case.
const StoreListing* StoreListings::Find(std::string_view id) const {
    for (const StoreListing& listing : products)
        if (listing.id == id) return &listing;
    return nullptr;
}

}  // namespace cv
