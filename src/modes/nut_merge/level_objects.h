#pragma once
#include <vector>

namespace cv {

class BoltManager;

struct BoltSpot {
    float x = 0, y = 0;
    bool operator==(const BoltSpot&) const = default;
};

// Where the bolts stand: up to six in two rows, the first row holding maxRow of them. Each row has a
// holder; a bolt's place is its holder's place plus its own offset in the row.
class LevelObjects {
public:
    explicit LevelObjects(BoltManager& board) : board_(board) {}

    int maxRow = 3;
    float spacing = 1;  // the x offset of every row
    BoltSpot group1;
    // Nothing places the second row before its second bolt, so it starts where it will stand.
    BoltSpot group2{0, -0.2f};
    // Each bolt's offset in its row, by bolt index.
    std::vector<BoltSpot> boltLocal;

    // Adds a bolt and lays out its row again; a seventh is refused. isSetupLevel changes nothing.
    void MoreBolt(bool isSetupLevel = false);
    // Adds numberBolt bolts to those already standing (up to six) when it differs from their number.
    void InitLevelObject(int numberBolt);
    void UpdateListBolt(int column);
    void ResetLevelObjects();

    // Where bolt i stands on the board.
    BoltSpot Spot(int index) const;

private:
    BoltManager& board_;
};

}  // namespace cv
