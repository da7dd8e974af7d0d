/*
 * Shows the big quest in one of three states and passes a press on the claim button to
 * DailyTaskManager. OnCreated finds the widgets once; after that each SetUp call redraws the row
 * from the quest it is given, and the row keeps no copy of that quest.
 */
#include "quests/daily/big_quest_task_ui.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "quests/daily/daily_task_manager.h"

namespace cv {

void BigQuestTaskUI::OnCreated() {
    Node& row = GetNode();
    fillBar = &row.Require("bar");
    fillImg = &row.Find<Image>("fill");
    progressText = &row.Find<Text>("progress");
    rewardText = &row.Find<Text>("reward");
    description = &row.Find<Text>("description");
    btnClaim = &row.Require("claim");
    btnOk = &row.Require("done");
    btnClaim->Get<Button>()->OnClick(this, &BigQuestTaskUI::OnClickClaim);
}

void BigQuestTaskUI::SetUp(const DailyTaskInfo& task) {
    // A row that has never been shown (the panel opened locked) is made when it first shows, and filled then.
    if (!fillImg) return;
    const bool claimed = task.isClaimed;
    // Claimed is tested first, so exactly one of the tick, the claim button and the bar is active.
    const bool complete = !claimed && task.task.IsComplete();
    btnOk->SetActive(claimed);
    btnClaim->SetActive(complete);
    fillBar->SetActive(!claimed && !complete);
    // The cast keeps the fraction, so 3 of 4 fills 0.75; a target of zero would divide by zero and
    // shows a full bar instead.
    fillImg->fillAmount = task.task.amount > 0 ? static_cast<float>(task.task.progress) / task.task.amount : 1.f;
    progressText->Set(fmt::format("{}/{}", task.task.progress, task.task.amount));
    rewardText->Set(fmt::format("x{}", task.Stars()));
    description->Set(task.Text());
}

void BigQuestTaskUI::OnClickClaim() {
    if (DailyTaskManager* quests = DailyTaskManager::Instance()) quests->OnClaimdBigReward(this);
}

}  // namespace cv
