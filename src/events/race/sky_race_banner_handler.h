#pragma once
#include "engine/scene/component.h"

namespace cv {

class Button;
class Node;

// The race's banner on the level's result screen (layout "events/race/win_banner"): an invitation to
// join while a race can be joined, the mini leaderboard while one runs, and the way to the result when
// the player's race is over. It shows only when the result screen's chooser turns it on.
class SkyRaceBannerHandler : public Component {
public:
    static constexpr std::string_view kLayout = "events/race/win_banner";

    enum class Part { None, Join, MiniLB, End };

    Node* banner = nullptr;
    Node* End = nullptr;
    Node* Join = nullptr;
    Node* MiniLB = nullptr;
    Button* viewRewardBtn = nullptr;
    Button* joinBtn = nullptr;

    static SkyRaceBannerHandler& Attach(Node& root);

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void SetUp();
    void OnJoin();
    void OnViewReward();
    // Which part the banner shows now, or none when it hides.
    static Part PartToShow();
    // The result screen's own race window, made on first need over the result screen.
    static class RacePanel* Window(Node& from);
};

}  // namespace cv
