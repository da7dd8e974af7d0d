#pragma once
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
    // Raised when a screw becomes the selected one; every active screw updates its look.
    Signal<> OnSelectScrew;

    // A new stage is on the board: no selection, no removal mode, then the board readies itself.
    void Initialize();
    void CheckLevelCompleted() override;
    void CheatPassLevel();
    // Puts the picked-up screw down where it is.
    void ScrewBackSelectingScrew();
    // Every screw's travel cut short (a load, an undo): pins back on their screws, taps allowed again.
    void CancelTravels();

    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace cv
