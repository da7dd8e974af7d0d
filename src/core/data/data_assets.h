#pragma once
#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/save/player_skins_data.h"
#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"

namespace cv {

// One reward of the screw challenge: a kind and a count (minutes for LiveUnlimit).
struct RewardData {
    RewardType rewardType = RewardType::None;
    int value = 0;
};

// The rewards of the screw challenge's gold-screw targets, in target order.
struct ScrewChallengeRewardDataSO {
    std::vector<RewardData> screwChallengeRewardDatas;

    // The entry at the index, or nothing at or past the end.
    const RewardData* GetScrewChallengeRewardData(int index) const;
    // data/ScrewChallengeRewardData.json; a file that cannot be read gives no rewards, with a log line.
    static ScrewChallengeRewardDataSO Load();
};

enum class TypeSkin { Free = 0, LevelProgress = 1, Iap = 2 };
enum class Theme { Normal = 0, Halloween = 1, Christmas = 2 };
BOOST_DESCRIBE_ENUM(TypeSkin, Free, LevelProgress, Iap)
BOOST_DESCRIBE_ENUM(Theme, Normal, Halloween, Christmas)

// One skin of a catalogue. Pictures are sprite names.
struct SkinDisplayData {
    std::string icon;
    std::string preview;
    std::string BG;
    int price = 600;
    TypeSkin typeSkin = TypeSkin::Free;
    SkinType skinType = SkinType::Background;
    Theme theme = Theme::Normal;
    int levelUnlock = 0;
    int id = 0;
};

// One catalogue of skins, loaded from data/SkinsData/<kind>.json.
struct SkinsDataSO {
    std::vector<SkinDisplayData> skinDisplayDatas;

    // Numbers the entries by position and gives them the kind.
    void UpdateData(SkinType kind);
    // A catalogue that cannot be read is empty, with a log line naming the file and the fault.
    static SkinsDataSO Load(SkinType kind);
};

const char* SkinTypeName(SkinType kind);

// A debug helper of the ad mediation: shown only when "Enable_Max_Mediation_Helper" is set.
class TestMaxAd : public Component {
public:
    void OnActivated() override;
};

}  // namespace cv
