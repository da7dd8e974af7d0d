#include "events/quest_pin/quest_icon_game_play.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace cv {

void QuestIconGamePlay::OnCreated() {
    SetPoolName(PoolName::QuestPin);
    Node& node = GetNode();
    rec = &node;
    cg = node.Get<CanvasGroup>();
    if (!cg) cg = &node.Add<CanvasGroup>();
    if (Node* amount = node.FindById("amount")) amountTxt = amount->Get<Text>();
}

void QuestIconGamePlay::OnDeactivated() {
    // A pin taken back early (the level left) must not return itself a second time later.
    KillTweens(GetNode());
    if (cg) KillTweens(*cg);
}

void QuestIconGamePlay::Init(float x, float y) {
    Node& node = GetNode();
    KillTweens(node);
    KillTweens(*cg);
    cg->alpha = 1;
    node.position = {x, y};
    node.scale = {0, 0};
    CanvasGroup* group = cg;
    DoScale(node, 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([this, group] {
        DoFade(*group, 0.f, 0.5f).SetDelay(0.1f).OnComplete([this] { Return(); });
    });
    // Canvas y runs down: rising is a smaller y.
    DoMoveY(node, y - worldUnit, 1.f).SetDelay(0.1f);
}

}  // namespace cv
