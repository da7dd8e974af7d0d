#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/data_assets.h"
#include "core/windows/popup.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class Image;
class Node;
class PlayerScrewChallengeData;
class Text;

// The bar of the gold-screw ladder: the count toward the current step. Shown anew, it fills from what
// the player saw last up to the count; a step reached on the way is taken (its reward window shows)
// when the caller allows it.
class ScrewChallengeProgress : public Component {
public:
    Image* fillProgress = nullptr;
    Text* txtProgress = nullptr;

    void OnCreated() override;
    void UpdateView(PlayerScrewChallengeData& data, const ScrewChallengeRewardDataSO& rewards, bool showReward);
};

// The challenge's button with its bar; the only place where a reached step is taken.
class ScrewChallenge : public Component {
public:
    static constexpr std::string_view kLayout = "quests/screw_challenge_button";

    Button* btnClick = nullptr;
    ScrewChallengeProgress* screwChallengeProgress = nullptr;
    ScrewChallengeRewardDataSO screwChallengeRewardDataSO;
    PlayerScrewChallengeData* data = nullptr;

    void OnCreated() override;
    void OnStarted() override;
    void OnClick();
};

// One step of the ladder in the popup.
class ScrewChallengeRewardDisplay : public Component {
public:
    Image* indexBg = nullptr;
    Text* txtIndex = nullptr;
    std::string unSelectBG;
    std::string selectBG;
    RewardType rewardType = RewardType::None;
    Node* rewardGroup = nullptr;
    Node* lockIcon = nullptr;
    Node* done = nullptr;
    Node* effect = nullptr;

    void OnCreated() override;
    void UpdateView(int index, const PlayerScrewChallengeData& data, bool locked, const RewardData& reward);
};

// The popup's column of steps, in step order.
class ScrewChallengeRewardVerticalGroup : public Component {
public:
    std::vector<ScrewChallengeRewardDisplay*> screwChallengeRewardDisplays;

    void OnCreated() override;
    void LoadData(const PlayerScrewChallengeData& data, const ScrewChallengeRewardDataSO& rewards);
};

// The five steps and their rewards, with a bar of its own that never takes a step.
class ScrewChallengePopup : public Popup {
public:
    static constexpr std::string_view kLayout = "quests/screw_challenge_popup";

    ScrewChallengeRewardVerticalGroup* screwChallengeRewardVerticalGroup = nullptr;
    ScrewChallengeProgress* screwChallengeProgress = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnClickClose() override;

    void OnShow(PlayerScrewChallengeData* data, const ScrewChallengeRewardDataSO* rewards);
};

// The reward of a reached step. Its claim grants nothing: gold screws have no source yet.
class ScrewChallengeRewardPanel : public Popup {
public:
    static constexpr std::string_view kLayout = "quests/screw_challenge_reward";

    Image* rewardIcon = nullptr;
    Text* txtValue = nullptr;
    Button* btnClaim = nullptr;
    // By RewardType value.
    std::vector<std::string> iconRewards;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnClickClose() override;

    void OnShow(RewardData reward);
    void OnClickClaim();
};

}  // namespace cv
