/*
 * Keeps a stack of board snapshots. SaveCurrentState pushes one and has to be called before the
 * move it should take back; Undo pops the newest and writes it onto the pieces. The undo booster
 * becomes usable with a push and unusable when Undo takes the last entry.
 */
#include "gameplay/board/undo_manager.h"

#include "engine/scene/world.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_holder.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"undo"};

struct UndoSlot {
    Ref<UndoManager> manager;
};

void SetUndoUsable(World& world, bool usable) {
    if (BoosterUsability* boosters = BoardLinks::Of(world).boosters) boosters->SetUndoUsable(usable);
}
}  // namespace

UndoManager* UndoManager::Instance(World& world) {
    return world.Statics<UndoSlot>().manager.TryGet();
}

void UndoManager::OnCreated() {
    GetWorld().Statics<UndoSlot>().manager = this;
    BoardLinks::Of(GetWorld()).undo = this;
}

void UndoManager::OnDestroyed() {
    BoardLinks& links = BoardLinks::Of(GetWorld());
    // Another manager may have taken the link since, and it must not lose it when this one goes.
    if (links.undo == this) links.undo = nullptr;
}

void UndoManager::SaveCurrentState() {
    if (!level) return;
    LevelRealtimeData snapshot;
    for (const Ref<Shape>& shape : level->shapes)
        if (shape) snapshot.shapes.push_back(shape->TakeRealtimeData());
    for (const Ref<Screw>& screw : level->screws)
        if (screw) snapshot.screws.push_back(screw->TakeRealtimeData());
    levelRealtimeDatas.push_back(std::move(snapshot));
    SetUndoUsable(GetWorld(), true);
}

void UndoManager::Undo() {
    if (levelRealtimeDatas.empty()) {
        kLog.Warn("Nothing to undo!");
        return;
    }
    // Moved out first, because the pop destroys the entry.
    LevelRealtimeData snapshot = std::move(levelRealtimeDatas.back());
    levelRealtimeDatas.pop_back();
    // A screw still on its way would land over the restored board.
    if (LevelHolder* holder = LevelHolder::Instance(GetWorld())) holder->CancelTravels();
    // Each record finds its piece through its own reference, not its place in the list, so a
    // record whose piece is gone is skipped.
    for (const ScrewRealtimeData& data : snapshot.screws)
        if (Screw* screw = data.reference.TryGet()) screw->RestoreRealtimeData(data);
    for (const ShapeRealtimeData& data : snapshot.shapes)
        if (Shape* shape = data.reference.TryGet()) shape->RestoreRealtimeData(data);
    // Waking waits until screws and plates are all back in place.
    if (level) level->WakePlates();
    if (levelRealtimeDatas.empty()) SetUndoUsable(GetWorld(), false);
}

void UndoManager::ClearStates() {
    levelRealtimeDatas.clear();
}

}  // namespace cv
