#pragma once
#include <string_view>

#include "engine/anim/tween.h"
#include "home/buttons/feature_btn.h"

namespace cv {

class ClockUI;
class Image;
class Node;
class Text;

// The season pass's button on Home: the wobbling crown, the tier being filled with its bar, and the
// season's time left. Woods that fly onto it ("MasterPass.UpdateInfor") run its bar to the new count.
class MasterPassBtnHome : public FeatureBtn {
public:
    static constexpr std::string_view kLayout = "quests/master_pass/button";
    static constexpr float kFillSeconds = 0.7f;

    Node* iconLevelCurent = nullptr;
    ClockUI* clock = nullptr;
    Image* progressFill = nullptr;
    Text* progressValue = nullptr;
    Text* progressLevel = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnActivated() override;
    void LoadRemote() override;
    void SetUp();
    void ShowPanel();

private:
    Tween wobble_;
    int shownLevel_ = -1;
};

}  // namespace cv
