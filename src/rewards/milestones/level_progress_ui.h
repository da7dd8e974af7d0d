#pragma once
#include <string_view>
#include <vector>

#include "core/bus/message_system.h"
#include "core/util/reward_kinds.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class BoxContainGift;
class Node;
class ProgressInfor;
class Text;

// The milestone chest bar: on the result screen the levels done since the last milestone towards the
// next, filling after each result and paying a milestone the level just won has reached; on a node of
// the home path, the chest of that level while its milestone is still to come.
//
// The result screen's bar pays at the end of its win animation. A bar torn down before then (the player
// quits or leaves first) runs that pay check as it goes, and grants the bundle with no window.
class LevelProgressUI : public Component {
public:
    // One chest view per bundle size: the view at index n - 1 shows a bundle of n rewards.
    std::vector<Ref<BoxContainGift>> giftBoxs;
    ProgressInfor* progress = nullptr;
    RewardGiftData reward;
    // On the home path: it hears no level results.
    bool isInHome = false;
    // What is shown, hidden and scaled; the component's own node when unset.
    Node* bar = nullptr;
    // "Chest at level N" over a result bar; may be absent.
    Text* caption = nullptr;
    // What the claim's window runs as it closes (the home screen puts its state back to Home).
    Action claimClosed;

    // Builds the layout into the slot and gives it a bar on `host`, which must stay active while the bar
    // animates (a result window's root, whose content is shown a frame after the result arrives).
    static LevelProgressUI& Place(Node& host, Node& slot, std::string_view layout, bool isInHome);

    // A result screen's bar hears the level results (Place calls it for one).
    void Listen();
    void OnDestroyed() override;
    // A quit pays what the bar would have paid, while the save is still open.
    void OnQuit() override;

    // A level result: a win fills the bar up to the level just passed, a loss shows where it stands.
    void UpdateWin(bool won);
    // The chest of that level, while its milestone is unpaid.
    void HandelInHome(int level);
    void SetUp(const RewardGiftData& gift);
    // Opens the reward window with the bundle shown, without testing or marking any claim: no control
    // of the game's screens runs it.
    void Claim();

    // Win animations whose pay check has not run yet.
    int PendingPays() const { return pendingPays_; }

private:
    Node& Bar() const;
    void ShowProgress(int value, int target, float from, float to, float seconds, Action then);
    void PayCheck();
    void PayUnclosed();
    static Routine HandelInWinGame(Ref<LevelProgressUI> self);
    static Routine HandelInLoseGame(Ref<LevelProgressUI> self);

    int pendingPays_ = 0;
    bool listening_ = false;
};

}  // namespace cv
