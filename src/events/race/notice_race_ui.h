#pragma once
#include <memory>

#include "core/tutorial/tutorial_panel.h"
#include "engine/anim/ease.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Node;
class Text;
struct UserRace;

// A toast that slides in to tell of a rival's progress in the race, stays two seconds and slides back.
// One shows at a time; a request while one shows is dropped.
class NoticeRaceUI : public Component {
public:
    Node* rect = nullptr;
    Node* posTarGet = nullptr;
    Node* posInit = nullptr;
    Text* content = nullptr;
    std::shared_ptr<CancelToken> cancellTk = std::make_shared<CancelToken>();
    bool isShowing = false;
    Ease ease = Ease::OutBack;
    float duration = 0.5f;

    void OnCreated() override;
    void OnDestroyed() override;

    void SetUp(const UserRace& user);
    void SetUpPriority(const UserRace& user);

private:
    void Show(std::string text);
    static Routine Toast(Ref<NoticeRaceUI> self, std::shared_ptr<CancelToken> token);
};

}  // namespace cv
