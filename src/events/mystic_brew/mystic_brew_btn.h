#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace cv {

class MysticBrewManager;
class Node;
class Rig;
class Text;

// Zerevu Devi's home button: the cauldron of the stage being brewed (its brew's colour, skins "0" to
// "5"), a state line ("Open", "Finished", "Result" or the time left) and a badge. It stands only while
// the player has something to do in the event, and a tap opens the window on the part that fits.
//
// Layout ids: "icon" (the cauldron's rig), "state", "noti". A plain component, not a feature button:
// the event shows itself only once its window has been entered.
class MysticBrewBtn : public Component {
public:
    static constexpr std::string_view kLayout = "events/mystic_brew/button";
    static constexpr std::string_view kRig = "events/mystic_brew/cauldron";
    // The highest skin of the icon: stages brewed in later cauldrons show it.
    static constexpr int kTopSkin = 5;

    bool isUnlock = false;
    Text* eventState = nullptr;
    Node* noti = nullptr;
    Rig* anim = nullptr;
    int iconState = -1;
    bool updateIconState = true;
    float timer = 0;
    std::chrono::duration<double> ts{};

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float dt) override;

    void SetUp() { DelaySetUp(); }
    void DeActiveBtn();
    void DelaySetUp();
    void SetSkin();
    // One pass of the refresh (the once-a-second update runs it).
    void Refresh();
    void OnClickBtn();

private:
    void SetState(const std::string& text);
    void SetNoti(bool shown);
};

}  // namespace cv
