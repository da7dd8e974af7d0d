/*
 * Resets play for each stage, times the guiding glows and reports a cleared stage to the stage
 * flow. OnCreated registers the holder twice: in a per-world slot for Instance, and in BoardLinks
 * as the completion test. Initialize must reread the level number before it asks for glows,
 * because HighLight decides by that number. The glows and the cancelling of travels do nothing to
 * screws or holes while no level is set.
 */
#include "gameplay/board/level_holder.h"

#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/world.h"
#include "gameplay/board/tutorial_manager.h"

namespace cv {

namespace {
struct HolderSlot {
    Ref<LevelHolder> holder;
};
}  // namespace

LevelHolder* LevelHolder::Instance(World& world) {
    return world.Statics<HolderSlot>().holder.TryGet();
}

void LevelHolder::OnCreated() {
    GetWorld().Statics<HolderSlot>().holder = this;
    BoardLinks::Of(GetWorld()).completion = this;
}

void LevelHolder::OnDestroyed() {
    BoardLinks& links = BoardLinks::Of(GetWorld());
    // Another holder may have registered itself in the meantime, and its link must stay.
    if (links.completion == this) links.completion = nullptr;
}

void LevelHolder::Initialize() {
    CancelTravels();
    SelectingScrew.Reset();
    isCheat = false;
    IsLevelFailed = false;
    IsRemovingScrew = false;
    RefreshCurrentLevel();
    if (level) level->Initialize();
    SetHighLightInStep(true);
}

void LevelHolder::RefreshCurrentLevel() {
    // The next stage may be another level without a new scene: the save knows which one is played.
    if (Device::Of(GetWorld()).preferences) currentLevel = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
    if (TutorialManager* tutorial = TutorialManager::Instance(GetWorld())) tutorial->currentLevel = currentLevel;
}

void LevelHolder::SetHighLightInStep(bool isScrew) {
    if (tutType == 0) return;
    // Stopping the earlier routine matters during its 0.3 s wait. If a screw is put down and
    // another picked up 0.1 s later, the old routine would otherwise light the screws while the
    // holes are glowing.
    tutCrt_.Stop();
    tutCrt_ = Start(HighLight(isScrew));
}

Routine LevelHolder::HighLight(bool isScrew) {
    if (currentLevel > 3) co_return;
    SetGlowHole(!isScrew);
    if (isScrew) {
        co_await Seconds(0.3);
        SetGlowScrew(true);
    } else {
        SetGlowScrew(false);
    }
}

void LevelHolder::SetGlowScrew(bool active) {
    if (!level) return;
    for (const Ref<Screw>& screw : level->screws)
        if (screw) screw->SetEnableGlowInTut(active);
}

void LevelHolder::SetGlowHole(bool active) {
    if (!level) return;
    for (const Ref<Hole>& hole : level->allHoles)
        if (hole) hole->SetGlow(active);
}

void LevelHolder::CancelTravels() {
    if (level)
        for (const Ref<Screw>& screw : level->allScrew)
            if (screw) screw->CancelTravel();
    BoardLinks::Of(GetWorld()).isCanClick = true;
}

void LevelHolder::CheckLevelCompleted() {
    // A cheat has already reported the stage as completed, so plates that leave afterwards must
    // not report it a second time.
    if (isCheat || IsLevelFailed || !level || !level->IsAllShapeInActive()) return;
    if (StageFlow* flow = BoardLinks::Of(GetWorld()).flow) flow->LevelCompleted();
}

void LevelHolder::CheatPassLevel() {
    isCheat = true;
    if (StageFlow* flow = BoardLinks::Of(GetWorld()).flow) flow->LevelCompleted();
}

void LevelHolder::ScrewBackSelectingScrew() {
    if (Screw* screw = SelectingScrew.TryGet()) screw->SetSelecting(false);
    SelectingScrew.Reset();
}

}  // namespace cv
