#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "quests/daily/daily_task.h"

namespace cv {

class Image;
class Node;
class Text;

// One quest row of the quest panel, and the quest in the home bubble: its text, its progress, its stars
// and the button of its state (go, claim, or the done mark). A finished row moves to the top, a claimed
// one to the bottom; every other row sits at its quest's place.
class TaskInfoUI : public Component {
public:
    Text* description = nullptr;
    Text* progressBar = nullptr;
    Text* reward1 = nullptr;
    Text* reward2 = nullptr;
    Text* star = nullptr;
    Node* btnGo = nullptr;
    Node* btnChange = nullptr;
    Node* btnClaim = nullptr;
    Node* btnOk = nullptr;
    Image* rewardImg2 = nullptr;
    Image* fillBar = nullptr;
    Image* Bgr = nullptr;
    Node* starImg = nullptr;
    // Backgrounds by state: claimed, claimable, in progress.
    std::array<std::string, 3> images;
    // Run after each claim of this row.
    std::vector<std::function<void()>> claimAction;
    TaskName taskName = TaskName::None;
    int id = -1;
    // The row shows the big quest (the home bubble does, under id 5).
    bool bigTask = false;
    bool isClaims = false;
    // The row sorts itself among its siblings (the panel's list); the bubble's row stays where it is.
    bool sorts = true;

    // Finds its parts in the row's layout (quests/task_row).
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void SetUp(int id, const DailyTaskInfo& task);
    // The big quest, as the home bubble shows it.
    void SetUpBig(const DailyTaskInfo& task);
    void OnClickClaim();
    void OnClickGoTo();
    void OnClickChange();
    // Runs the action after that many frames, unless the row goes first.
    void DelaySetUP(std::function<void()> action, int frames);

private:
    static Routine Delayed(Ref<TaskInfoUI> self, std::function<void()> action, int frames);
    static Routine PopIn(Ref<TaskInfoUI> self);
    static Routine Claim(Ref<TaskInfoUI> self);
    // The claim itself, at the end of the row's claim sequence.
    void ClaimQuest();
    void Refresh();
    void Show(const DailyTaskInfo& task);
    void MoveTo(int index);
    bool subscribed_ = false;
    // Tapped, and the quest not claimed yet.
    bool claimPending_ = false;
    // The scale the layout gives the row (the home bubble's is smaller); its animations end on it.
    Vec2 restScale_{1, 1};
};

}  // namespace cv
