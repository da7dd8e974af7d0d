#pragma once
#include "engine/anim/routine.h"
#include "gameplay/boosters/booster.h"

namespace cv {

class World;

// Takes the last move back: the rewind plays for 1.3 s, then the board's history steps back once. Greyed
// out while there is nothing to undo.
class UndoBooster : public Booster {
public:
    static constexpr float kRewindSeconds = 1.3f;

    UndoBooster() : Booster(BoosterType::Undo) {}

    Node* undoParticle = nullptr;

    void OnCreated() override;
    void OnStarted() override;
    void DoBooster() override;
    bool CanClickBooster() const override;

private:
    // Hosted where it outlives the button: the move is taken back even if the row goes first.
    static Routine Rewind(Ref<UndoBooster> self, World* world);
    static void SpendAndUndo(World& world, UndoBooster* button);
};

}  // namespace cv
