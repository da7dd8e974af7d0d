#pragma once
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "events/race/race_infor.h"

namespace cv {

class Image;
class Node;
class Rig;
class Text;

// One racer's line in the race window: the place badge, the racer's picture and name, the levels won,
// and the racer's plane, which flies along the line to show how far it has come. The lines start one
// after another, so the race reads from the leader down.
class LineUserRaceUI : public Component {
public:
    // Where a racer that has reached the target lands: just past the finish flag.
    static constexpr float kFinishX = 447;

    Image* badge = nullptr;
    Image* profileBgr = nullptr;
    Image* frame = nullptr;
    Image* avt = nullptr;
    Text* nameUser = nullptr;
    Text* amountLevelWin = nullptr;
    Node* plane = nullptr;
    Rig* planeske = nullptr;
    Node* badgeBox = nullptr;
    Image* aura = nullptr;
    int rank = 0;
    // The plane's start and the finish line; the badge box's start and end.
    Node* sPos = nullptr;
    Node* fPos = nullptr;
    Node* sPosBadge = nullptr;
    Node* fPosBadge = nullptr;
    UserRace user;

    // Finds the line's parts in its layout ("events/race/line").
    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    // Fills the line for the racer at that position and starts its flight.
    void SetUp(const UserRace& racer, int position, int levelTarget);
    // Moves the line's racer one level on.
    void UpdateScore();

    // How far along the line a racer is: its levels over the target, at most 1.
    static float Progress(int levelPass, int levelTarget);

private:
    void Reset();
    static Routine Fly(Ref<LineUserRaceUI> self, int position, int levelPass, int levelTarget);
    RoutineHandle flight_;
};

}  // namespace cv
