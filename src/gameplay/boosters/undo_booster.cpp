/*
 * Runs the undo booster from tap to effect. DoBooster starts the rewind picture and a routine that
 * waits for it, then SpendAndUndo pays for the booster and steps the board's history back. A test
 * scene skips the wait and does both at once.
 */
#include "gameplay/boosters/undo_booster.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "gameplay/board/undo_manager.h"
#include "gameplay/boosters/booster_manager.h"
#include "gameplay/hud/level_links.h"
#include "gameplay/hud/level_support.h"

namespace cv {

void UndoBooster::OnCreated() {
    Booster::OnCreated();
    undoParticle = GetNode().FindById("rewind");
}

void UndoBooster::OnStarted() {
    Booster::OnStarted();
    // Nothing to take back until the first move is stored.
    if (CurrentLevel() >= levelUnlock) Useable(false);
}

// A world without an undo manager counts as having nothing to undo.
bool UndoBooster::CanClickBooster() const {
    UndoManager* undo = UndoManager::Instance(GetWorld());
    return Booster::CanClickBooster() && undo && undo->UndoCount() > 0;
}

void UndoBooster::DoBooster() {
    Booster::DoBooster();
    MessageSystem::TriggerEvent(MessageKey::Booster::UseBooster);
    PlayLevelSfx(SoundSfx::Rewind, 0.5f);
    SelectBooster(BoosterType::Undo);
    if (LevelLinks::Current().IsTestScene()) {
        SpendAndUndo(GetWorld(), this);
        return;
    }
    if (undoParticle) {
        undoParticle->SetActive(true);
        // Starting from 0 makes each use a full turn; left at -360, the next tween would have no
        // way to go.
        undoParticle->rotation = 0;
        DoRotate(*undoParticle, -360, kRewindSeconds).SetEase(Ease::InOutSine);
    }
    HostRoutine(*this, Rewind(Ref<UndoBooster>(this), &GetWorld()));
}

Routine UndoBooster::Rewind(Ref<UndoBooster> self, World* world) {
    co_await Seconds(kRewindSeconds);
    // The button may have been destroyed during the wait, so it is looked up again only now.
    UndoBooster* button = self.TryGet();
    if (button && button->undoParticle) button->undoParticle->SetActive(false);
    SpendAndUndo(*world, button);
}

void UndoBooster::SpendAndUndo(World& world, UndoBooster* button) {
    if (button) {
        button->Spend();
        button->CloseBooster();
    } else {
        // Without the button, the stock and the booster in use are settled directly.
        DataPlayer::GetModule<PlayerInventoryData>().RemoveBooster(BoosterType::Undo);
        if (BoosterManager* manager = BoosterManager::Instance()) manager->boosterUsing = BoosterType::None;
    }
    if (UndoManager* undo = UndoManager::Instance(world)) undo->Undo();
}

}  // namespace cv
