#pragma once
#include <any>
#include <string_view>

#include "events/models/collectible.h"
#include "events/party/pumpkin_config.h"

namespace cv {

// The party's model: a collecting event whose only scoring row is the player's candy. The generated
// rows are made at the join and kept in the record, as every collecting event keeps them, but never
// score and never show. A session lasts the whole window and ends without a break; the stages'
// claims are the configuration's flags, not the framework's unclaimed reward.
class PumpkinCollectible : public Collectible {
public:
    static constexpr std::string_view kName = "PumpkinCollectible";

    explicit PumpkinCollectible(Device& device) : Collectible(std::string(kName), device) {}

    // The loaded configuration as the party's; none when the asset is of another kind.
    const PumpkinConfig* Party() const { return dynamic_cast<const PumpkinConfig*>(config.get()); }

    // Adds candy to the player's row, in memory: the store hears of it at the next save.
    void UpdateEvent(const std::any& progress) override;
    // The stage bundle at the player's place among the rows as they stand (the party never sorts them).
    ProgressEventReward GetReward() override;
    // The player's candy; 0 without rows.
    int PlayerScore() const;
};

}  // namespace cv
