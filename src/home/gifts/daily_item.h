#pragma once
#include <string>

#include "engine/scene/component.h"

namespace cv {

class BoxContainGIft;
class DailyGiftPanel;
class Image;
class Node;
class Text;

// One day of the calendar: its label, its gift, and one of three looks (claimed with a tick, today's
// glowing one, or still to come). A press on today's cell claims it, as the claim button does.
class DailyItem : public Component {
public:
    DailyGiftPanel* dailyGiftPanel = nullptr;
    bool isSetPrize = true;
    Node* tickObj = nullptr;
    Image* prizeHolder = nullptr;
    Text* dayText = nullptr;
    // The three looks' sprites: today, claimed, still to come.
    std::string selectDay, doneDay, incomingDay;
    Node* giftHolder = nullptr;
    BoxContainGIft* toolTip = nullptr;
    BoxContainGIft* boxContainGift = nullptr;
    int day = 1;

    void OnCreated() override;
    void OnDeactivated() override;

    void SetUp(int dayNumber);
    void SetSprite();
    void SetState();
    // Shows the claimed look and its tick at once.
    void ShowClaimed();
    void OnClickClaim();
};

}  // namespace cv
