#pragma once
#include <chrono>
#include <string_view>

#include "events/framework/progress_event.h"
#include "home/buttons/feature_btn.h"

namespace cv {

class Rig;

// The party's home button: the reindeer of the stage reached (skins "1" to "5"), a state line ("Open",
// the time to close, "Claim" or "Finished") and a red dot while a stage waits. It shows only while the
// party is announced and still has something to offer; a tap opens the window at the right part.
class PumpkinBtn : public FeatureBtn {
public:
    static constexpr std::string_view kLayout = "events/party/button";
    static constexpr std::string_view kRig = "events/party/reindeer_icon";

    bool isUnlock = false;
    Text* eventState = nullptr;
    Node* noti = nullptr;
    Rig* anim = nullptr;
    int iconState = -1;
    // Off once the party is found closed: the lines stop refreshing.
    bool updateIconState = true;
    float timer = 0;
    std::chrono::duration<double> ts{};

    PumpkinBtn() { isEventBtn = true; }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float dt) override;

    void LoadRemote() override;
    void SetUp();
    void DeActiveBtn();
    void OnClickBtn();
    // One pass of the once-a-second refresh.
    void Refresh();
    void SetSkin();

private:
    void SetState(std::string_view text);
    void SetNoti(bool shown);
};

}  // namespace cv
