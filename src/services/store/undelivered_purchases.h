#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

class Preferences;

// The purchases the store was paid for and the game has not yet granted, kept in the save under one
// key, oldest first. Each is delivered at most once a run; the game's Finish forgets one.
class UndeliveredPurchases {
public:
    static constexpr std::string_view kKey = "SandboxStore.Undelivered";

    explicit UndeliveredPurchases(Preferences& preferences);

    // A payment taken: kept at once, and the number it is delivered by.
    int Add(std::string productId);
    // Marks one delivered and gives its product, or nothing when it is unknown or already delivered.
    std::optional<std::string> Deliver(int number);
    // The oldest delivered purchase of that product is granted: forgotten. False when there is none.
    bool Finish(std::string_view productId);
    // The numbers of those not delivered this run.
    std::vector<int> Waiting() const;
    std::vector<std::string> Products() const;

private:
    struct Order {
        int number = 0;
        std::string productId;
        bool delivered = false;
    };
    void Save();

    Preferences& preferences_;
    std::vector<Order> orders_;
    int nextNumber_ = 1;
};

}  // namespace cv
