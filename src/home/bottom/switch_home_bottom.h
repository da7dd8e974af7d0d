#pragma once
#include <string>

#include "engine/scene/component.h"
#include "home/home_state.h"

namespace cv {

class Button;
class Image;
class Node;

// One tab of the home screen's bottom bar: selecting it writes its home state, shows its panel, moves
// the highlight under it and turns the previous tab off.
class SwitchHomeBottom : public Component {
public:
    HomeState homeState = HomeState::Home;
    Image* view = nullptr;
    // Sprite names of the tab's face (scene data).
    std::string unSelect, select;
    Node* title = nullptr;
    Node* icon = nullptr;
    Button* btnClick = nullptr;
    bool isOn = false;
    Node* viewPanel = nullptr;
    Node* iconRect = nullptr;
    // The tab that is on when the bar starts (scene data).
    bool startsOn = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnStarted() override;

    virtual void OnClick();
    virtual void Select();
    virtual void OnChange();
    virtual void UpdateView();
};

}  // namespace cv
