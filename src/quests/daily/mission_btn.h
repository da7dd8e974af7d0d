#pragma once
#include <string_view>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Node;
class TaskInfoUI;

// The home quest button: a badge while a quest waits for its claim, and a bubble under it that shows one
// quest of the day, chosen by the quest manager. The bubble hides by its own button and leaves a small
// arrow that brings it back. The bubble is the button's last child, and the column the last of the
// screen's left side, so it draws over the path without being moved to another layer.
class MissionBtn : public Component {
public:
    static constexpr std::string_view kLayout = "quests/mission_button";

    static MissionBtn* Instance();
    // The button into the home screen's left column, beside the daily gift.
    static MissionBtn& Place(Node& home);

    Node* btn = nullptr;
    Node* noti = nullptr;
    Node* popupTask = nullptr;
    TaskInfoUI* taskUI = nullptr;
    Node* arrowShow = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;

    void SetUp();
    void ShowMission();
    void OnChangeTask();
    void OnClaimedElsewhere();
    void OnClickHide();
    void OnClickBtn();

private:
    static Routine SetUpTask(Ref<MissionBtn> self);
    void UpdateNoti();
    RoutineHandle preparing_;
};

}  // namespace cv
