/*
 * Adds bolts to the board and works out where each one stands. boltLocal must stay as long as the
 * board's bolt list, so bolts are added through MoreBolt and cleared through ResetLevelObjects.
 */
#include "modes/nut_merge/level_objects.h"

#include "modes/nut_merge/bolt_manager.h"

namespace cv {

void LevelObjects::MoreBolt(bool isSetupLevel) {
    int n = static_cast<int>(board_.bolts.size());
    if (n > 5) return;
    int column = n / maxRow;
    if (column >= 1 && group1.y != -3.8f) group1 = {0, -3.8f};
    board_.AddBolt();
    boltLocal.emplace_back();
    if (board_.bolts.size() == 5) group2 = {0, -0.2f};
    if (board_.bolts.size() == 6) {
        group2 = {0.5f, -0.2f};
        group1 = {-0.5f, -3.8f};
    }
    UpdateListBolt(column);
}

void LevelObjects::InitLevelObject(int numberBolt) {
    if (numberBolt <= 0 || numberBolt == static_cast<int>(board_.bolts.size())) return;
    for (int i = 0; i < numberBolt; ++i) MoreBolt(true);
}

void LevelObjects::UpdateListBolt(int column) {
    // The row must be the last one, as k counts every bolt from its first one on. With spacing 1,
    // three bolts stand at -2, 0 and 2, two at -1 and 1, and a single one at 0.
    int first = maxRow * column;
    int k = static_cast<int>(board_.bolts.size()) - first;
    for (int i = 0; i < k; ++i)
        boltLocal[static_cast<size_t>(first) + static_cast<size_t>(i)] = {spacing + static_cast<float>(2 * i - k), 0};
}

void LevelObjects::ResetLevelObjects() {
    board_.bolts.clear();
    boltLocal.clear();
}

BoltSpot LevelObjects::Spot(int index) const {
    const BoltSpot& holder = index < maxRow ? group1 : group2;
    const BoltSpot& local = boltLocal[static_cast<size_t>(index)];
    return {holder.x + local.x, holder.y + local.y};
}

}  // namespace cv
