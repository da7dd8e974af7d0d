#pragma once
#include <chrono>

#include "home/buttons/feature_btn.h"

namespace cv {

class Node;
class Text;

// The race's home button: "Open" while a race can be joined, the time left while one runs, "Finished"
// when a result waits. It hides while the race rests between races and when the window has closed.
// Its layout is "events/race/button": the root holds this component, "race-button" is what shows.
class RaceBtn : public FeatureBtn {
public:
    static constexpr std::string_view kLayout = "events/race/button";
    static constexpr std::string_view kFeatureName = "Zez Avez";

    bool isUnlock = false;
    int eventStateBtn = 0;
    Text* eventState = nullptr;
    Node* noti = nullptr;
    Node* body = nullptr;
    float timer = 0;
    std::chrono::duration<double> ts{};
    bool canUpdateBtnState = true;

    // Gives a made layout its behaviour.
    static RaceBtn& Attach(Node& root);

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float dt) override;
    void LoadRemote() override;

    void OnClickBtn();
    void SetUp() { DelaySetUp(); }
    void DelaySetUp();
    void DeActiveBtn();

private:
    void Refresh();
    void Connect();
    void Disconnect();
    bool connected_ = false;
};

}  // namespace cv
