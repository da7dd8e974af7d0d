/*
 * Spends a booster at the tap, flies the clock to the time bar and adds the seconds on landing.
 * DoBooster resets the clock before Fly starts it, and Landed ends the flight. Between the two,
 * isCoolDown makes CanClickBooster refuse taps.
 */
#include "gameplay/boosters/more_time_booster.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "gameplay/hud/gameplay_ui.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/hud/level_support.h"

namespace cv {

void MoreTimeBooster::OnCreated() {
    Booster::OnCreated();
    clock = GetNode().FindById("clock");
    particleTrail = GetNode().FindById("clock-trail");
    if (clock) clockImg = clock->Get<Image>();
}

bool MoreTimeBooster::CanClickBooster() const {
    return Booster::CanClickBooster() && !isCoolDown;
}

// A finished flight leaves the clock at scale 0 over the bar, so the next one needs this reset.
// The old tween is killed first, or it could overwrite these values.
void MoreTimeBooster::ResetClock() {
    if (!clock) return;
    flight_.Kill();
    clock->scale = {1, 1};
    clock->position = {};
    clock->SetActive(true);
    if (particleTrail) particleTrail->SetActive(false);
}

void MoreTimeBooster::DoBooster() {
    Booster::DoBooster();
    ResetClock();
    MessageSystem::TriggerEvent(MessageKey::Booster::UseBooster);
    PlayLevelSfx(SoundSfx::MoreTime);
    Spend();
    SelectBooster(BoosterType::MoreTime);
    Fly();
    CloseBooster();
}

void MoreTimeBooster::Fly() {
    isCoolDown = true;
    if (!timeBarTransform)
        if (GameplayUI* hud = GameplayUI::Instance()) timeBarTransform = &hud->levelProgress->GetNode();
    // With nothing to fly or nowhere to go, the time is added at once and the cooldown ends.
    if (!clock || !timeBarTransform) {
        Landed();
        return;
    }
    // The bar's centre in the clock's own terms: the same offset in canvas units, the row being unscaled.
    Vec2 up = {0, -200};
    Vec2 bar = timeBarTransform->WorldMatrix().Apply(timeBarTransform->LocalRect().Center());
    // With the clock at local (0, 0) and world (100, 800), a bar at (300, 50) gives a target of
    // (200, -750).
    Vec2 target = clock->position + (bar - clock->WorldPosition());
    Node* trail = particleTrail;
    // The rise takes 0 to 0.5 s and the flight 0.5 to 1.1 s. The shrink from 0.9 to 1.1 s makes
    // the clock vanish as it arrives.
    flight_ = Sequence(this)
                  .Append(DoMoveY(*clock, up.y, 0.5f).SetEase(Ease::InOutSine))
                  .AppendCallback([trail] {
                      if (trail) trail->SetActive(true);
                  })
                  .Append(DoMoveX(*clock, target.x, 0.6f).SetEase(Ease::InCubic))
                  .Join(DoMoveY(*clock, target.y, 0.6f).SetEase(Ease::OutQuad))
                  .Insert(0.9f, DoScale(*clock, 0.f, 0.2f).SetEase(Ease::InOutSine))
                  .OnComplete([this] { Landed(); });
}

void MoreTimeBooster::Landed() {
    isCoolDown = false;
    if (particleTrail) particleTrail->SetActive(false);
    if (GameplayUI* hud = GameplayUI::Instance()) hud->levelProgress->BoostTime(kSeconds);
}

void MoreTimeBooster::SetIndicator() {
    Booster::SetIndicator();
    if (clockImg && boosterImg) {
        clockImg->color = boosterImg->color;
        clockImg->color.a = 0.5f;
    }
}

void MoreTimeBooster::SetFixedIconAfterTut() {
    if (clockImg && boosterImg) {
        clockImg->color = boosterImg->color;
        clockImg->color.a = 1;
    }
    Booster::SetFixedIconAfterTut();
}

}  // namespace cv
