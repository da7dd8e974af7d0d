#pragma once
#include <functional>
#include <string>

#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/signal.h"

namespace cv {

class AnimNuvi;
class BoxContainGIft;
class Image;
class Node;
class Text;

// What every gift box hears: a press on one box closes the contents tooltips of all of them. The
// daily missions' star boxes use the second list.
struct EventNuvi {
    static Signal<>& OnCLickBoxReward();
    static Signal<>& OnClaimedGiftInTaskDailyQuest();
};

// One gift box on a progress line: its target label, a marker and a pulse while it can be claimed, a
// tick once claimed, and a tooltip of its contents. A press claims it when it can be claimed and
// otherwise opens or closes the tooltip.
class BoxGiftOnlineReward : public Component {
public:
    BoxContainGIft* boxContainGIft = nullptr;
    // The tooltip that shows the contents; the filling box may sit elsewhere, on a node that stays active.
    Node* toolTip = nullptr;
    Node* iconNotice = nullptr;
    Node* check = nullptr;
    bool canReceive = false;
    Text* minute = nullptr;
    int id = 0;
    std::function<void(int)> action;
    AnimNuvi* animNOtice = nullptr;
    Node* fx = nullptr;
    Image* iconGift = nullptr;
    // Opaque: the stand behind would show through a claimed gift and muddy it.
    Color colorFade{0.62f, 0.6f, 0.58f, 1};
    Color colornormal = Color::White();
    bool isShow = false;

    // Makes the box on `boxNode` of a box layout ("tooltip" with "contents", "notice", "check", "minute",
    // "fx", "gift-icon"); its tooltip's filler goes under `fillers`, a node that stays active while the
    // panel hides.
    static BoxGiftOnlineReward& Attach(Node& boxNode, Node& fillers);

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void SetUp(const RewardGiftData& gift, bool claimable, int index, std::function<void(int)> claim,
               const std::string& label, bool claimed);
    void OnClick();
    void ShowBoxGift();
    void HideBoxGift();

private:
    Node* Tooltip() const { return toolTip; }
    void PopIn();
};

}  // namespace cv
