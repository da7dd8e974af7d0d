/*
 * Copies the manager's rows into a fixed set of cells each time it is activated. It does not sort:
 * a row's place in the list is its rank, so the rows must already be in order.
 */
#include "events/banners/mini_bolt_rush_leaderboard.h"

#include "engine/scene/node.h"
#include "events/banners/br_mini_player.h"
#include "events/bolt_rush/bolt_rush_manager.h"
#include "events/framework/event_links.h"

namespace cv {

void MiniBoltRushLeaderboard::OnCreated() {
    // The cells are the children of "players", in order.
    Node& list = GetNode().Require("players");
    for (const auto& child : list.Children()) {
        Node& cell = *child;
        BR_MiniPlayer* player = cell.Get<BR_MiniPlayer>();
        // Cells that the layout already equipped keep their component.
        players.push_back(player ? player : &cell.Add<BR_MiniPlayer>());
    }
}

void MiniBoltRushLeaderboard::OnActivated() {
    SetUp();
}

void MiniBoltRushLeaderboard::SetUp() {
    BoltRushManager* manager = BoltRushManager::instance();
    // Stands in for the rows when there is no manager, which hides every cell.
    const std::vector<CollectiblePlayer> none;
    const std::vector<CollectiblePlayer>& rows = manager ? manager->Players() : none;
    EventPlayerInfo me = EventLinks::Current().Player();
    for (size_t i = 0; i < players.size(); ++i) {
        BR_MiniPlayer& cell = *players[i];
        // With 5 cells and 3 rows, cells 0 to 2 show ranks 1 to 3 and the others hide; rows beyond
        // the last cell are not shown.
        bool shown = i < rows.size();
        cell.GetNode().SetActive(shown);
        if (!shown) continue;
        const CollectiblePlayer& row = rows[i];
        int rank = static_cast<int>(i) + 1;
        cell.SetMine(row.isPlayer);
        // The player's name and picture come from the current profile, not from the row; only the
        // score is the row's.
        if (row.isPlayer)
            cell.SetPlayer(rank, me.ava, me.frame, me.name, row.score, 0);
        else
            cell.SetPlayer(rank, row.ava, row.frame, row.name, row.score, 0);
    }
}

}  // namespace cv
