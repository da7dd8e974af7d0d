/*
 * Fills the lost-items list from what ResultLinks reports at the moment of showing; Find must have
 * set the pointers first, since Show uses them without a check.
 */
#include "gameplay/results/lost_items_view.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/results/result_links.h"

namespace cv {

LostItemsView LostItemsView::Find(Node& window) {
    LostItemsView view;
    view.heartIcon = &window.Require("heart");
    view.winstreakIcon = &window.Require("winstreak");
    view.masterPassIcon = &window.Require("masterpass");
    view.treasureIcon = &window.Require("treasure");
    view.crownText = &window.Find<Text>("crown-text");
    view.blockText = &window.Find<Text>("block-text");
    view.treasureText = &window.Find<Text>("treasure-text");
    return view;
}

void LostItemsView::Show() const {
    LostItems lost = ResultLinks::Current().Lost();
    heartIcon->SetActive(true);
    winstreakIcon->SetActive(lost.winStreakInEvent);
    // A streak already lost reads x1, and so does a streak of 0; a running streak of 5 reads x5.
    if (lost.winStreakInEvent)
        crownText->Set(lost.winStreakLost ? "x1" : "x" + std::to_string(std::max(1, lost.winStreak)));
    masterPassIcon->SetActive(lost.masterPassUnlocked);
    if (lost.masterPassUnlocked) blockText->Set("x" + std::to_string(LevelLinks::Current().SumShapeInLevel()));
    treasureIcon->SetActive(lost.treasureInEvent);
    // Stages count from 0 but read from 1, so stage 3 shows as 4/10.
    if (lost.treasureInEvent) treasureText->Set(std::to_string(lost.treasureStage + 1) + "/10");
}

}  // namespace cv
