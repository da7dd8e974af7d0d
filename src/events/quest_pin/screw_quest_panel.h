#pragma once
#include <string_view>
#include <vector>

#include "core/windows/popup.h"

namespace cv {

class Node;
class ScrollView;
class Text;
class Image;
class ScrewQuestLineUI;
class TutMasterPassPanel;

// Revez Ovede's window over Home: every tier of the ladder as a rung, scrolled to the one being
// filled, with a how-to behind its help button.
class SCrewQuestPanel : public Popup {
public:
    static constexpr std::string_view kLayout = "events/quest_pin/panel";

    static SCrewQuestPanel* Instance();

    std::vector<ScrewQuestLineUI*> screwQuestLineUIs;
    Node* content = nullptr;
    ScrollView* contentRec = nullptr;
    Image* bar = nullptr;     // not used
    Text* rateTxt = nullptr;  // not used
    TutMasterPassPanel* tut = nullptr;
    int yPadding = 0;

    void OnCreated() override;
    void OnDestroyed() override;

    void ShowPublic();
    void SetUp();
    // The rung of a tier, made on first use.
    ScrewQuestLineUI& Line(int id);
    void PlayShowAnimation(Action callback) override;
    void PlayHideAnimation(Action callback) override;
    void OnClickClose() override;
    void Hide() override;
    void Show() override;
    void OpenTut();

private:
    void ScrollToCurrent();
};

}  // namespace cv
