/*
 * Runs the stage clock as a small state machine on a few flags. SetupView refills the time and bar
 * and zooms the bar in, and the end of that zoom sets the game state; the first-tap message then
 * sets startCountdown, and OnUpdate takes time off while the state is playing. At 10 s the text
 * starts to pulse, and at 1 s the loss is declared through LevelLinks. StageCleared blocks taps,
 * ticks and boosts through isStopped until StageLoaded or SetupView clears it.
 */
#include "gameplay/hud/level_progress.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_links.h"

namespace cv {

namespace {

const Color kWarningRed{1, 0, 0, 1};
const Color kBoostYellow{1, 0.92156863f, 0.015686275f, 1};

// The tween's target is the Text itself, not its node, so KillTweens(*txtTimeCountDown) ends a
// colour change while scale tweens are killed through the node.
Tween TextColor(Text& text, Color to, float seconds) {
    Text* target = &text;
    return TweenTo(
        target, std::function<Color()>([target] { return target->color; }), [target](Color c) { target->color = c; },
        to, seconds);
}

bool Playing() {
    GameManager* game = GameManager::Instance();
    return game && game->gameState == GameState::Playing;
}

}  // namespace

// Both parts are rounded down: 125.7 s gives 2 minutes and floor(5.7) = 5, so "02:05".
std::string LevelProgress::TimeText(float seconds) {
    int minutes = static_cast<int>(std::floor(seconds / 60));
    int rest = static_cast<int>(std::floor(seconds - static_cast<float>(minutes) * 60));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void LevelProgress::OnCreated() {
    txtTimeCountDown = &Find<Text>("time");
    fillProgress = &Find<Image>("fill");
    defaultColor = txtTimeCountDown->color;
}

void LevelProgress::OnActivated() {
    // Each set-up deactivates and reactivates the bar, so each stage's first tap counts again.
    Listen();
}

// The running tweens hold pointers to this bar and its text, so they have to end before those go.
void LevelProgress::OnDestroyed() {
    StopListening();
    sequence.Kill();
    KillTweens(GetNode());
    if (txtTimeCountDown) {
        KillTweens(txtTimeCountDown->GetNode());
        KillTweens(*txtTimeCountDown);
    }
}

// The flag keeps the handler registered at most once, however often the bar is activated.
void LevelProgress::Listen() {
    if (listening_) return;
    MessageSystem::StartListening(MessageKey::UI::StartCountDownPlayTime, this, &LevelProgress::StartCountdown);
    listening_ = true;
}

void LevelProgress::StopListening() {
    if (!listening_) return;
    MessageSystem::StopListening(MessageKey::UI::StartCountDownPlayTime, this, &LevelProgress::StartCountdown);
    listening_ = false;
}

void LevelProgress::ShowTime() {
    KillTweens(txtTimeCountDown->GetNode());
    txtTimeCountDown->Set(TimeText(duration));
}

void LevelProgress::SetupView(float seconds) {
    isStopped = false;
    startCountdown = false;
    if (isWarningTimeOut) StopWarningTimeOut();
    duration = maxDuration = seconds;
    // The bar must be empty at 1 s, not at 0: a 120 s stage loses 1/119 per second and reaches
    // zero after 119 s. A length of 1 s or less would make the divisor zero or negative, so it
    // takes 1 instead.
    amount = seconds > 1 ? 1 / (seconds - 1) : 1;
    fillProgress->fillAmount = 1;
    ShowTime();

    Node& bar = GetNode();
    // A zoom still running from an earlier set-up would drive the same scale as the new one.
    KillTweens(bar);
    bar.SetActive(false);
    bar.scale = {0, 0};
    bar.SetActive(true);
    DoScale(bar, 1.f, 1.f).SetEase(Ease::OutBack).OnComplete([] {
        GameManager* game = GameManager::Instance();
        if (!game) return;
        // In the booster tutorial the state becomes Pause, so the Playing test in OnUpdate holds
        // the clock even after a tap.
        game->gameState = LevelLinks::Current().IsTutBooster() ? GameState::Pause : GameState::Playing;
    });
}

// The first accepted tap also ends the listening, so later taps cost nothing until the next set-up
// activates the bar again. A tap after the stage is cleared is dropped.
void LevelProgress::StartCountdown() {
    if (isStopped) return;
    startCountdown = true;
    StopListening();
}

void LevelProgress::StageLoaded() {
    isStopped = false;
    startCountdown = false;
    // A bought replay sets the state to playing as its window goes: the clock must not run before the
    // new set-up, so it hears the first tap only after that.
    StopListening();
}

void LevelProgress::StageCleared() {
    isStopped = true;
    startCountdown = false;
    if (isWarningTimeOut) StopWarningTimeOut();
}

void LevelProgress::OnUpdate(float dt) {
    if (isStopped || !startCountdown || !Playing() || LevelLinks::Current().IsTestScene()) return;
    // BoostTime clears the flag, so a boost that still leaves 10 s or less starts the pulse again
    // on the next counted frame.
    if (!isWarningTimeOut && duration <= 10) {
        DoWarningTimeOut();
        isWarningTimeOut = true;
    }
    if (duration <= 1) {
        KillTweens(txtTimeCountDown->GetNode());
        // The red is written into the text's markup because StopWarningTimeOut, called next, turns
        // the text's own colour to white.
        txtTimeCountDown->Set("<color=#ff0000>00:00</color>");
        StopWarningTimeOut();
        // The lose steps change the state, which stops the count-down from the next frame on; a missing
        // controller must not leave the time-out firing every frame.
        startCountdown = false;
        LevelLinks::Current().GameLose();
        return;
    }
    duration -= dt;
    fillProgress->fillAmount = std::clamp(fillProgress->fillAmount - amount * dt, 0.f, 1.f);
    ShowTime();
}

// One loop lasts 2 s: half a second growing and reddening, half a second held, half a second back,
// and half a second of rest.
void LevelProgress::DoWarningTimeOut() {
    sequence.Kill();
    Node& text = txtTimeCountDown->GetNode();
    sequence = Sequence(this);
    sequence.Append(DoScale(text, 1.2f, 0.5f).SetEase(Ease::Linear))
        .Join(TextColor(*txtTimeCountDown, kWarningRed, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(DoScale(text, 1.f, 0.5f).SetEase(Ease::Linear))
        .Join(TextColor(*txtTimeCountDown, Color::White(), 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .SetLoops(-1);
}

// The pulse can be cut off halfway, large and red, so colour and scale are brought back here.
// BoostTime and the time-out call this even when no pulse is running.
void LevelProgress::StopWarningTimeOut() {
    isWarningTimeOut = false;
    sequence.Kill();
    txtTimeCountDown->color = Color::White();
    DoScale(txtTimeCountDown->GetNode(), 1.f, 0.25f);
}

void LevelProgress::HighLightTimeBar(float zoomIn, float zoomOut) {
    Node& bar = GetNode();
    Tween highlight = Sequence(this);
    highlight.Append(DoScale(bar, 1.25f, zoomIn).SetEase(Ease::InBack))
        .Append(DoScale(bar, 1.f, zoomOut).SetEase(Ease::OutSine))
        .SetUnscaled();
}

// Time and bar move together: with 31 s left of 120 the fill is 30/119, and a boost of 30 s gives
// 61 s and 60/119. The fill is capped at 1 but the time has no upper limit; a negative boost stops
// at zero.
void LevelProgress::BoostTime(float seconds) {
    if (isStopped) return;
    StopWarningTimeOut();
    HighLightTimeBar(0.25f, 0.25f);
    duration = duration + seconds > 0 ? duration + seconds : 0;
    fillProgress->fillAmount = std::clamp(fillProgress->fillAmount + amount * seconds, 0.f, 1.f);
    ShowTime();
    // An earlier flash would go on writing over the white just set by StopWarningTimeOut. The new
    // one runs to yellow and back, so the text ends on the colour it started from.
    KillTweens(*txtTimeCountDown);
    TextColor(*txtTimeCountDown, kBoostYellow, 0.3f)
        .SetDelay(0.1f)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
}

void LevelProgress::ShowIndicator() {
    Node& bar = GetNode();
    bar.overrideSorting = true;
    bar.sortingOrder = 10;
    // HideIndicator disables the raycaster without removing it, so a later call enables the same
    // one instead of adding a second.
    if (Raycaster* raycaster = bar.Get<Raycaster>())
        raycaster->SetEnabled(true);
    else
        bar.Add<Raycaster>();
}

void LevelProgress::HideIndicator() {
    Node& bar = GetNode();
    bar.overrideSorting = false;
    bar.sortingOrder = 0;
    if (Raycaster* raycaster = bar.Get<Raycaster>()) raycaster->SetEnabled(false);
}

}  // namespace cv
