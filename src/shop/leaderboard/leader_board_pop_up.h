#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/windows/popup.h"
#include "engine/anim/routine.h"
#include "engine/scene/math.h"
#include "shop/leaderboard/leaderboard.h"
#include "shop/leaderboard/leaderboard_sync.h"

namespace cv {

class Image;
class Node;
class ProfileLB;
class ScrollView;
class Text;
struct SpriteFrame;

// The leaderboard window: players ranked by level and countries by the sum of their players' levels,
// 50 rows of each and the player's own row under them. Opening it publishes the player's row (the
// sync), then shows the players' tab; a tab press shows the other after the loading cover. A failed
// fetch lifts the cover on what there is: a tab without data shows only the player's own row.
class LeaderBoardPopUp : public Popup {
public:
    static constexpr int kRows = 50;
    static constexpr double kTabSeconds = 2.5;

    Node* loadingPage = nullptr;
    Node* content = nullptr;
    ScrollView* scroll = nullptr;
    Image* playerTab = nullptr;
    Image* countryTab = nullptr;
    Text* playerText = nullptr;
    Text* countryText = nullptr;
    ProfileLB* myProfile = nullptr;
    const SpriteFrame* activeTab = nullptr;
    Color activeColor;
    Color deActiveColor;
    std::vector<ProfileLB*> profiles;
    int currentLBId = 0;
    std::unique_ptr<Leaderboard> levelLB;
    std::unique_ptr<Leaderboard> countryLB;
    Leaderboard* currentLB = nullptr;
    int tabIdx = 0;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float dt) override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;
    void OnClickTab(int tab);
    void OnClickPlayers() { OnClickTab(0); }
    void OnClickCountries() { OnClickTab(1); }
    // The opening sequence, from the top.
    void WaitForLoading();

    void ShowLB(int tab);
    void LoadMyProfile();
    void LoadList();

    // How the last sync ended (tests and the driver's questions).
    std::optional<LeaderboardSync::Outcome> LastSync() const { return lastSync_; }

private:
    Routine Opening();
    Routine SwitchTab(int tab);
    void ResetList();

    Node* noData_ = nullptr;  // the note over a tab without data
    std::unique_ptr<LeaderboardSync> sync_;
    std::optional<LeaderboardSync::Outcome> lastSync_;
    RoutineHandle opening_;
    RoutineHandle switching_;
};

}  // namespace cv
