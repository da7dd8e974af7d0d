#pragma once
#include <functional>

#include "engine/scene/component.h"

namespace cv {

class Button;
class Image;
class Node;
class Text;
class TooltipBtn;
struct SpriteFrame;
struct UnlockInfo;

// One cell of the profile window's grids: a flag, an avatar or a frame. It knows whether its item is the
// player's and, when it is not, how it is unlocked: free, for coins, for a video, by a purchase made
// elsewhere, or by winning it in an event (its tooltip says which).
class FlagBtn : public Component {
public:
    Image* flag = nullptr;
    // The lock over a locked item; its icon shows the way to unlock it (a coin, a video) or the lock.
    Node* lockUI = nullptr;
    Image* lockIcon = nullptr;
    Button* btn = nullptr;
    Text* priceText = nullptr;
    Text* tooltipMess = nullptr;
    const SpriteFrame* ad = nullptr;
    const SpriteFrame* coin = nullptr;
    TooltipBtn* tooltip = nullptr;  // may be absent
    std::function<void(int)> act;
    // The grid's handler of tooltips, which opens one at a time.
    std::function<void(TooltipBtn*)> tooltipGroup;
    int id = 0;
    int tab = 0;  // 0 flag, 1 avatar, 2 frame
    // Cells pop in one after another by their place in the grid; those past this place pop in with the
    // last one of the first screen, so that a quick scroll down a long list finds no empty rows.
    int popInStagger = 1 << 30;

    void OnCreated() override;
    void OnDestroyed() override;

    void SetUp(int tab, int index, std::function<void(int)> callback, const SpriteFrame* picture);
    bool IsUnlock() const;
    void SetUpLock(int tab);
    void SetUpInfo(const UnlockInfo& info);
    void OnClickBuy(int tab);
    void UnlockItem();
    void SetUnlock();
    void OnClickSetItem();

private:
    void Bind(std::function<void()> click, bool playsOwnSound);
    const SpriteFrame* lockSprite_ = nullptr;
    Node* pricePlate_ = nullptr;
};

}  // namespace cv
