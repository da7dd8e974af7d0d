#pragma once
#include <vector>

#include "core/windows/popup.h"
#include "engine/anim/routine.h"

namespace cv {

class Button;
class FlagBtn;
class GridLayout;
class Image;
class Node;
class ProfileManager;
class Text;
class TooltipBtn;
struct SpriteFrame;

// The profile window: the player's avatar in its frame, name, level and flag, and a grid of flags,
// avatars or frames to pick from. Opens on the flag tab. Made by its placement at each opening.
class ProfilePopUp : public Popup {
public:
    Image* ava = nullptr;
    Image* flag = nullptr;
    Image* frame = nullptr;
    Text* name = nullptr;
    Text* level = nullptr;
    Text* country = nullptr;  // the flag's country, when the layout has the label
    // The grid's cells, enough for the longest list.
    std::vector<FlagBtn*> flagLists;
    Node* selectFrame = nullptr;   // the flag tab's mark
    Node* selectFrame2 = nullptr;  // the avatar and frame tabs' mark
    Node* content = nullptr;       // what scrolls
    Button* editBtn = nullptr;
    GridLayout* group = nullptr;
    std::vector<Node*> subPanel;  // [0] the grid panel
    std::vector<Image*> imagesTab;
    const SpriteFrame* spriteTab[2] = {nullptr, nullptr};  // selected, not selected
    int currentTab = 0;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void Show() override;
    void SetUpList(int tab);
    void SetInfo();
    void SetGroup(int tab);
    void SetButton(int tab);
    void OnSelectItems(int index);
    void OnClickFlag(int index);
    void OnClickAva(int index);
    void OnClickFrame(int index);
    void OnClickEdit();
    void OnClickClose() override;

private:
    // The tooltips of the grid open one at a time; none closes them all.
    void OnTooltip(TooltipBtn* shown);
    void PlaceTooltip(TooltipBtn& shown) const;
    // How many cells the grid shows before it is scrolled, on the current tab.
    int CellsOnFirstScreen() const;
    void Picked();
    void ShowCountry();
    void MakeCells(int count);
    Routine MakeRestOfCells();
    void SetUpCell(ProfileManager& profile, size_t i, int firstScreen);
    int SelectedIndex(const ProfileManager& profile) const;
    int cellsWanted_ = 0;
    bool listShown_ = false;  // a tab has been set up: new cells are filled as they come
    const SpriteFrame* adSprite_ = nullptr;
    const SpriteFrame* coinSprite_ = nullptr;
    std::vector<const GridLayout*> looks_;                  // the grid of each tab
    const SpriteFrame* cellLooks_[2] = {nullptr, nullptr};  // the flag cell, the avatar and frame cell
};

}  // namespace cv
