#pragma once
#include "shop/skins/skin_title_toggle.h"

namespace cv {

// A tab of the skin shop: its lit face shows over the plain one while it is on, its icon takes the lit
// picture, and its label changes colour.
class SkinTitleNew : public SkinTitleToggle {
public:
    Image* icon2 = nullptr;
    Text* textTilte = nullptr;
    std::string activeIcon;
    Color activeColor = Color::White();
    Color deActiveColor{0.96f, 0.9f, 0.8f, 1};
    // The lit face, laid over the tab's own sliced picture so that the tab keeps its size.
    Node* onFace = nullptr;

    void OnCreated() override;
    void UpdateView() override;

private:
    std::string plainIcon_;
};

}  // namespace cv
