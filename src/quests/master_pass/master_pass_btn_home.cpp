/*
 * Shows the season pass on Home and keeps its tier number, count, bar and clock in step with the
 * player's record. OnCreated binds the nodes and subscribes SetUp to the pass's update message;
 * SetUp also runs at each activation and turns the record into a PassProgress. shownLevel_ carries
 * the tier last drawn from one SetUp to the next, which decides how the bar moves. A tap goes to
 * ShowPanel, which opens the pass window unless the button is locked.
 */
#include "quests/master_pass/master_pass_btn_home.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "core/widgets/countdown_labels.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "quests/master_pass/master_pass_data.h"
#include "quests/master_pass/master_pass_manager.h"
#include "quests/master_pass/master_pass_panel.h"

namespace cv {

namespace {
constexpr LogTag kLog{"MasterPassBtnHome"};
}

void MasterPassBtnHome::OnCreated() {
    Node& node = GetNode();
    iconLevelCurent = &node.Require("icon");
    Node& clockText = node.Require("clock-text");
    clock = &clockText.Add<ClockUI>();
    clock->timeRemain = Ref<Text>(clockText.Get<Text>());
    progressFill = &node.Find<Image>("progress-fill");
    progressValue = &node.Find<Text>("progress-value");
    progressLevel = &node.Find<Text>("progress-level");
    if (Button* button = node.Get<Button>()) {
        // The tap plays its own click, before the lock check has its say.
        button->silent = true;
        button->OnClick(this, &MasterPassBtnHome::ShowPanel);
    }
    FeatureBtn::OnCreated();
    MessageSystem::StartListening(MessageKey::MasterPass::UpdateInfor, this, &MasterPassBtnHome::SetUp);
    Node& icon = *iconLevelCurent;
    // One pass lasts two seconds and swings between -30 and 30 degrees; the yoyo then plays it
    // backwards. It loops without end, so OnDestroyed has to kill it.
    wobble_ = Sequence(&icon)
                  .Append(DoRotate(icon, 0.f, 0.25f).SetEase(Ease::Linear))
                  .Append(DoRotate(icon, -30.f, 0.25f).SetEase(Ease::Linear))
                  .Append(DoRotate(icon, 30.f, 0.5f).SetEase(Ease::Linear))
                  .Append(DoRotate(icon, -30.f, 0.5f).SetEase(Ease::Linear))
                  .Append(DoRotate(icon, 30.f, 0.5f).SetEase(Ease::Linear))
                  .SetLoops(-1, LoopType::Yoyo)
                  .SetDelay(1);
}

void MasterPassBtnHome::OnDestroyed() {
    MessageSystem::StopListening(MessageKey::MasterPass::UpdateInfor, this, &MasterPassBtnHome::SetUp);
    wobble_.Kill();
    if (iconLevelCurent) KillTweens(*iconLevelCurent);
    if (progressFill) KillTweens(*progressFill);
}

void MasterPassBtnHome::OnActivated() {
    SetUp();
}

void MasterPassBtnHome::LoadRemote() {
    // levelUnlock keeps its earlier value when there is no manager to ask.
    if (const MasterPassManager* manager = MasterPassManager::instance()) levelUnlock = manager->GetLevelUnlock();
}

void MasterPassBtnHome::SetUp() {
    const MasterPassManager* manager = MasterPassManager::instance();
    if (!isUnlockLevel || !manager) return;
    clock->SetUp(manager->dataUser->SeasonEnd());
    PassProgress progress = PassProgressOf(manager->masterPassData, *manager->dataUser);
    if (progress.completed) kLog.Info("Tran mang hoạc hêt level");
    progressLevel->Set(std::to_string(progress.number));
    progressValue->Set(std::to_string(progress.real) + "/" + std::to_string(progress.target));
    Image* bar = progressFill;
    // A fill still running from an earlier SetUp would go on writing fillAmount against the new
    // one.
    KillTweens(*bar);
    auto fillTo = [bar](float to, float seconds) {
        return TweenTo(bar, [bar] { return bar->fillAmount; }, [bar](float f) { bar->fillAmount = f; }, to, seconds);
    };
    // shownLevel_ is -1 until the first full SetUp ends, so the first fill runs straight to its
    // value. Going from tier 2 to tier 3 at 4 of 10 woods runs to 1 in 0.35 s, drops to 0, then
    // runs to 0.4 in 0.35 s. Completing the last tier while it is the one shown leaves the number
    // unchanged, so the bar simply fills up.
    if (shownLevel_ >= 0 && progress.number > shownLevel_) {
        // A tier was completed on the way: the bar runs full, then from empty to the new count.
        Sequence(bar)
            .Append(fillTo(1, kFillSeconds / 2))
            .AppendCallback([bar] { bar->fillAmount = 0; })
            .Append(fillTo(progress.fill, kFillSeconds / 2));
    } else {
        fillTo(progress.fill, kFillSeconds);
    }
    shownLevel_ = progress.number;
}

void MasterPassBtnHome::ShowPanel() {
    PlaySfx(SoundSfx::Click);
    if (IsLock("Battle Pass")) return;
    if (MasterPassPanel* panel = MasterPassPanel::instance()) panel->ShowPup();
}

}  // namespace cv
