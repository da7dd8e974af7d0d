/*
 * Adds candy to the player's row and reads back that row's score and stage bundle.
 */
#include "events/party/pumpkin_collectible.h"

namespace cv {

void PumpkinCollectible::UpdateEvent(const std::any& progress) {
    // The pointer cast matches int exactly: a payload of another type gives null and the call
    // changes nothing.
    const int* candy = std::any_cast<int>(&progress);
    CollectiblePlayer* player = PlayerRow();
    if (!candy || !player) return;
    player->score += *candy;
    SaveBot();
}

ProgressEventReward PumpkinCollectible::GetReward() {
    if (!config) return {};
    // Without a player row the rank stays 1, so index 0 is asked for.
    int rank = 1;
    for (size_t i = 0; i < collectiblePlayers.size(); ++i)
        if (collectiblePlayers[i].isPlayer) {
            rank = static_cast<int>(i) + 1;
            break;
        }
    return config->GetReward(rank - 1);
}

int PumpkinCollectible::PlayerScore() const {
    for (const CollectiblePlayer& row : collectiblePlayers)
        if (row.isPlayer) return row.score;
    return 0;
}

}  // namespace cv
