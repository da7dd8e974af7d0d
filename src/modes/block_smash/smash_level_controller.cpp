#include "modes/block_smash/smash_level_controller.h"

#include "core/sound/audio_manager.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/tween.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"SmashLevelController"};

struct SmashStatics {
    Ref<SmashLevelController> instance;
};
}  // namespace

// --- BlockController

void BlockController::Setup(int /*id*/) {
    isActive = true;
}

void BlockController::OnPointerDown(const PointerEvent& /*event*/) {
    OnSmashBrock();
}

void BlockController::OnSmashBrock() {
    SmashLevelController* board = board_.TryGet();
    // A board still being built has blocks whose objects are not placed yet: presses wait for it.
    if (!isActive || !board || board->Building()) return;
    isActive = false;
    board->CheckProgress();
    PlaySfx(SoundSfx::Click);
    Shatter();
    // The face goes, not the block: the grid keeps its cell, so the blocks around never shift. It swells
    // under the blow, then caves in.
    if (Node* face = GetNode().FindById("face")) {
        Ref<Node> target(face);
        Sequence(this)
            .Append(DoScale(*face, 1.1f, 0.05f).SetEase(Ease::OutQuad))
            .Append(DoScale(*face, 0.15f, 0.14f).SetEase(Ease::InBack))
            .OnComplete([target] {
                if (Node* node = target.TryGet()) node->SetActive(false);
            });
    }
}

void BlockController::Shatter() {
    Node& burst = GetNode().AddChild("shards");
    // Over the blocks that come after this one in the grid, which would otherwise hide the pieces.
    burst.overrideSorting = true;
    burst.sortingOrder = 20;
    auto& emitter = burst.Add<ParticleEmitter>();
    ParticleSettings s;
    s.bursts = {{0, 12}};
    s.duration = 0.1f;
    s.maxParticles = 14;
    s.radius = 50;
    s.onRim = true;
    s.lifetimeMin = 0.35f;
    s.lifetimeMax = 0.55f;
    s.speedMin = 380;
    s.speedMax = 760;
    s.gravity = {0, 2200};
    s.drag = 1.2f;
    s.rotationMax = 360;
    s.spinMin = -540;
    s.spinMax = 540;
    s.sizeMin = 34;
    s.sizeMax = 58;
    s.sizeEnd = 0.55f;
    s.fadeOut = 0.35f;
    emitter.settings = s;
    emitter.seed = static_cast<uint64_t>(GetNode().SiblingIndex()) + 1;
    emitter.autoDestroy = true;
    if (AssetStore* store = AssetStore::Find())
        if (const SpriteFrame* frame = store->TrySprite("modes/block_smash/shard")) emitter.sprites.push_back(frame);
}

// --- SmashObjectController

void SmashObjectController::OnCreated() {
    objImg = GetNode().Get<Image>();
}

Node& SmashObjectController::Rt() const {
    return GetNode();
}

void SmashObjectController::SetSmashObjData(const SmashObjectData& data) {
    smashObjData = data;
    smashObjType = data.objEnum;
    GetNode().id = "obj-" + SmashObjectName(smashObjType);
    SetImg();
    SetPos();
}

const SmashObjectData& SmashObjectController::GetSmashObjData() {
    Node& rt = Rt();
    smashObjData = SmashObjectData(smashObjType, {rt.position.x / cellSize, rt.position.y / cellSize});
    return smashObjData;
}

void SmashObjectController::SetImg() {
    if (!objImg || !smashObjectData || !smashObjectData->Has(smashObjType)) return;
    const std::string& sprite = smashObjectData->GetByName(smashObjType).objSprite;
    try {
        objImg->SetSprite(sprite);
        objImg->SetNativeSize();
    } catch (const std::exception& e) {
        // The object still counts on the board; only its picture is missing.
        kLog.Error("{} has no picture: {}", SmashObjectName(smashObjType), e.what());
    }
}

void SmashObjectController::SetPos() {
    // Canvas y points down, so the top-left corner and a cell's row need no turning over here.
    Node& rt = Rt();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.position = {smashObjData.pos.x * cellSize, smashObjData.pos.y * cellSize};
}

// --- SmashLevelController

SmashLevelController* SmashLevelController::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<SmashStatics>().instance.TryGet() : nullptr;
}

void SmashLevelController::OnCreated() {
    GetWorld().Statics<SmashStatics>().instance = Ref<SmashLevelController>(this);
    if (levelFolder.empty()) levelFolder = Layouts::DataRoot() / "modes" / "block_smash";
    objHolder = &GetNode().Require("obj-holder");
    blockHolder = &GetNode().Require("block-holder");
    mapLayout = &GetNode().Find<GridLayout>("block-holder");
    mapBorder = &GetNode().Require("map-border");
    try {
        smashObjectData = SmashObjectList::Load(levelFolder / "SmashObjectList.json");
    } catch (const std::exception& e) {
        // Without its catalogue no board passes the check, so nothing is built.
        kLog.Error("{}", e.what());
    }
}

void SmashLevelController::OnStarted() {
    // The board plays to the puzzle's music, as a level does.
    if (AudioManager* audio = AudioManager::Instance()) audio->SwitchMusicTo(false);
}

void SmashLevelController::OnDestroyed() {
    auto& statics = GetWorld().Statics<SmashStatics>();
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

bool SmashLevelController::Load(int id) {
    std::string why;
    std::optional<SmashLevelConfig> config = LoadSmashLevelConfig(levelFolder, id, why);
    if (!config) {
        kLog.Error("{}", why);
        return false;
    }
    // A kind the catalogue lacks, or a cell off the grid, would test blocks of another row: refuse the
    // board before anything of the one on screen is touched.
    if (auto fault = SmashBoardFault(config->smashLevel, smashObjectData)) {
        kLog.Error("{}: {}", config->name, *fault);
        return false;
    }
    // The board on screen goes only now, building and all, so that no block of it is left among the new.
    EndBuilding();
    level = std::move(config->smashLevel);
    GetNode().name = config->name;
    mapLayout->SetEnabled(true);
    ReleaseBoard();
    building_ = Start(BuildBoard(level.numOfCol, true));
    return true;
}

void SmashLevelController::CreateBlocksAsync(int numBlock) {
    EndBuilding();
    building_ = Start(BuildBoard(numBlock, false));
}

Routine SmashLevelController::BuildBoard(int columns, bool withObjects) {
    mapLayout->SetEnabled(true);
    blocksPerColumn = columns;
    mapLayout->columns = columns;
    mapLayout->cell = {static_cast<float>(CELL_SIZE), static_cast<float>(CELL_SIZE)};
    mapLayout->MarkDirty();
    const float side = static_cast<float>(CELL_SIZE * columns);
    objHolder->size = {side, side};
    blockHolder->size = {side, side};
    // Each piece is made on its own frame, as the board would arrive from loading one asset at a time.
    // A template that cannot be made ends the building there; what was made so far stays.
    for (int i = 0; i < columns * columns; ++i) {
        co_await NextFrame();
        try {
            BlockController& block = InstantiateBlock();
            block.Setup(i);
            // Each block pops into its cell as it comes, so the grid assembles in a wave.
            if (Node* face = block.GetNode().FindById("face")) {
                face->scale = {0.3f, 0.3f};
                DoScale(*face, 1.f, 0.18f).SetEase(Ease::OutBack);
            }
        } catch (const std::exception& e) {
            kLog.Error("block {} cannot be made: {}", i, e.what());
            co_return;
        }
    }
    // The frame comes once the grid is whole, at the grid's size.
    mapBorder->SetActive(true);
    mapBorder->size = {side + BORDER_SIZE, side + BORDER_SIZE};
    mapBorder->scale = {1.04f, 1.04f};
    DoScale(*mapBorder, 1.f, 0.2f).SetEase(Ease::OutBack);
    if (!withObjects) co_return;
    for (SmashObjectData& entry : level.objs) {
        co_await NextFrame();
        entry.isCollect = false;
        try {
            SmashObjectController& obj = InstantiateObject();
            obj.SetSmashObjData(entry);
            objList.emplace_back(&obj);
        } catch (const std::exception& e) {
            kLog.Error("{} cannot be made: {}", SmashObjectName(entry.objEnum), e.what());
            co_return;
        }
    }
}

BlockController& SmashLevelController::InstantiateBlock() {
    Node& node = Layouts::Instantiate(blockRef, *blockHolder);
    node.id = fmt::format("block-{}", blockList.size());
    auto* block = node.Get<BlockController>();
    if (!block) block = &node.Add<BlockController>();
    block->board_ = Ref<SmashLevelController>(this);
    blockList.emplace_back(block);
    return *block;
}

SmashObjectController& SmashLevelController::InstantiateObject() {
    Node& node = Layouts::Instantiate(objRef, *objHolder);
    auto* obj = node.Get<SmashObjectController>();
    if (!obj) obj = &node.Add<SmashObjectController>();
    obj->smashObjectData = &smashObjectData;
    obj->objImg = node.Get<Image>();
    return *obj;
}

bool SmashLevelController::Standing(int block) const {
    if (block < 0 || block >= static_cast<int>(blockList.size())) return false;
    const BlockController* controller = blockList[static_cast<size_t>(block)].TryGet();
    return controller && controller->isActive;
}

void SmashLevelController::CheckProgress() {
    auto collected = CollectUncovered(level, smashObjectData, [this](int block) { return Standing(block); });
    for (size_t index : collected) kLog.Error("Already claim obj {}", SmashObjectName(level.objs[index].objEnum));
}

void SmashLevelController::EndBuilding() {
    building_.Stop();
}

void SmashLevelController::ReleaseBoard() {
    // Last first; hidden at once, so that the grid lays out only the new board's blocks this frame.
    for (Node* holder : {blockHolder, objHolder}) {
        const auto& children = holder->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            (*it)->SetActive(false);
            (*it)->Destroy();
        }
    }
    blockList.clear();
    objList.clear();
}

void SmashLevelController::ClearData() {
    EndBuilding();
    ReleaseBoard();
}

SmashLevelConfig SmashLevelController::ExportToLevelData() {
    std::vector<SmashObjectController*> present;
    GetNode().GetInChildren(present, true);
    std::vector<SmashObjectData> objs;
    for (SmashObjectController* obj : present)
        if (!obj->GetNode().Destroying()) objs.push_back(obj->GetSmashObjData());
    kLog.Error("List obj length: {}", objs.size());
    SmashLevelConfig config;
    config.smashLevel = SmashLevel(blocksPerColumn, std::move(objs));
    return config;
}

}  // namespace cv
