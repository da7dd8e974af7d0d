/*
 * Keeps a home button in step with its event's manager. Activation subscribes to the close signal
 * and DelaySetUp decides whether the button stands at all; from then on OnUpdate gathers frame
 * time and calls Refresh about once a second to set the state line, rank and badge. `isUnlock`
 * links the two: while it is false, OnUpdate does nothing. The event's own class supplies the
 * manager, which may be null and is asked for afresh in each method.
 */
#include "events/ui/event_btn.h"

#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "core/util/time_extension.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/framework/live_event_manager.h"
#include "home/home_ui_handle.h"

namespace cv {

namespace {
constexpr float kRefreshSeconds = 1;
}  // namespace

void EventBtn::OnCreated() {
    Node& node = GetNode();
    // References that are already set are kept; the layout is searched just for the null ones.
    if (!eventState)
        if (Node* found = node.FindById("state")) eventState = found->Get<Text>();
    if (!progressText)
        if (Node* found = node.FindById("rank")) progressText = found->Get<Text>();
    if (!noti) noti = node.FindById("noti");
    if (Button* button = node.Get<Button>()) {
        // The tap plays its own click, after the lock check has had its say.
        button->silent = true;
        button->OnClick(this, &EventBtn::OnClickBtn);
    }
    FeatureBtn::OnCreated();
}

void EventBtn::OnActivated() {
    if (LiveEventManager* manager = Manager()) Subscribe(manager->Model());
    // This may hide the node again, so the subscription comes first and OnDeactivated has
    // something to undo.
    DelaySetUp();
}

void EventBtn::OnDeactivated() {
    if (LiveEventManager* manager = Manager()) Unsubscribe(manager->Model());
}

void EventBtn::Subscribe(ProgressEventBase& model) {
    // Connected with this button as owner, which is what Unsubscribe disconnects by.
    model.OnCloseEvent.Connect(*this, [this] { DeActiveBtn(); });
}

void EventBtn::Unsubscribe(ProgressEventBase& model) {
    model.OnCloseEvent.Disconnect(*this);
}

void EventBtn::DeActiveBtn() {
    GetNode().SetActive(false);
}

void EventBtn::DelaySetUp() {
    SetNoti(false);
    LiveEventManager* manager = Manager();
    // A prize still waiting keeps the button up after the window has closed. Without a manager the
    // result is false, so the code past the early return can use `manager` untested.
    isUnlock = manager && (manager->RemainUntilClose() > Span::zero() || manager->HasUnclaimReward());
    // The next frame refreshes the lines at once.
    timer = kRefreshSeconds;
    if (progressText) progressText->Set("");
    if (!isUnlock) {
        GetNode().SetActive(false);
        return;
    }
    // A button that its lock keeps hidden stays hidden.
    if (isUnlockLevel || homeIconLockType == HomeIconLockType::ShowInGrayScale) GetNode().SetActive(true);
    if (manager->HasUnclaimReward()) SetNoti(true);
}

void EventBtn::OnUpdate(float dt) {
    if (!isUnlock || !Manager()) return;
    timer += dt;
    if (timer < kRefreshSeconds) return;
    // Reset to zero, not reduced by a second: 0.9 s plus a 2.5 s frame gives one refresh, not
    // three.
    timer = 0;
    Refresh();
}

void EventBtn::Refresh() {
    LiveEventManager* manager = Manager();
    if (!manager) return;
    // A waiting prize outranks the event's state, so it reads "Finished" even if a new session is
    // ready.
    if (manager->HasUnclaimReward()) {
        SetState("Finished");
        SetNoti(true);
        return;
    }
    switch (manager->EventState()) {
        case EventState::Ready:
            SetState("Open");
            SetNoti(true);
            return;
        case EventState::InEvent: {
            Span remain = SessionRemain();
            // Exactly zero is a record without its time: nothing to count.
            if (remain == Span::zero()) return;
            ts = remain;
            SetState(CountDown(remain));
            // The rows are sorted before the first rank is read; later passes only read Rank().
            if (!isUpdateLeaderboard) {
                SortRank();
                isUpdateLeaderboard = true;
            }
            if (progressText) progressText->Set("#" + std::to_string(Rank()));
            SetNoti(false);
            return;
        }
        case EventState::Standby:
            OnStandby();
            return;
        case EventState::FinishSession:
            SetState("Finished");
            SetNoti(true);
            return;
        // Leaves the text and badge as they were.
        case EventState::None:
            return;
    }
}

// Also covers a missing manager: zero makes Refresh skip the count-down.
EventBtn::Span EventBtn::SessionRemain() const {
    LiveEventManager* manager = Manager();
    return manager ? manager->RemainUntilClose() : Span::zero();
}

void EventBtn::OnStandby() {
    LiveEventManager* manager = Manager();
    if (!manager) return;
    // Shares `ts` with the running session, so it holds whichever count-down was shown last.
    ts = manager->Model().TimeBreakRemain();
    SetState(CountDown(ts));
    SetNoti(false);
}

// The click and vibration come even when the tap is refused. The lock is tested first, so a locked
// feature skips the connection check, and a refused tap leaves the event intros as they were.
bool EventBtn::TapAllowed(const std::string& featureName) {
    PlaySfx(SoundSfx::Click);
    Vibrator::Vibrate(VibrationStrength::Light);
    if (IsLock(featureName) || !IsConnectInternet()) return false;
    // A window the player opened himself brings no event intro when it closes.
    HomeUIHandle::canShowEventPopup() = false;
    return true;
}

std::string EventBtn::CountDown(Span span) {
    return TimeExtension::ToMyString(span, "d", "h", "m", "s");
}

void EventBtn::SetState(std::string_view text) {
    if (eventState) eventState->Set(std::string(text));
}

void EventBtn::SetNoti(bool shown) {
    if (noti) noti->SetActive(shown);
}

}  // namespace cv
