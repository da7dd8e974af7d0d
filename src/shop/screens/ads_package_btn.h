#pragma once
#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"

namespace cv {

class Text;

// The shop's video button: coins (or tickets) for a watched video. It pulses to be noticed, and takes no
// second press until the counter has counted the last reward in.
class AdsPackageBtn : public Component {
public:
    bool hasAnim = true;
    // The coins come from the remote values.
    bool hasRemoteCoin = true;
    BrennicRewardData reward;
    Text* priceText = nullptr;
    Text* priceText2 = nullptr;
    bool canClick = true;

    // A test build's grant pays this many coins.
    static constexpr int32_t kTestCoins = 100000;

    void OnClick();
    void OnReward(bool testGrant = false);

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace cv
