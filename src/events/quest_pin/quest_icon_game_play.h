#pragma once
#include <string_view>

#include "core/base/pool_object.h"

namespace cv {

class CanvasGroup;
class Node;
class Text;

// The little pin that rises from a collected screw inside a level: it pops in, climbs, fades and goes
// back to the level's pool.
class QuestIconGamePlay : public PoolObject {
public:
    static constexpr std::string_view kLayout = "events/quest_pin/icon";

    CanvasGroup* cg = nullptr;
    Text* amountTxt = nullptr;  // not shown
    Node* rec = nullptr;
    // One world unit of the board, in canvas units: how far the pin climbs.
    float worldUnit = 100;

    void OnCreated() override;
    void OnDeactivated() override;

    // At a point of the level's canvas layer the pool lies in.
    void Init(float x, float y);
};

}  // namespace cv
