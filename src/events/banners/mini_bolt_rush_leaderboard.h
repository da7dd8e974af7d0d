#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace cv {

class BR_MiniPlayer;

// The banner's leaderboard of a running session: one cell per row view, in the rows' last sorted order,
// filled each time it shows. Cells without a row hide.
class MiniBoltRushLeaderboard : public Component {
public:
    std::vector<BR_MiniPlayer*> players;

    void OnCreated() override;
    void OnActivated() override;
    void SetUp();
};

}  // namespace cv
