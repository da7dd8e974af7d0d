#include "modes/block_smash/smash_level_builder.h"

#include "engine/scene/world.h"
#include "modes/block_smash/smash_level_controller.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"SmashLevelBuilder"};

struct BuilderStatics {
    Ref<SmashLevelBuilder> instance;
};

SmashLevelController* Board() {
    SmashLevelController* board = SmashLevelController::Instance();
    if (!board) kLog.Warn("there is no block-smash board to work on");
    return board;
}
}  // namespace

SmashLevelBuilder* SmashLevelBuilder::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<BuilderStatics>().instance.TryGet() : nullptr;
}

void SmashLevelBuilder::OnCreated() {
    GetWorld().Statics<BuilderStatics>().instance = Ref<SmashLevelBuilder>(this);
}

void SmashLevelBuilder::OnStarted() {
    if (loadOnStart) LoadLevel();
}

void SmashLevelBuilder::OnDestroyed() {
    auto& statics = GetWorld().Statics<BuilderStatics>();
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

bool SmashLevelBuilder::LoadLevel() {
    SmashLevelController* board = Board();
    if (!board) return false;
    // The maker's load starts from a clean table, so a board that cannot be read leaves nothing of the
    // one before it (Load alone would keep that one standing).
    board->ClearData();
    return board->Load(levelId);
}

void SmashLevelBuilder::NewLevel() {
    SmashLevelController* board = Board();
    if (!board) return;
    board->ClearData();
    // Smashes on the new grid test this empty level, not the objects of the board before it.
    board->level = SmashLevel(blocksPerColumn, {});
    board->CreateBlocksAsync(blocksPerColumn);
}

SmashObjectController* SmashLevelBuilder::CreateObject() {
    SmashLevelController* board = Board();
    return board ? &board->InstantiateObject() : nullptr;
}

}  // namespace cv
