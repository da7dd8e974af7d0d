#pragma once
#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/level.h"

namespace cv {

// Holds the board of the current stage and the play on it: which screw is picked up, the Unscrew
// booster's removal mode, and the test for a cleared stage when a plate leaves the board.
class LevelHolder : public Component, public StageCompletion {
public:
    // The holder of the running game, or null.
    static LevelHolder* Instance(World& world);

    Level* level = nullptr;
    Node* checkPoint = nullptr;  // the fall-out line
    Ref<Screw> SelectingScrew;
    bool IsRemovingScrew = false;
    bool IsLevelFailed = false;
    bool isCheat = false;
    // The remote value "Tutorial_Gameplay": 0 turns the guiding glows off. The gameplay scene sets it.
    int tutType = 1;
    // The player's current level, read from the save at every stage start and screw tap (here and in
    // the pointing hand); the glows guide only on the first three levels. Without a save (a tool, a
    // test) the number set here stands.
    int currentLevel = 0;
    // Raised when a screw becomes the selected one; every active screw updates its look.
    Signal<> OnSelectScrew;

    // A new stage is on the board: no selection, no removal mode, then the board readies itself.
    void Initialize();
    void RefreshCurrentLevel();
    void CheckLevelCompleted() override;
    void CheatPassLevel();
    // Puts the picked-up screw down where it is.
    void ScrewBackSelectingScrew();
    // Every screw's travel cut short (a load, an undo): pins back on their screws, taps allowed again.
    void CancelTravels();
    // The guiding glows: after a stage starts, a screw is put down or a move ends (isScrew true), free
    // holes stop glowing and 0.3 s later the screws that can still move do; while a screw is picked up
    // the free holes glow instead.
    void SetHighLightInStep(bool isScrew);
    void SetGlowScrew(bool active);
    void SetGlowHole(bool active);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Routine HighLight(bool isScrew);
    RoutineHandle tutCrt_;
};

}  // namespace cv
