/*
 * Runs the gold-screw ladder on screen: a button with a bar, a popup that lists the steps, and a
 * panel that presents the reward of a step just reached. The parts meet through MessageSystem: a
 * tap sends the button's data and reward table to the popup, and a bar whose fill reaches the
 * target sends the reward to the panel. Both bars work on the same saved data, so the previous
 * count that one of them moves is where the other starts. Popup and panel hear their messages only
 * while active.
 */
#include "quests/screw_challenge/screw_challenge.h"

#include <fmt/format.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/game_constant.h"
#include "core/save/data_player.h"
#include "core/save/player_screw_challenge_data.h"
#include "core/sound/audio_manager.h"
#include "core/util/utility_manager.h"
#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/currency_kinds.h"

namespace cv {

namespace {

// With the delay below, the fill ends about 0.05 + 0.25 = 0.30 s after UpdateView is called, and a
// reward can show only then.
constexpr float kFillSeconds = 0.25f;
constexpr float kFillDelay = 0.05f;

// An empty string stands alike for a missing node, a node without an Image and an Image without a
// sprite. The stored names are tested for it before they are used.
std::string SpriteOf(const Node& node, std::string_view id) {
    Node* found = node.FindById(id);
    Image* image = found ? found->Get<Image>() : nullptr;
    return image && image->sprite ? image->sprite->name : std::string();
}

// The index is held to the ends of the list: with five targets, an index of 5 gives targets[4], so
// past its last step the bar keeps the last target. The list needs at least one entry, and no
// target may be zero, since UpdateView divides by the result.
int Target(const PlayerScrewChallengeData& data) {
    const auto& targets = GameConstant::targetsScrewChallengeReward;
    const int index = std::clamp(data.GetIndexCurrent(), 0, static_cast<int>(targets.size()) - 1);
    return targets[static_cast<size_t>(index)];
}

}  // namespace

void ScrewChallengeProgress::OnCreated() {
    fillProgress = &Find<Image>("fill");
    txtProgress = &Find<Text>("label");
}

// Sets the bar to the previous count at once, then moves it to the current one. The label takes
// the current count straight away and is not clamped: with a target of 10, a previous count of 4
// and a current one of 12, the fill goes from 0.4 to 1 while the label reads 12/10. The completion
// callback holds this, data and rewards without copying them, so all three must still exist when
// the fill ends.
void ScrewChallengeProgress::UpdateView(PlayerScrewChallengeData& data, const ScrewChallengeRewardDataSO& rewards,
                                        bool showReward) {
    const int target = Target(data);
    // A fill still running from an earlier call would keep writing over the amount set below.
    KillTweens(*fillProgress);
    fillProgress->fillAmount = std::clamp(static_cast<float>(data.GetPreviousGoldScrewNumber()) / target, 0.f, 1.f);
    txtProgress->Set(fmt::format("{}/{}", data.GetCurrentGoldScrew(), target));
    if (!data.IsCanUpdatePreviousGoldScrew()) return;
    // The previous count can move before the bar does, because the tween starts from fillAmount
    // and not from the data. The check at the end of the fill reads the count as it stands then.
    data.UpdatePreviousGoldScrewNumber();
    Image* fill = fillProgress;
    const float to = std::clamp(static_cast<float>(data.GetCurrentGoldScrew()) / target, 0.f, 1.f);
    TweenTo(
        fill, [fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; }, to, kFillSeconds)
        .SetDelay(kFillDelay)
        .OnComplete([this, &data, &rewards, showReward, target] {
            // The target is the one this fill began with. The reward is looked up before
            // ReceivedReward, while the current index is still that of the step reached.
            if (data.GetPreviousGoldScrewNumber() < target || !showReward) return;
            if (const RewardData* reward = rewards.GetScrewChallengeRewardData(data.GetIndexCurrent()))
                MessageSystem::TriggerEvent(MessageKey::Panel::ShowScrewChallengeReward, *reward);
            data.ReceivedReward();
            // Draws the bar again from what ReceivedReward leaves. Passing false ends the chain:
            // the next fill's callback returns at its first check, so one call takes one step at
            // most.
            UpdateView(data, rewards, false);
        });
}

// OnStarted and OnClick depend on the pointers and the reward table set here. The data is the
// player's saved module itself, so changes made through it are not lost with the button.
void ScrewChallenge::OnCreated() {
    btnClick = &Find<Button>("screw-challenge");
    btnClick->OnClick(this, &ScrewChallenge::OnClick);
    screwChallengeProgress = &GetNode().Require("bar").Add<ScrewChallengeProgress>();
    data = &DataPlayer::GetModule<PlayerScrewChallengeData>();
    screwChallengeRewardDataSO = ScrewChallengeRewardDataSO::Load();
}

void ScrewChallenge::OnStarted() {
    screwChallengeProgress->UpdateView(*data, screwChallengeRewardDataSO, true);
}

void ScrewChallenge::OnClick() {
    PlaySfx(SoundSfx::Click);
    // Sends pointers, the second one into this button, so the button must outlive their use. The
    // cast gives the argument the const pointer type that ScrewChallengePopup::OnShow takes.
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowScrewChallenge, data,
                                static_cast<const ScrewChallengeRewardDataSO*>(&screwChallengeRewardDataSO));
}

void ScrewChallengeRewardDisplay::OnCreated() {
    Node& row = GetNode();
    indexBg = &Find<Image>("bg");
    txtIndex = &Find<Text>("index");
    rewardGroup = &row.Require("reward");
    lockIcon = &row.Require("lock");
    done = &row.Require("done");
    effect = &row.Require("effect");
    unSelectBG = SpriteOf(row, "look-locked");
    selectBG = SpriteOf(row, "look-open");
}

// Received and locked are separate inputs: the first swaps the reward for the done mark, the
// second picks the background and the lock. The index counts from 0, so index 0 is shown as 1.
void ScrewChallengeRewardDisplay::UpdateView(int index, const PlayerScrewChallengeData& data, bool locked,
                                             const RewardData& reward) {
    txtIndex->Set(std::to_string(index + 1));
    const bool received = data.GetIsReceivedReward(index);
    rewardGroup->SetActive(!received);
    done->SetActive(received);
    lockIcon->SetActive(locked);
    effect->SetActive(data.GetIndexCurrent() == index);
    const std::string& look = locked ? unSelectBG : selectBG;
    // A layout without this look leaves the background as it is.
    if (!look.empty()) indexBg->SetSprite(look);
    if (!received) rewardType = reward.rewardType;
}

// Row i of the vector is the node step-(i + 1), so a row shares its index with the reward table.
// LoadData relies on this order.
void ScrewChallengeRewardVerticalGroup::OnCreated() {
    for (int i = 0; i < PlayerScrewChallengeData::kTargets; ++i)
        screwChallengeRewardDisplays.push_back(
            &GetNode().Require(fmt::format("step-{}", i + 1)).Add<ScrewChallengeRewardDisplay>());
}

void ScrewChallengeRewardVerticalGroup::LoadData(const PlayerScrewChallengeData& data,
                                                 const ScrewChallengeRewardDataSO& rewards) {
    for (size_t i = 0; i < screwChallengeRewardDisplays.size(); ++i) {
        ScrewChallengeRewardDisplay& row = *screwChallengeRewardDisplays[i];
        const int index = static_cast<int>(i);
        const RewardData* reward = rewards.GetScrewChallengeRewardData(index);
        // A step without reward data is hidden whole.
        row.GetNode().SetActive(reward != nullptr);
        // A step is locked while it lies beyond the current one: with a current index of 2, rows 0
        // to 2 are open and rows 3 and 4 are locked.
        if (reward) row.UpdateView(index, data, data.GetIndexCurrent() < index, *reward);
    }
}

void ScrewChallengePopup::OnCreated() {
    Popup::OnCreated();
    screwChallengeRewardVerticalGroup = &GetNode().Require("steps").Add<ScrewChallengeRewardVerticalGroup>();
    screwChallengeProgress = &GetNode().Require("bar").Add<ScrewChallengeProgress>();
}

void ScrewChallengePopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowScrewChallenge, this, &ScrewChallengePopup::OnShow);
}

void ScrewChallengePopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowScrewChallenge, this, &ScrewChallengePopup::OnShow);
}

// Bar and rows are filled before the show animation starts, so the popup comes up with current
// values. If either pointer is null, nothing changes.
void ScrewChallengePopup::OnShow(PlayerScrewChallengeData* data, const ScrewChallengeRewardDataSO* rewards) {
    if (!data || !rewards) return;
    // Looking never takes a step.
    screwChallengeProgress->UpdateView(*data, *rewards, false);
    screwChallengeRewardVerticalGroup->LoadData(*data, *rewards);
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::All, CurrencyType::Coin, &GetNode());
    PlayShowAnimation([this] { Popup::Show(); });
}

void ScrewChallengePopup::OnClickClose() {
    Popup::OnClickClose();
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    PlayHideAnimation([this] { Popup::Hide(); });
}

// Each child of the icons node adds an entry, even an empty one, so a child without a sprite does
// not shift the kinds after it. Without that node the list stays empty and OnShow hides the icon.
void ScrewChallengeRewardPanel::OnCreated() {
    Popup::OnCreated();
    rewardIcon = &Find<Image>("reward-icon");
    txtValue = &Find<Text>("reward-value");
    btnClaim = &Find<Button>("claim");
    btnClaim->OnClick(this, &ScrewChallengeRewardPanel::OnClickClaim);
    // The icons by kind, in RewardType order from SpinTicket (0).
    if (Node* icons = GetNode().FindById("icons"))
        for (const auto& child : icons->Children()) iconRewards.push_back(SpriteOf(*child, child->id));
}

void ScrewChallengeRewardPanel::OnActivated() {
    MessageSystem::StartListening(MessageKey::Panel::ShowScrewChallengeReward, this,
                                  &ScrewChallengeRewardPanel::OnShow);
}

void ScrewChallengeRewardPanel::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Panel::ShowScrewChallengeReward, this, &ScrewChallengeRewardPanel::OnShow);
}

void ScrewChallengeRewardPanel::OnShow(RewardData reward) {
    const int kind = static_cast<int>(reward.rewardType);
    // Fails for a negative kind, a kind past the last icon and an icon without a sprite. With four
    // icons, kinds 0 to 3 can pass and kind 4 cannot. The range tests must come before the entry
    // is read.
    const bool known =
        kind >= 0 && static_cast<size_t>(kind) < iconRewards.size() && !iconRewards[static_cast<size_t>(kind)].empty();
    rewardIcon->GetNode().SetActive(known);
    if (known) {
        // The icon takes its sprite's own size.
        rewardIcon->SetSprite(iconRewards[static_cast<size_t>(kind)]);
        rewardIcon->SetNativeSize();
    }
    // The amount is written for an unknown kind too; only its icon is left out.
    txtValue->Set(UtilityManager::ConvertRewardValue(reward.rewardType, reward.value));
    Popup::Show();
    MessageSystem::TriggerEvent(MessageKey::UI::ShowCurrencyGroup, CurrencyExist::All, CurrencyType::Coin, &GetNode());
}

void ScrewChallengeRewardPanel::OnClickClaim() {
    PlaySfx(SoundSfx::Click);
}

void ScrewChallengeRewardPanel::OnClickClose() {
    Popup::OnClickClose();
    MessageSystem::TriggerEvent(MessageKey::UI::CurrencyResetParent);
    Popup::Hide();
}

}  // namespace cv
