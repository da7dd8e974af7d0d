#pragma once
#include <chrono>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "platform/clock.h"

namespace cv {

class Text;

// A live event's state.
enum class EventState : int { None = -1, Ready = 0, InEvent = 1, Standby = 2, FinishSession = 3 };

// Counts down to a local time, rewriting its label every frame: "1d 3h", "5h 30m", "0m 59s", and
// "Finished" from the target on.
class ClockUI : public Component {
public:
    Ref<Text> timeRemain;
    LocalTime targetTime{};

    void SetUp(LocalTime target) { targetTime = target; }
    void OnUpdate(float dt) override;

    static std::string TextFor(std::chrono::duration<double> span);
};

// A live event's count-down: only while InEvent, with "2h 5m:" (a trailing colon) in the hours form and
// "Finished" once the target has passed. Ready shows "OPEN", FinishSession "Finished", set once.
class EventTimerUI : public Component {
public:
    Ref<Text> contentTxt;
    EventState eventState = EventState::None;
    LocalTime targetTime{};

    void SetUp(LocalTime target, EventState state);
    void OnUpdate(float dt) override;

    static std::string TextFor(std::chrono::duration<double> span);
};

}  // namespace cv
