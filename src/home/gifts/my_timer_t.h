#pragma once
#include <string_view>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Node;

// The day's online time: once the unlocked online-gift button on Home starts it, it adds a second for
// every second of game time for the rest of the run. The count is saved on loss of focus, at each claim
// and on quit; time spent without focus is taken back when focus returns. When the date changes while
// it counts, the day starts again at 0 with every claim cleared. It lives in the main scene.
class MyTimerT : public Component {
public:
    static constexpr std::string_view CALCULATE_ONLINE_TIME = "OnlineTime.CalculateOnlineTime";

    float realTimeOnline = 0;
    float lastResumeTime = 0;
    bool isShowLog = false;
    bool isCalculating = false;

    // The live timer of this run, or null.
    static MyTimerT* Instance();
    // The timer in the main scene.
    static MyTimerT& Place(Node& parent);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    // Starts counting, once a run.
    void StartCalculateOnlineTime();
    // Writes the count into today's record.
    void SaveCount();

private:
    static Routine Count(MyTimerT* timer);
    void Tick();
    // The day changed while counting: the panel and the badges show the new day.
    void DayStartedAgain();
    void Diagnose(std::string_view what, float value) const;
    int countedDay_ = 0;
};

}  // namespace cv
