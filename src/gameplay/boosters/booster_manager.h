#pragma once
#include <map>

#include "core/save/booster_type.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "gameplay/board/board_links.h"

namespace cv {

class Booster;
class Node;

// The level's booster row: one button per kind, and the one booster in use. The undo history and the
// stage controller reach it through the board's and the flow's links, which Attach connects.
class BoosterManager : public Component, public BoosterUsability {
public:
    // None while no booster is in use.
    BoosterType boosterUsing = BoosterType::None;
    std::map<BoosterType, Ref<Booster>> boosters;

    static BoosterManager* Instance();
    // Gives the HUD's booster buttons their behaviour and puts the buy window in the level's screen.
    static BoosterManager& Attach(Node& hud, Node& screen);

    void RegisterBooster(Booster& booster);
    void SetActiveBooster(BoosterType boosterType, bool state);
    void SetUsableStateBooster(BoosterType boosterType, bool state);
    void SelectBooster(BoosterType boosterType);
    // The Unscrew booster's removal mode on the board.
    void SetupRemovingScrew(bool on);
    void SetGlowScrew(bool active);
    void UpdateAllBoosterQuantity();
    // The registered button of a kind, or null.
    Booster* Get(BoosterType boosterType) const;
    // The button of a kind: the manager's, else the HUD's own button of that kind.
    static Booster* ButtonOf(BoosterType type);

    void SetUndoUsable(bool usable) override { SetUsableStateBooster(BoosterType::Undo, usable); }

    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace cv
