#pragma once
#include <string_view>

#include "events/models/collectible.h"

namespace cv {

// Ror Izev's model: a window, and in it one run from the join until every tower gift is claimed or its
// time is up. The leaderboard rows of the collecting model are kept only because the framework keeps
// them; the play is the win streak. A run that ends leaves the window open (no break), and a window
// that closes with tower gifts outstanding marks them for the finished page.
class SkyRiseCollectible : public Collectible {
public:
    static constexpr std::string_view kName = "SkyRiseCollectible";
    static constexpr std::string_view CHECK_REWARD_END_EVENT = "CheckEndSkyRise";

    explicit SkyRiseCollectible(Device& device) : Collectible(std::string(kName), device) {}

    // The run ends: FinishSession, its end time and rows gone, the window still open.
    void EndEvent() override;
    // The window closes: the record goes, and outstanding gifts are marked for the finished page.
    void CloseEvent() override;
};

}  // namespace cv
