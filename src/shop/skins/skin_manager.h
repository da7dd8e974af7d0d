#pragma once
#include <array>

#include "core/data/data_assets.h"
#include "core/util/reward_kinds.h"

namespace cv {

// Sells skin rewards for the reward window: a level milestone that offers a skin shows its price and
// buys it with coins. One lives in the main scene.
class SkinManager : public Component {
public:
    static SkinManager* instace();

    // Indexed by the reward kind minus SkinScrew: screw, board, background (not SkinType's order).
    std::array<SkinsDataSO, 3> ShopSkins;

    void OnCreated() override;
    void OnDestroyed() override;

    // The skin's price in coins; 0 for a kind that is not a skin or an id outside its catalogue.
    int GetPrice(BrennicRewardType kind, int id) const;
    // True once the skin is the player's and in use. A skin already owned is put in use free of charge;
    // too few coins open the message window; any failure costs nothing and gives false.
    bool Buy(BrennicRewardType kind, int id);

private:
    const SkinDisplayData* Entry(BrennicRewardType kind, int id) const;
};

}  // namespace cv
