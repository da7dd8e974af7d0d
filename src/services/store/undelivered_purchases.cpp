/*
 * Mirrors an in-memory list of paid orders to one preferences key, as a JSON array of product ids.
 * Add and Finish rewrite that key, while Deliver only flips a mark in memory, so an order
 * delivered but not finished is waiting again in the next run. Order numbers are not stored: each
 * run deals them afresh, in list order.
 */
#include "services/store/undelivered_purchases.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"store"};
}

UndeliveredPurchases::UndeliveredPurchases(Preferences& preferences) : preferences_(preferences) {
    std::string text = preferences_.GetString(kKey);
    if (text.empty()) return;
    // With exceptions off, broken text parses to a discarded value, which is no array, so the
    // check below catches it together with JSON of the wrong shape.
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        kLog.Error("the undelivered purchases do not read ({}): none can be delivered", text);
        return;
    }
    for (const nlohmann::json& id : list) {
        if (!id.is_string() || id.get<std::string>().empty()) {
            kLog.Error("an undelivered purchase that is not a product id is left out: {}", id.dump());
            continue;
        }
        orders_.push_back({nextNumber_++, id.get<std::string>(), false});
    }
}

int UndeliveredPurchases::Add(std::string productId) {
    int number = nextNumber_++;
    orders_.push_back({number, std::move(productId), false});
    Save();
    return number;
}

std::optional<std::string> UndeliveredPurchases::Deliver(int number) {
    for (Order& order : orders_) {
        if (order.number != number) continue;
        if (order.delivered) return std::nullopt;
        order.delivered = true;
        return order.productId;
    }
    return std::nullopt;
}

bool UndeliveredPurchases::Finish(std::string_view productId) {
    for (auto order = orders_.begin(); order != orders_.end(); ++order) {
        // Undelivered orders are passed over: with orders 1 and 2 for one product and only 2
        // delivered, Finish removes 2 and leaves 1 waiting.
        if (order->productId != productId || !order->delivered) continue;
        // The erase invalidates the iterator, so the loop has to end here.
        orders_.erase(order);
        Save();
        return true;
    }
    return false;
}

std::vector<int> UndeliveredPurchases::Waiting() const {
    std::vector<int> numbers;
    for (const Order& order : orders_)
        if (!order.delivered) numbers.push_back(order.number);
    return numbers;
}

std::vector<std::string> UndeliveredPurchases::Products() const {
    std::vector<std::string> ids;
    ids.reserve(orders_.size());
    for (const Order& order : orders_) ids.push_back(order.productId);
    return ids;
}

void UndeliveredPurchases::Save() {
    if (orders_.empty()) {
        preferences_.DeleteKey(kKey);
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Order& order : orders_) list.push_back(order.productId);
    preferences_.SetString(kKey, list.dump());
}

}  // namespace cv
