#pragma once
#include <optional>
#include <string_view>

#include "engine/anim/ease.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "quests/daily/daily_task.h"

namespace cv {

class Image;
class Node;
class Text;

// The toast of quest progress: it slides in on "DailyQuest.FinishTask", shows the quest moving up one
// step, ticks it when done, and slides out. It lives in the main scene, over every screen.
class NoticatonDailyQuest : public Component {
public:
    static constexpr std::string_view kLayout = "quests/quest_toast";

    Node* taskInfoUIRec = nullptr;
    Node* posTarGet = nullptr;
    Node* posInit = nullptr;
    Text* description = nullptr;
    Text* reward1 = nullptr;
    Text* progressBar = nullptr;
    Image* progress = nullptr;
    Node* doneIcon = nullptr;
    float valProgres = 0;
    std::optional<DailyTaskInfo> _taskInfo;
    Ease ease = Ease::OutBack;
    float duration = 0.5f;

    // The toast's layer under the main scene's root.
    static NoticatonDailyQuest& Place(Node& root);

    void OnCreated() override;
    void OnDestroyed() override;

    void SetUp(DailyTaskInfo task);

private:
    static Routine Anim(Ref<NoticatonDailyQuest> self);
    void StopTweens();
    RoutineHandle anim_;
};

}  // namespace cv
