/*
 * Flies one progress icon into its home button. RunAnimation asks AllowToRunAnim whether the
 * icon's event lets it fly, puts the icon at its start and plays one sequence: pop, jump, shrink,
 * then sound, spark and the button's own clip. The sequence is held in flight_ and its callbacks
 * capture the bare component, so a new run, a deactivation and the destruction each kill it. Event
 * states are asked through EntranceLinks.
 */
#include "home/icons/add_progress_icon.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "home/entrance/entrance_links.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"AddProgressIcon"};

}  // namespace

void AddProgressIcon::RunAnimation() {
    // Both checks come before the reset: a refused run touches nothing, not even a flight already
    // under way.
    if (!GetNode().ActiveInHierarchy() || !AllowToRunAnim()) return;
    ResetTrans();
    Show();
    DoAnimation([this] { Hide(); });
}

bool AddProgressIcon::AllowToRunAnim() const {
    const EntranceLinks& links = EntranceLinks::Of(GetWorld());
    switch (iconHomeType) {
        case IconHomeType::Normal:
            return true;
        case IconHomeType::MasterPass:
            return EntranceLinks::Ask(links.masterPassUnlocked);
        case IconHomeType::GoldenCup:
            return EntranceLinks::Ask(links.goldenCupInEvent);
        case IconHomeType::BoltRush:
            // A running event is not enough here: with a score of 0 no icon flies.
            return EntranceLinks::Ask(links.boltRushInEvent) && EntranceLinks::Number(links.boltRushScore) != 0;
        case IconHomeType::MysticBrew:
            return EntranceLinks::Ask(links.mysticBrewInEvent);
        case IconHomeType::Pumpkin:
            return EntranceLinks::Ask(links.pumpkinInEvent);
        case IconHomeType::SkyRise:
            return EntranceLinks::Ask(links.skyRiseInEvent);
        case IconHomeType::Race:
            return EntranceLinks::Ask(links.raceInEvent) && EntranceLinks::Ask(links.raceStarted);
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return false;
}

void AddProgressIcon::StopIcon() {
    // The sequence holds the icon's tweens; the icon itself may already be going with the screen.
    flight_.Kill();
}

void AddProgressIcon::ResetTrans() {
    if (!icon) return;
    // The old flight is killed before the start values are written, or its tweens would go on
    // moving the icon away from them.
    StopIcon();
    KillTweens(*icon);
    icon->position = offsetIcon;
    icon->scale = {0, 0};
}

void AddProgressIcon::Show() {
    GetNode().SetActive(true);
    if (icon) icon->SetActive(true);
}

void AddProgressIcon::Hide() {
    if (icon) icon->SetActive(false);
}

void AddProgressIcon::DoAnimation(std::function<void()> complete) {
    if (!icon) {
        if (complete) complete();
        return;
    }
    Node& node = *icon;
    // The jump's height is upwards on the screen, and canvas y grows downwards.
    constexpr float kPop = 0.3f, kJump = 0.5f, kShrinkAfter = 0.25f, kShrink = 0.3f;
    flight_ = Sequence(this);
    flight_.AppendCallback([] { PlaySfx(SoundSfx::Jump); });
    flight_.Append(DoScale(node, 1.f, kPop).SetEase(Ease::OutBack));
    flight_.Append(DoJump(node, {0, 0}, {0, -strength}, 1, kJump));
    // Inserted at an absolute time: 0.3 + 0.25 = 0.55 s, halfway through the jump, which runs from
    // 0.3 to 0.8 s. The shrink therefore ends last, at 0.85 s, and that is when OnComplete runs.
    flight_.Insert(kPop + kShrinkAfter, DoScale(node, 0.f, kShrink));
    flight_.OnComplete([this, complete = std::move(complete)] {
        PlaySfx(SoundSfx::Prop_ting);
        ShowEffect();
        if (complete) complete();
        if (targetIcon) {
            std::string clip(targetIcon->Current(0));
            // The clip's name is copied first, because SetAnimation replaces the clip it was read
            // from. With an empty name there is nothing to replay.
            if (!clip.empty()) {
                try {
                    targetIcon->SetAnimation(0, clip, false);
                } catch (const std::exception& error) {
                    kLog.Warn("the button's animation does not play again: {}", error.what());
                }
            }
        }
        HandleRewardIconType();
    });
}

void AddProgressIcon::HandleRewardIconType() {
    // Only the master pass has work after landing: its info is refreshed, then its panel opens
    // unless the tutorial has started or no panel is connected.
    if (iconHomeType != IconHomeType::MasterPass) return;
    MessageSystem::TriggerEvent(MessageKey::MasterPass::UpdateInfor);
    const EntranceLinks& links = EntranceLinks::Of(GetWorld());
    if (!EntranceLinks::Ask(links.masterPassTutorialStarted) && links.showMasterPassPanel) links.showMasterPassPanel();
}

void AddProgressIcon::ShowEffect() {
    if (particle) particle->Play();
}

void AddProgressIcon::SetAmount(int amount) {
    if (amountText) amountText->Set(std::to_string(amount));
}

void AddProgressIcon::OnDeactivated() {
    StopIcon();
}

void AddProgressIcon::OnDestroyed() {
    StopIcon();
}

}  // namespace cv
