#include "modes/nut_merge/nut_merge_board.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/save/booster_type.h"
#include "core/sound/sound_sfx.h"
#include "core/sound/vibrator.h"
#include "core/windows/placement.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/hud/level_support.h"
#include "gameplay/results/result_links.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"nut-merge"};
// Canvas units to one board unit.
constexpr float kUnit = 130;
constexpr std::array<float, Bolt::kSlots> kSlotsY{0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
constexpr std::array<float, Bolt::kSlots> kSlotsRotation{175, 160, 145, 130, 115, 0};
// The queue's nuts rest a little smaller than a board nut; the front one a little larger than the rest.
constexpr float kQueueScale = 0.8f;
constexpr float kFrontScale = kQueueScale * 144.0f / 135.0f;

struct BoardSlot {
    Ref<NutMergeBoard> board;
};

std::optional<std::string> ReadFile(const std::string& name) {
    std::ifstream in(Layouts::DataRoot() / "modes" / "nut_merge" / name);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Color ToColor(NutColor color) {
    return {color.r, color.g, color.b, color.a};
}

float SlotHeight(int slot) {
    return -kSlotsY[static_cast<size_t>(slot)] * kUnit;
}

}  // namespace

void NutView::SetLook(const ScrewNutDisplaySO& table, int newValue, bool emission) {
    value = newValue;
    face->Set(table.GetTexture(newValue));
    SetEmission(table, emission);
}

void NutView::SetEmission(const ScrewNutDisplaySO& table, bool on) {
    // In 2D the nut's emission is a brighter tint and a glow behind it.
    Color color = ToColor(table.GetColor(value));
    body->color = on ? Color::Lerp(color, Color::White(), 0.45f) : color;
    glow->GetNode().SetActive(on);
}

void NutView::SetTurn(float degrees) {
    turn = degrees;
    // The hexagon's edges sit 60 degrees apart; those facing the player show as facet lines.
    float phase = std::fmod(std::fmod(degrees, 60.0f) + 60.0f, 60.0f);
    for (size_t k = 0; k < facets.size(); ++k) {
        float angle = phase - 60.0f + 60.0f * static_cast<float>(k);
        bool visible = std::abs(angle) < 84;
        facets[k]->GetNode().SetActive(visible);
        facets[k]->GetNode().position.x = 92.0f * std::sin(angle * 3.14159265f / 180.0f);
    }
}

NutView& NutPool::Get(Node& parent) {
    NutView* nut = nullptr;
    if (free_.empty()) {
        Node& node = Layouts::Instantiate("modes/nut_merge/nut", parent);
        auto view = std::make_unique<NutView>();
        view->node = &node;
        view->body = &node.Find<Image>("body");
        for (size_t k = 0; k < view->facets.size(); ++k)
            view->facets[k] = &node.Find<Image>("facet-" + std::to_string(k));
        view->glow = &node.Find<Image>("glow");
        view->trail = &node.Find<Image>("trail");
        view->face = &node.Find<Text>("face");
        nut = view.get();
        all_.push_back(std::move(view));
    } else {
        nut = free_.front();
        free_.pop_front();
        nut->node->SetParent(parent);
        nut->node->SetActive(true);
    }
    nut->node->scale = {1, 1};
    nut->node->position = {0, 0};
    nut->node->SetAsLastSibling();
    nut->SetTurn(0);
    return *nut;
}

void NutPool::Return(NutView& nut) {
    nut.node->GetWorld().Tweens().Kill(nut.node);
    nut.node->SetParent(holder_);
    nut.node->SetActive(false);
    nut.value = 0;
    nut.trail->GetNode().SetActive(false);
    free_.push_back(&nut);
}

NutMergeBoard* NutMergeBoard::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<BoardSlot>().board.TryGet() : nullptr;
}

void NutMergeBoard::Init() {
    // Made as the screen is built, before the scene wakes, so the level can be set up in it.
    World& world = GetWorld();
    Node& root = GetNode();
    boltsNode_ = &root.Require("bolts");
    poolNode_ = &root.AddChild("pool");
    poolNode_->SetActive(false);
    pool_ = std::make_unique<NutPool>(*poolNode_);
    Preferences* prefs = Device::Of(world).preferences;
    tutorialDone_ = !prefs || prefs->GetInt(KeyUtils::PlayerCompletedTutorial, 0) == 1;
    board = std::make_unique<BoltManager>(spawner, Device::Rand(), tutorialDone_);
    levelObjects = std::make_unique<LevelObjects>(*board);

    for (int s = 0; s < 4; ++s) {
        std::string id = "slot-" + std::to_string(s);
        queueNuts_[static_cast<size_t>(s)] = &pool_->Get(root.Require(id + "-nut"));
        root.Find<Button>(id).OnClick(GetNode(), [this, s] { OnSlotPressed(s); });
    }
    targetNut_ = &pool_->Get(root.Require("target-nut"));
    undo_ = &root.Find<Button>("undo");
    undo_->OnClick(this, &NutMergeBoard::UndoBolt);
}

void NutMergeBoard::OnActivated() {
    MessageSystem::StartListening(MessageKey::Level::UpdateValueScrewNutCollect, this,
                                  &NutMergeBoard::UpdateValueScrewNutCollect);
}

void NutMergeBoard::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Level::UpdateValueScrewNutCollect, this,
                                 &NutMergeBoard::UpdateValueScrewNutCollect);
}

void NutMergeBoard::OnCreated() {
    World& world = GetWorld();
    world.Statics<BoardSlot>().board = Ref<NutMergeBoard>(this);
    // The debug panel's extra bolt reaches this board while it stands, and nothing once it has gone.
    FlowLinks::Of(world).moreBolt = [] {
        if (NutMergeBoard* self = Instance()) self->MoreBolt();
    };
    ResultLinks::Of(world).sideBoardContinue = [] {
        if (NutMergeBoard* self = Instance()) self->ContinueAfterLoss();
    };
}

void NutMergeBoard::OnDestroyed() {
    World& world = GetWorld();
    auto& slot = world.Statics<BoardSlot>();
    if (slot.board.TryGet() == this) slot.board.Reset();
    FlowLinks::Of(world).moreBolt = nullptr;
    ResultLinks::Of(world).sideBoardContinue = nullptr;
}

bool NutMergeBoard::Load(int levelNumber, std::string& error) {
    if (!board) Init();
    std::string why;
    auto rates = ReadFile("rate_tables.json");
    auto display = ReadFile("nut_display.json");
    auto levelText = ReadFile("levels.json");
    if (!rates || !display || !levelText) {
        error = "the nut-merge data is missing";
        return false;
    }
    spawner.levelDataSO = LevelRateDataSO::Parse(*rates, &why);
    if (!why.empty()) kLog.Error("rate tables do not read: {}", why);
    auto table = ScrewNutDisplaySO::Parse(*display, &why);
    if (!table) kLog.Error("nut looks do not read: {}", why);
    screwNutSO = table.value_or(ScrewNutDisplaySO{});
    auto parsed = NutMergeLevels::Parse(*levelText, &why);
    if (!parsed) {
        error = "the nut-merge levels do not read: " + why;
        return false;
    }
    levels = std::move(*parsed);
    const LevelDesignData* design = levels.remote.GetLevelTargetData(levelNumber);
    if (!design) {
        error = "nut-merge has no level " + std::to_string(levelNumber);
        return false;
    }
    std::string unusable = CheckLevel(*design, levels.Preset(levelNumber));
    if (!unusable.empty()) {
        error = "nut-merge level " + std::to_string(levelNumber) + " cannot be played: " + unusable;
        return false;
    }
    if (!BuildLevel(*design)) {
        error = "nut-merge level " + std::to_string(levelNumber) + " has no spawn list or target";
        return false;
    }
    level = levelNumber;
    return true;
}

bool NutMergeBoard::BuildLevel(const LevelDesignData& design) {
    // CheckLevel has passed them already; false, with nothing built, for a level that lacks them.
    std::optional<std::vector<double>> spawn = design.GetArrayScrewSpawn();
    std::optional<LevelTargetType> type = design.GetLevelTargetType();
    std::optional<double> value = design.GetTargetValue();
    if (!spawn || !type || !value) return false;
    // The spawner is set before the queue fills at the board's first frame.
    spawner.Setup(*spawn);
    levelObjects->InitLevelObject(design.Bolt);
    if (const LevelScriptable* preset = levels.Preset(design.Level)) {
        for (const BoltLevelData& bolt : preset->boltLevelDatas)
            for (size_t i = 0; i < bolt.screwNutLevelDatas.size(); ++i)
                board->InitScrew(bolt.ID, static_cast<int>(i), bolt.screwNutLevelDatas[i]);
    }
    for (size_t i = 0; i < board->bolts.size(); ++i) AddBoltView();
    LayOutBolts();
    for (size_t i = 0; i < board->bolts.size(); ++i) ShowBolt(static_cast<int>(i));
    GetNode().Find<Text>("title").Set("Level " + std::to_string(design.Level));
    targetType = *type;
    targetValue = *value;
    if (targetType == LevelTargetType::ScrewNut) {
        target.SetUpView(static_cast<int>(*value));
        targetNut_->SetLook(screwNutSO, target.screwNutNumber);
    } else {
        GetNode().Require("target").SetActive(false);
    }
    return true;
}

void NutMergeBoard::OnStarted() {
    board->SetupScrewNut();
    ShowQueue();
    UpdateUndo();
    Start(Intro(this));
}

BoltView& NutMergeBoard::AddBoltView() {
    int id = static_cast<int>(boltViews_.size());
    Node* node = nullptr;
    if (!freeBolts_.empty()) {
        // The oldest returned bolt comes back, empty: its nuts went to their pool when it was returned.
        node = freeBolts_.front();
        freeBolts_.pop_front();
        node->SetParent(*boltsNode_);
        node->SetActive(true);
        node->scale = {1, 1};
    } else {
        node = &Layouts::Instantiate("modes/nut_merge/bolt", *boltsNode_);
        // The press finds the bolt's place at the time of the tap, so a reused bolt answers for its new one.
        // A bolt answers the press itself, as a board piece does, not the release.
        node->Get<Button>()->onDown.Connect(GetNode(), [this, node] {
            for (size_t i = 0; i < boltViews_.size(); ++i)
                if (boltViews_[i].node == node) OnBoltPressed(static_cast<int>(i));
        });
    }
    node->id = "bolt-" + std::to_string(id);
    BoltView& view = boltViews_.emplace_back();
    view.node = node;
    view.nuts = &node->Require("nuts");
    return view;
}

void NutMergeBoard::ResetLevelObjects() {
    if (!IsIdle()) return;
    for (BoltView& view : boltViews_) {
        // A bolt's nuts go back to their pool first, or they would show again on the bolt's next use.
        for (NutView*& nut : view.slots) {
            if (nut) pool_->Return(*nut);
            nut = nullptr;
        }
        view.node->SetParent(*poolNode_);
        view.node->SetActive(false);
        freeBolts_.push_back(view.node);
    }
    boltViews_.clear();
    levelObjects->ResetLevelObjects();
}

void NutMergeBoard::LayOutBolts() {
    // Centre the rows that stand: one row spans 0 to 3.5, two rows -3.8 to 3.5.
    float middle = board->bolts.size() > static_cast<size_t>(levelObjects->maxRow) ? -0.4f : 1.6f;
    for (size_t i = 0; i < boltViews_.size(); ++i) {
        BoltSpot spot = levelObjects->Spot(static_cast<int>(i));
        boltViews_[i].node->position = {spot.x * kUnit, -(spot.y - middle) * kUnit + 0.2f * kUnit};
    }
    // The lower row is nearer: it draws over the upper one.
    for (size_t i = 0; i < boltViews_.size() && static_cast<int>(i) < levelObjects->maxRow; ++i)
        boltViews_[i].node->SetAsLastSibling();
}

void NutMergeBoard::MoreBolt() {
    // A move in play holds on to its bolt's view; a new bolt waits until the board is idle.
    if (!IsIdle()) return;
    size_t before = board->bolts.size();
    levelObjects->MoreBolt(true);
    if (board->bolts.size() == before) return;
    AddBoltView();
    LayOutBolts();
}

void NutMergeBoard::ShowBolt(int boltID) {
    BoltView& view = boltViews_[static_cast<size_t>(boltID)];
    const Bolt& bolt = board->bolts[static_cast<size_t>(boltID)];
    for (int i = 0; i < Bolt::kSlots; ++i) {
        NutView*& shown = view.slots[static_cast<size_t>(i)];
        const auto& nut = bolt.screwNuts[static_cast<size_t>(i)];
        if (!nut) {
            if (shown) pool_->Return(*shown);
            shown = nullptr;
            continue;
        }
        if (!shown) shown = &pool_->Get(*view.nuts);
        shown->node->position = {0, SlotHeight(i)};
        shown->node->scale = {1, 1};
        shown->SetTurn(kSlotsRotation[static_cast<size_t>(i)] + 60);
        shown->SetLook(screwNutSO, nut->value);
    }
    // Lower slots draw first, so each nut sits over the one under it.
    for (NutView* nut : view.slots)
        if (nut) nut->node->SetAsLastSibling();
}

void NutMergeBoard::ShowQueue() {
    for (size_t s = 0; s < queueNuts_.size() && s < board->screwNutReady.size(); ++s) {
        const SlotScrewNutReady& slot = board->screwNutReady[s];
        NutView& nut = *queueNuts_[s];
        nut.node->SetActive(true);
        nut.node->scale = Vec2{1, 1} * (s == 0 ? kFrontScale : kQueueScale);
        nut.node->position = {0, s == 0 ? 8.0f : 0.0f};
        // A locked slot keeps its number but shows the blank look.
        nut.SetLook(screwNutSO, slot.isLock ? 0 : slot.value);
        Node& root = GetNode();
        std::string id = "slot-" + std::to_string(s);
        root.Require(id + "-lock").SetActive(slot.isLock);
        root.Require(id + "-add").SetActive(slot.isLock);
        nut.face->GetNode().SetActive(!slot.isLock);
    }
}

void NutMergeBoard::UpdateUndo() {
    bool playing = GameManager::Instance() && GameManager::Instance()->gameState == GameState::Playing;
    undo_->interactable = playing && IsIdle() && board->IsHaveStepUndo();
}

void NutMergeBoard::OnBoltPressed(int boltID) {
    GameManager* game = GameManager::Instance();
    if (!game || game->gameState != GameState::Playing || !IsIdle()) return;
    std::optional<NutMove> move = board->Drop(boltID);
    if (!move) return;
    isBusy = true;
    isHaveScrewNutReady = false;
    UpdateUndo();
    Start(PlayMove(this, *move));
}

void NutMergeBoard::OnSlotPressed(int slot) {
    SlotScrewNutReady& queueSlot = board->screwNutReady[static_cast<size_t>(slot)];
    if (!queueSlot.isLock || isBusy) return;
    PlayLevelSfx(SoundSfx::Click);
    Ref<NutMergeBoard> self(this);
    Action open = [self, slot] {
        NutMergeBoard* board = self.TryGet();
        if (!board) return;
        board->board->screwNutReady[static_cast<size_t>(slot)].isLock = false;
        board->ShowQueue();
    };
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowBuyBooster, BoosterType::MoreHole, open);
}

void NutMergeBoard::OnMerged(NutView& merged) {
    // The target slot hears every merge on the bus, as anything else of the level may.
    mergedNut_ = &merged;
    MessageSystem::TriggerEvent(MessageKey::Level::UpdateValueScrewNutCollect,
                                ScrewNut{ScrewNutType::Normal, merged.value});
    mergedNut_ = nullptr;
}

void NutMergeBoard::UpdateValueScrewNutCollect(ScrewNut nut) {
    if (!mergedNut_ || !target.UpdateValueScrewNutCollect(nut.value)) return;
    Start(CollectTarget(this, mergedNut_->node->WorldPosition()));
}

Routine NutMergeBoard::CollectTarget(NutMergeBoard* self, Vec2 from) {
    // A copy of the merged nut flies to the target slot, over everything.
    Node& root = self->GetNode();
    NutView& clone = self->pool_->Get(root);
    clone.SetLook(self->screwNutSO, self->target.screwNutNumber);
    clone.node->SetWorldPosition(from);
    Vec2 to = root.ToLocal(self->targetNut_->node->WorldPosition());
    DoScale(*clone.node, 0.65f, 0.6f);
    DoMoveX(*clone.node, to.x, 0.6f).SetEase(Ease::OutBack);
    co_await DoMoveY(*clone.node, to.y, 0.6f);
    PlayLevelSfx(SoundSfx::CollectTarget);
    self->pool_->Return(clone);
    Node& shown = *self->targetNut_->node;
    DoScale(shown, 105.0f / 98.0f, 0.15f).OnComplete([&shown] { DoScale(shown, 1.0f, 0.15f); });
    // The tick: it pops in where the count was, and the slot hears no more merges.
    Node& done = root.Require("target-done");
    done.SetActive(true);
    done.scale = {0, 0};
    DoScale(done, 1.0f, 0.35f).SetEase(Ease::OutBack);
    root.Require("target-count").SetActive(false);
}

Routine NutMergeBoard::PlayMove(NutMergeBoard* self, NutMove move) {
    BoltView& bolt = self->boltViews_[static_cast<size_t>(move.boltID)];
    NutView& front = *self->queueNuts_[0];
    // The front nut flies over the bolt: a board nut takes its place at once, so the queue may refill.
    NutView& nut = self->pool_->Get(*self->boltsNode_);
    nut.SetLook(self->screwNutSO, move.value);
    nut.node->SetWorldPosition(front.node->WorldPosition());
    nut.node->scale = {kFrontScale, kFrontScale};
    nut.trail->GetNode().SetActive(true);
    front.node->SetActive(false);
    Vec2 over = self->boltsNode_->ToLocal(bolt.nuts->WorldPosition()) + Vec2{0, -2.9f * kUnit};
    DoMoveX(*nut.node, over.x, 0.35f).SetEase(Ease::OutBack);
    DoScale(*nut.node, 1.0f, 0.35f);
    Ref<Node> nutNode(nut.node);
    NutView* flying = &nut;
    TweenTo(nut.node, [flying] { return flying->turn; }, [flying](float t) { flying->SetTurn(t); }, 180, 0.35f);
    co_await DoMoveY(*nut.node, over.y, 0.35f);

    // The drop: from the top slot's height down to the landing slot.
    nut.node->SetParent(*bolt.nuts);
    nut.node->position = {0, SlotHeight(Bolt::kTopSlot)};
    nut.node->SetAsLastSibling();
    float turnTo = kSlotsRotation[static_cast<size_t>(move.landingSlot)] + 60;
    TweenTo(
        nut.node, [flying] { return flying->turn; }, [flying](float t) { flying->SetTurn(t); }, 180 + turnTo,
        0.35f - 0.025f * static_cast<float>(move.landingSlot));
    co_await DoMoveY(*nut.node, SlotHeight(move.landingSlot), 0.25f);
    nut.trail->GetNode().SetActive(false);
    bolt.slots[static_cast<size_t>(move.landingSlot)] = &nut;
    PlayLevelSfx(SoundSfx::ScrewIn, 0.6f);

    // Each merge: the upper nut swells and shrinks into the lower one, which doubles and swells.
    int slot = move.landingSlot;
    for (size_t m = 0; m < move.merges.size(); ++m, --slot) {
        NutView& upper = *bolt.slots[static_cast<size_t>(slot)];
        NutView& lower = *bolt.slots[static_cast<size_t>(slot - 1)];
        upper.SetEmission(self->screwNutSO, true);
        if (m == 0) {
            co_await DoScale(*upper.node, 1.2f, 0.2f);
            co_await DoScale(*upper.node, 0.1f, 0.2f);
        } else {
            DoScale(*upper.node, 0.1f, 0.3f);
            co_await Seconds(0.1);
        }
        Vibrator::Vibrate(25);
        bolt.slots[static_cast<size_t>(slot)] = nullptr;
        self->pool_->Return(upper);
        PlayLevelSfx(SoundSfx::Prop_ting, 0.5f);
        bool more = m + 1 < move.merges.size();
        // The lower nut glows in its old colour while it swells, and takes its new number as it peaks.
        lower.SetEmission(self->screwNutSO, true);
        if (more) {
            TweenTo(
                lower.node, [&lower] { return lower.turn; }, [&lower](float t) { lower.SetTurn(t); }, lower.turn + 60,
                0.2f);
        } else {
            // The last nut of a chain blinks: its glow goes 0.35 s after the merge.
            DelayedCall(lower.node, 0.35f, [self, &lower] { lower.SetEmission(self->screwNutSO, false); });
        }
        co_await DoScale(*lower.node, 1.2f, 0.2f);
        lower.SetLook(self->screwNutSO, move.merges[m], true);
        self->OnMerged(lower);
        if (!more) co_await DoScale(*lower.node, 1.0f, 0.2f);
    }
    self->ShowBolt(move.boltID);
    self->Start(AdvanceQueue(self, move.checkGameOver));
}

Routine NutMergeBoard::AdvanceQueue(NutMergeBoard* self, bool checkGameOver) {
    // Every slot slides one place to the front; the last draws a new number.
    size_t n = self->queueNuts_.size();
    Tween last;
    for (size_t s = 1; s < n; ++s) {
        // A locked slot's add-more icon stays out of the way while the nuts slide.
        self->GetNode().Require("slot-" + std::to_string(s) + "-add").SetActive(false);
        Node& nut = *self->queueNuts_[s]->node;
        float to = self->queueNuts_[s - 1]->node->Parent()->position.x - nut.Parent()->position.x;
        last = DoMoveX(nut, to, 0.25f);
    }
    co_await last;
    self->board->UpdateListScrewNutReady();
    self->ShowQueue();
    NutView& front = *self->queueNuts_[0];
    front.node->scale = {kQueueScale, kQueueScale};
    DoScale(*front.node, kFrontScale, 0.35f);
    // The last slot's new nut stays out of sight a moment, then pops in.
    Node& back = *self->queueNuts_[n - 1]->node;
    back.scale = Vec2{1, 1} * (kQueueScale * 50.0f / 135.0f);
    back.SetActive(false);
    DelayedCall(self, 0.05f, [&back] {
        back.SetActive(true);
        DoScale(back, kQueueScale, 0.2f);
    });
    self->isBusy = false;
    self->isHaveScrewNutReady = true;
    if (checkGameOver && self->board->CheckGameOver()) self->GameLose();
    self->UpdateUndo();
}

void NutMergeBoard::GameLose() {
    PlayLevelSfx(SoundSfx::Lose);
    GameManager::SetState(GameState::GameLose);
    if (GameManager* game = GameManager::Instance()) game->AddPlayCount();
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::LosePopup,
                                Action([] { MessageSystem::TriggerEvent(MessageKey::Panel::ShowLose); }));
    // The picked nuts stay in sight until the player continues.
    UpdateUndo();
}

void NutMergeBoard::ContinueAfterLoss() {
    board->ContinueAfterLoss();
    for (size_t i = 0; i < board->bolts.size(); ++i) ShowBolt(static_cast<int>(i));
    GameManager::SetState(GameState::Playing);
    UpdateUndo();
}

void NutMergeBoard::UndoBolt() {
    if (!IsIdle()) return;
    std::optional<int> bolt = board->UndoBolt();
    if (!bolt) return;
    PlayLevelSfx(SoundSfx::Click);
    ShowBolt(*bolt);
    ShowQueue();
    UpdateUndo();
}

Routine NutMergeBoard::Intro(NutMergeBoard* self) {
    GameManager::SetState(GameState::Prepare);
    Node& panel = self->GetNode().Require("target-panel");
    panel.SetActive(true);
    Node& band = panel.Require("target-band");
    Node& title = panel.Require("target-title");
    Node& reward = panel.Require("target-reward");
    CanvasGroup& dark = panel.Find<CanvasGroup>("target-dark");
    // The nut target shows its nut, a score target its number, and a star target neither.
    bool nutTarget = self->targetType == LevelTargetType::ScrewNut;
    bool scoreTarget = self->targetType == LevelTargetType::Score;
    panel.Require("target-intro").SetActive(nutTarget);
    panel.Require("target-score").SetActive(scoreTarget);
    if (scoreTarget) panel.Find<Text>("target-score-text").Set(fmt::format("{}", self->targetValue));
    if (nutTarget) {
        NutView& shown = self->pool_->Get(panel.Require("target-intro-nut"));
        shown.SetLook(self->screwNutSO, self->target.screwNutNumber);
    }
    title.scale = {0, 0};
    reward.scale = {0, 0};
    dark.alpha = 0.8f;
    band.position.x = -1440;
    co_await DoMoveX(band, 0, 1.0f);
    co_await DoScale(title, 1.0f, 0.75f).SetEase(Ease::OutBack);
    co_await DoScale(reward, 1.0f, 0.75f).SetEase(Ease::OutBack);
    co_await Seconds(0.75);
    DoFade(dark, 0, 1.0f);
    co_await DoMoveX(band, 1440, 1.0f);
    panel.SetActive(false);
    GameManager::SetState(GameState::Playing);
    self->UpdateUndo();
}

}  // namespace cv
