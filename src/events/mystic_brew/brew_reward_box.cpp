/*
 * Fills one row of a stage list from the stage's number, its reward and the stage being played.
 * SetUp reduces the two numbers to a single look, and the fill, tick, lock, glow and picture all
 * follow from it. Bind looks the child nodes up once, from whichever of OnCreated and SetUp runs
 * first.
 */
#include "events/mystic_brew/brew_reward_box.h"

#include <exception>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "rewards/gift_group.h"

namespace cv {

namespace {
constexpr LogTag kLog{"MysticBrew"};
constexpr float kCellFontSize = 90;
}  // namespace

void BrewRewardBox::OnCreated() {
    Bind();
}

void BrewRewardBox::Bind() {
    // The list fills its rows while it is still hidden, before their components are created.
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    // Each lookup fills only an empty pointer, and an id missing from the layout leaves null,
    // which SetUp tests for.
    if (!stageTxt)
        if (Node* found = node.FindById("stage-text")) stageTxt = found->Get<Text>();
    if (!progress)
        if (Node* found = node.FindById("progress")) progress = found->Get<Image>();
    if (!stageImg)
        if (Node* found = node.FindById("stage-img")) stageImg = found->Get<Image>();
    if (!lockIcon) lockIcon = node.FindById("lock");
    if (!checkIcon) checkIcon = node.FindById("check");
    if (!aura) aura = node.FindById("stage-aura");
    if (!gift)
        if (Node* found = node.FindById("gift")) {
            gift = found->Get<GiftItem>();
            if (!gift) gift = &found->Add<GiftItem>();
        }
}

void BrewRewardBox::SetUp(const BrennicRewardData& data, int stage, int curStage) {
    Bind();
    // With curStage 3, stage 2 is Done, 3 Current and 4 Locked. The value also indexes stageSprite
    // and kSprites.
    look = stage < curStage ? Done : stage == curStage ? Current : Locked;
    if (stageTxt) stageTxt->Set(std::to_string(stage));
    if (progress) progress->fillAmount = look == Done ? 1.f : 0.f;
    if (checkIcon) checkIcon->SetActive(look == Done);
    if (lockIcon) lockIcon->SetActive(look != Done);
    if (aura) aura->SetActive(look == Current);
    if (stageImg) {
        // A sprite set in stageSprite wins over the named picture. A failed load is only logged,
        // so the reward below is still set up.
        if (const SpriteFrame* sprite = stageSprite[look]) {
            stageImg->sprite = sprite;
        } else {
            try {
                stageImg->SetSprite(std::string(kSprites[look]));
            } catch (const std::exception& e) {
                kLog.Warn("stage row picture: {}", e.what());
            }
        }
    }
    if (gift) gift->Setup(data, kCellFontSize, true, false);
}

}  // namespace cv
