#pragma once
#include "engine/scene/component.h"

namespace cv {

class Node;

// A tab over the daily gift and the daily quests, on both windows: one opens the quests, the other the
// daily gift. The quests' tab carries their badge, and a lock while they are locked.
class BTNNavDailyQuest : public Component {
public:
    Node* noticeDailyQuest = nullptr;
    Node* lockBtn = nullptr;
    // The daily gift's tab; else the quests'.
    bool gift = false;

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDestroyed() override;

    void UpdateNotice();
    void OpenDailyQuest();
    void OpenDailyGift();

private:
    bool listening_ = false;
};

}  // namespace cv
