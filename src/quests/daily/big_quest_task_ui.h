#pragma once
#include "engine/scene/component.h"
#include "quests/daily/daily_task.h"

namespace cv {

class Image;
class Node;
class Text;

// The big quest's row over the quest list: its bar while it runs, a claim once done, a tick once claimed.
class BigQuestTaskUI : public Component {
public:
    Node* fillBar = nullptr;
    Node* btnClaim = nullptr;
    Node* btnOk = nullptr;
    Text* progressText = nullptr;
    Text* rewardText = nullptr;
    Text* description = nullptr;
    Image* fillImg = nullptr;

    void OnCreated() override;
    void SetUp(const DailyTaskInfo& task);
    void OnClickClaim();
};

}  // namespace cv
