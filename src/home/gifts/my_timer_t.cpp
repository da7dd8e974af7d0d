#include "home/gifts/my_timer_t.h"

#include <algorithm>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "home/gifts/time_online_in_day.h"
#include "home/gifts/time_online_panel.h"
#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"online-time"};

struct TimerSlot {
    Ref<MyTimerT> instance;
};

}  // namespace

MyTimerT* MyTimerT::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<TimerSlot>().instance.TryGet() : nullptr;
}

MyTimerT& MyTimerT::Place(Node& parent) {
    return parent.AddChild("MyTimerT").Add<MyTimerT>();
}

void MyTimerT::OnCreated() {
    TimerSlot& slot = GetWorld().Statics<TimerSlot>();
    if (!slot.instance.TryGet()) slot.instance = Ref<MyTimerT>(this);
}

void MyTimerT::OnDestroyed() {
    TimerSlot& slot = GetWorld().Statics<TimerSlot>();
    if (slot.instance.TryGet() == this) slot.instance = Ref<MyTimerT>();
}

void MyTimerT::Diagnose(std::string_view what, float value) const {
    if (isShowLog) kLog.Error("{}{}", what, value);
}

void MyTimerT::StartCalculateOnlineTime() {
    if (isCalculating) return;
    isCalculating = true;
    TimeOnlineInDay record = TimeOnlineInDay::GetTimeOnlineInDay();
    countedDay_ = record.date;
    realTimeOnline = static_cast<float>(record.second);
    Diagnose("Online time 0: ", realTimeOnline);
    Start(Count(this));
}

Routine MyTimerT::Count(MyTimerT* timer) {
    while (true) {
        timer->Tick();
        co_await Seconds(1);
    }
}

void MyTimerT::Tick() {
    // A date that changed while counting starts the day again, as a start on a new day would.
    if (TimeOnlineInDay::Today() != countedDay_) {
        TimeOnlineInDay record = TimeOnlineInDay::GetTimeOnlineInDay();
        countedDay_ = record.date;
        realTimeOnline = static_cast<float>(record.second);
        DayStartedAgain();
    }
    realTimeOnline += 1;
}

void MyTimerT::DayStartedAgain() {
    if (TimeOnlinePanel* panel = TimeOnlinePanel::Instance()) panel->SetUp();
    // Yesterday's waiting gift no longer waits: the badge hears of it now, not at the next claim.
    MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
}

void MyTimerT::SaveCount() {
    if (!isCalculating) return;
    TimeOnlineInDay record = TimeOnlineInDay::GetTimeOnlineInDay();
    if (record.date != countedDay_) {
        // The day changed since the last tick: what was counted belongs to the day before.
        countedDay_ = record.date;
        realTimeOnline = 0;
        DayStartedAgain();
    }
    record.second = static_cast<int32_t>(realTimeOnline);
    record.Save();
}

void MyTimerT::OnFocus(bool focused) {
    if (!isCalculating) return;
    const float now = static_cast<float>(GetWorld().time.time);
    if (!focused) {
        lastResumeTime = now;
        SaveCount();
        Diagnose("Online Time1: ", realTimeOnline);
        return;
    }
    lastResumeTime = now - lastResumeTime;
    Diagnose("LastResumeTime = ", lastResumeTime);
    // Seconds counted while the app ran without focus are taken back, never below none.
    realTimeOnline = std::max(0.f, realTimeOnline - lastResumeTime);
    lastResumeTime = 0;
}

void MyTimerT::OnQuit() {
    SaveCount();
}

}  // namespace cv
