#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "quests/daily/daily_task.h"

namespace cv {

// The levels given up today in this run: a later win of one of them is no first try. Only the day is
// stored (under "LevelWinInDay"); the levels start empty whenever the record is read or made.
struct LevelStatInDay {
    static constexpr std::string_view kKey = "LevelWinInDay";
    std::set<int> levelReplay;
    std::string day;

    void AddLevelReplay(int level) { levelReplay.insert(level); }
};

// Turns what happens in play (bus messages) into quest progress for its subscribers. One lives in the
// main scene for the whole run, listening from its creation, so it hears a level's result before the
// result screen does.
class MissionTaskManager : public Component {
public:
    static MissionTaskManager* Instance();

    // (value, kind) for every counted event.
    Signal<int, TaskName> onUpdate;
    std::optional<LevelStatInDay> levelStatInDay;

    void OnCreated() override;
    void OnDestroyed() override;

    void UpdateTask(int value, TaskName name);
    void HandleWin(bool isWin);
    // Today's give-ups: read at the first use in the run, made afresh (and stored) on a new day.
    LevelStatInDay& GetLevelWinInDay();

private:
    void OnUseBooster();
    void OnUseReplay();
    void OnUseSpin();
    void OnEndRace(int place);
};

}  // namespace cv
