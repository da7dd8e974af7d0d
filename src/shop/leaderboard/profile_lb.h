#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "shop/leaderboard/leaderboard_row.h"

namespace cv {

class Image;
class Node;
class Text;
struct SpriteFrame;

// One row of the leaderboard window: the medal or the rank, the avatar in its frame (players only), the
// flag and the name, and the level or the country's sum. Names are drawn as typed: a name is never markup.
class ProfileLB : public Component {
public:
    // The rank label of a player outside the fetched rows, by level.
    static constexpr int kLevelMilestone[] = {20, 50, 100, 150, 200, 250, 300};
    static constexpr const char* kRankMileStone[] = {"5000+", "4000+", "3000+", "2000+", "1000+", "500+", "100+"};
    static constexpr const char* kTopRankLabel = "50+";
    static constexpr Vec2 kMedalTop{-323.1f, -19.2f};
    static constexpr Vec2 kMedalRest{-323.1f, -10.f};
    static constexpr float kInfoOnCountries = -150;
    // Names come from other devices and may be any length: past this many code points one is cut, so
    // that it stays inside its row on two lines (the longest country name has 44).
    static constexpr size_t kNameLimit = 48;

    bool isMySelf = false;
    Text* name = nullptr;
    Node* infoZone = nullptr;
    Image* medal = nullptr;
    Image* ava = nullptr;
    Image* flag = nullptr;
    Image* bg = nullptr;
    Image* frame = nullptr;
    Text* scoreText = nullptr;
    Text* tilteText = nullptr;
    Text* rankText = nullptr;
    const SpriteFrame* goldMedal = nullptr;
    const SpriteFrame* silverMedal = nullptr;
    const SpriteFrame* brozenMedal = nullptr;
    // The own row's and the first three's backgrounds, sprite and tint as the layout's looks give them.
    const Image* myBG = nullptr;
    const Image* topBG = nullptr;
    LeaderboardRow info;

    void OnCreated() override;
    // Finds the row's parts; safe to call again.
    void Bind();

    void SetUp(int rank, const LeaderboardRow& row, bool isLevel);
    void Clear();
    static std::string HandleRankMileStone(int level);
    // The name as the row shows it: cut after kNameLimit code points, with an ellipsis.
    static std::string ShownName(const std::string& name);
    const SpriteFrame* GetMedal(int rank) const;
    const SpriteFrame* GetAva(int id) const;
    const SpriteFrame* GetFlag(const std::string& country) const;
    const SpriteFrame* GetFrame(int id) const;

private:
    // The layout's own pictures, shown when the profile gives none.
    const SpriteFrame* defaultAva_ = nullptr;
    const SpriteFrame* defaultFlag_ = nullptr;
    void Show(Image* image, const SpriteFrame* sprite, const SpriteFrame* fallback);
};

}  // namespace cv
