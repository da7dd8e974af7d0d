/*
 * Builds a screw, handles taps on it, moves it between holes and keeps its lock, key and glow in
 * step. A tap goes through DoInteractWithScrew, which picks the screw up, puts it down or removes
 * it, depending on the holder's selection and removal mode. MoveTo closes the board to taps and
 * sends the pin ahead; FinishTravel or CancelTravel must follow to open the board and bring the
 * pin back. The holder's OnSelectScrew signal makes the screws agree on which one is lifted. Undo
 * works on the same nodes, so a removed screw is switched off and not destroyed.
 */
#include "gameplay/board/screw.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/tween.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/key_brennic.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_holder.h"
#include "gameplay/board/tutorial_manager.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"board"};
constexpr float kTravelSeconds = 0.15f;
constexpr float kEffectSeconds = 1;
constexpr int kLiftedOrder = 101;

// The tutorial hand points where the glow does: at a screw not yet moved, then at a board hole no screw
// has taken. The first of the layout's lists would send the player back to the screw just placed and to
// the hole it now fills, round and round on the first level.
Vec2 HandOnScrew(const Level& level) {
    for (const Ref<Screw>& screw : level.screws)
        if (screw && screw->GetNode().ActiveInHierarchy() && screw->CanUse() && !screw->isMoved)
            return screw->XYPosition();
    // With no unmoved, usable screw left, the hand falls back to the first one. The list must not
    // be empty, which the caller checks.
    return level.screws.front()->XYPosition();
}

Vec2 HandOnHole(const Level& level) {
    constexpr float kHeld = 0.3f;  // a screw this near a hole sits in it, the lifted one included
    for (const Ref<Hole>& hole : level.allHoles) {
        // A hole that a screw is travelling to is already marked busy by MoveTo, so it is passed
        // over before the screw arrives.
        if (!hole || !hole->onBackground || hole->isBusy) continue;
        Vec2 at = hole->XYPosition();
        bool held = false;
        for (const Ref<Screw>& screw : level.screws)
            if (screw && screw->GetNode().ActiveInHierarchy() && (screw->XYPosition() - at).Length() < kHeld)
                held = true;
        if (!held) return at;
    }
    // The search runs over allHoles but the fallback reads holes, so the caller checks that holes
    // is not empty.
    return level.holes.front()->XYPosition();
}
}  // namespace

std::string ScrewSkinName(int id) {
    // The shop's order of the screw skins is not the rig's: skin ids 0 to 11 show these rig skins.
    static constexpr int kSortedId[12] = {1, 3, 11, 2, 8, 7, 5, 9, 4, 6, 10, 12};
    // Ids outside 0 to 11 fall back to rig skin 1. Id 2 gives "11", while id 0 gives "1_wood", the
    // one name that is more than a number.
    int k = id < 0 || id >= 12 ? 1 : kSortedId[id];
    return k == 1 ? std::string("1_wood") : std::to_string(k);
}

Screw& Screw::Create(Node& parent, int skin) {
    Node& node = parent.AddChild("Screw");
    Screw& screw = node.Add<Screw>();

    Node& glowNode = node.AddChild("Glow");
    glowNode.overrideSorting = true;
    glowNode.sortingOrder = kRestOrder;
    screw.glow = &glowNode.Add<BoardSprite>();
    screw.glow->SetSprite("board/screw_glow");
    glowNode.SetActive(false);

    Node& view = node.AddChild("View");
    // The rig is drawn in canvas pixels with y down; the board has units with y up.
    view.scale = {1 / kBoardPixelsPerUnit, -1 / kBoardPixelsPerUnit};
    view.overrideSorting = true;
    view.sortingOrder = kRestOrder;
    try {
        screw.skeleton = &view.Add<Rig>(RigLibrary::Of(node.GetWorld()).Get("screw"));
        view.Add<RigGraphic>();
    } catch (const RigError& e) {
        // The screw stays playable without its rig: skeleton remains null, and each later use of
        // it tests for that.
        kLog.Error("the screw has no picture: {}", e.what());
    }
    screw.display = &view;

    Node& lockNode = node.AddChild("Lock");
    lockNode.overrideSorting = true;
    lockNode.sortingOrder = kRestOrder + 2;
    screw.lockspr = &lockNode.Add<BoardSprite>();
    lockNode.SetActive(false);

    // The collider has a node of its own so that MoveTo can send it to the target hole before the
    // picture gets there.
    Node& pin = node.AddChild("Pin");
    screw.circleCollider2D = &pin.Add<CircleCollider>(kPinRadius);
    screw.circleCollider2D->SetLayer(kScrewLayer);
    screw.circleCollider2D->SetTag("Screw");

    screw.SetScrewSkin(skin);
    return screw;
}

void Screw::SetScrewSkin(int id) {
    if (skeleton && skeleton->HasData()) skeleton->SetSkin(ScrewSkinName(id));
}

void Screw::OnSpawn() {
    // Set directly and not through SetSelecting, which would play the "down" animation on a fresh
    // screw.
    selecting = false;
    if (skeleton && skeleton->HasData()) skeleton->SetAnimation(0, "screw", false, 0);
    SetEnableGlow(false);
}

void Screw::SetScrewData(const cv::ScrewData& data) {
    screwData = data;
    GetNode().position = data.position;
    SetSortingOrder(kRestOrder);
    if (data.screwType != ScrewType::None) {
        // The type must be set before AddKey, which returns without making a key while it is None.
        screwType = data.screwType;
        KeyBrennicData placement = data.key.value_or(KeyBrennicData{});
        AddKey(placement.localPosition, placement.localRotation, placement.localScale);
    } else {
        SetSkin(ScrewType::None);
    }
}

cv::ScrewData Screw::GetLatestScrewData() {
    cv::ScrewData data = screwData.value_or(cv::ScrewData{});
    data.position = GetNode().position;
    // The live type replaces the stored one, so a screw unlocked during play is recorded as free.
    data.screwType = screwType;
    if (key) data.key = key->GetLatestData(false);
    // Storing the result also updates the key placement that RestoreRealtimeData reads later.
    screwData = data;
    return data;
}

void Screw::InitKey() {
    Node& lock = lockspr->GetNode();
    // HideLock and EntranceLock may still be running. Their tweens must end first, or they would
    // overwrite the position, scale and alpha reset below.
    KillTweens(lock);
    lock.SetActive(true);
    lock.position = {};
    lock.scale = {1, 1};
    lockspr->color.a = 1;
}

void Screw::SetSkin(ScrewType type) {
    screwType = type;
    InitKey();
    if (type == ScrewType::None) {
        lockspr->GetNode().SetActive(false);
        return;
    }
    if (key) key->Setup(type);
    // Every type other than None and RedLock gets the blue lock.
    lockspr->SetSprite(type == ScrewType::RedLock ? "board/lock_red" : "board/lock_blue");
}

void Screw::AddKey(Vec2 position, Vec3 rotation, Vec3 scale) {
    if (screwType == ScrewType::None) {
        lockspr->GetNode().SetActive(false);
        return;
    }
    if (!key) key = &KeyBrennic::Create(GetNode());
    // A scale of all zeros counts as not given; used as it is, it would make the key invisible.
    if (scale == Vec3{}) scale = {1, 1, 1};
    Node& node = key->GetNode();
    node.position = position;
    // The board is flat, so only the z angle turns the node. The full rotation is kept in the
    // key's data.
    node.rotation = rotation.z;
    node.scale = {scale.x, scale.y};
    key->keyBrennicdata = KeyBrennicData{position, rotation, scale};
    SetSkin(screwType);
}

void Screw::HideLock() {
    Node& lock = lockspr->GetNode();
    BoardSprite* sprite = lockspr;
    DoMoveY(lock, 0.67f, 0.5f).SetEase(Ease::InOutSine);
    // The fade lasts 0.55 s and the rise 0.5 s, so the lock is switched off only after both have
    // ended.
    TweenTo(
        &lock, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0, 0.55f)
        .SetEase(Ease::InOutSine)
        .OnComplete([&lock] { lock.SetActive(false); });
}

void Screw::EntranceLock() {
    Node& lock = lockspr->GetNode();
    lock.scale = {};
    // The lock stays at zero size for 2 s and reaches full size at 2.25 s.
    DoScale(lock, Vec2{1, 1}, 0.25f).SetDelay(2);
}

void Screw::DeleteKey() {
    if (key) key->GetNode().Destroy();
    key = nullptr;
    screwType = ScrewType::None;
    lockspr->GetNode().SetActive(false);
}

bool Screw::EnableGlow() const {
    return glow && glow->GetNode().ActiveSelf();
}

void Screw::SetEnableGlow(bool on) {
    // Only switching on is refused for a screw that cannot be used. Switching off goes through
    // regardless, so a glow cannot get stuck.
    if (on && !CanUse()) return;
    Glow(on);
}

void Screw::SetEnableGlowInTut(bool on) {
    // The guiding glow also leaves out screws that have already been moved, as HandOnScrew does.
    if (on && (!CanUse() || isMoved)) return;
    Glow(on);
}

void Screw::Glow(bool on) {
    if (!glow) return;
    // The colour loop below never ends by itself, so it is stopped here both when the glow goes
    // off and before a new loop starts.
    glowing_.Kill();
    glow->GetNode().SetActive(on);
    if (!on) return;
    glow->color = {1, 1, 143.f / 255, 1};
    BoardSprite* sprite = glow;
    glowing_ =
        TweenTo(
            this, [sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; }, Color::White(), 0.4f)
            .SetEase(Ease::InOutCirc)
            .SetLoops(-1, LoopType::Yoyo)
            .SetUnscaled();
}

void Screw::SetSortingOrder(int order) {
    if (display) display->sortingOrder = order;
}

}  // namespace cv

namespace cv {

Level* Screw::BoardLevel() const {
    return GetNode().GetInParent<Level>();
}

LevelHolder* Screw::Holder() const {
    return LevelHolder::Instance(GetWorld());
}

void Screw::OnActivated() {
    if (LevelHolder* holder = Holder()) holder->OnSelectScrew.Connect(this, &Screw::OnSelectScrew);
}

void Screw::OnDeactivated() {
    if (LevelHolder* holder = Holder()) holder->OnSelectScrew.Disconnect(*this);
}

void Screw::OnSelectScrew() {
    LevelHolder* holder = Holder();
    // When screw B is tapped while A is up, the holder's selection is already B as the signal
    // arrives: A compares unequal and goes down, B goes up. The others see no change and return
    // early.
    SetSelecting(holder && holder->SelectingScrew == this);
}

void Screw::OnPressed() {
    if (!BoardLinks::Of(GetWorld()).isCanClick || !CanUse()) return;
    DoInteractWithScrew(false);
}

void Screw::OnMovedAndScrewDown() {
    if (!BoardLinks::Of(GetWorld()).isCanClick || !CanUse()) return;
    DoInteractWithScrew(true);
}

// Runs for a tap (moved false) and for arrival in a hole (moved true). Arrival can only put the
// screw down or, in removal mode, take it off the board; it never selects.
void Screw::DoInteractWithScrew(bool moved) {
    MessageSystem::TriggerEvent(MessageKey::UI::StartCountDownPlayTime);
    LevelHolder* holder = Holder();
    if (!holder) return;
    holder->RefreshCurrentLevel();
    Level* level = BoardLevel();
    TutorialManager* tutorial = TutorialManager::Instance(GetWorld());
    bool guiding = tutorial && !tutorial->TutorialCompleted();
    // On level 2 the hand guides from the first tap; on level 1 at every screw picked up, so the hand
    // never rests on a lifted screw while a hole waits for it.
    bool conditionMet =
        tutorial && (tutorial->TutorialStep == 1 || holder->currentLevel == 1 || holder->currentLevel == 2);
    if (guiding && !moved && conditionMet && level && !level->holes.empty())
        tutorial->ShowHand(HandOnHole(*level), false, false);
    // In removal mode both branches below can fall through to the removal at the end. Outside it,
    // each of them returns first.
    bool removing = holder->IsRemovingScrew;
    if (holder->SelectingScrew == this) {
        // On the first level a second tap keeps the screw up: the player is shown where it goes.
        if (moved || holder->currentLevel != 1) {
            holder->SelectingScrew.Reset();
            SetSelecting(false);
            if (tutorial && level && !level->screws.empty()) tutorial->ShowHand(HandOnScrew(*level), false, false);
            holder->SetHighLightInStep(true);
        }
        if (!removing) return;
    } else {
        // Arriving in a hole never picks a screw up again.
        if (moved) return;
        if (!removing) {
            // The selection must be set before the signal goes out, since each screw compares
            // itself with it.
            holder->SelectingScrew = this;
            holder->SetHighLightInStep(false);
            holder->OnSelectScrew.Emit();
            PlaySfx(SoundSfx::ScrewOut);
            if (level)
                BoardLinks::PlayEffect(GetWorld(), GameplayEffectType::clickScrew, level->GetNode(), XYPosition(),
                                       kEffectSeconds);
            return;
        }
    }
    MessageSystem::TriggerEvent(MessageKey::Booster::UseBooster);
    OnBeRemoved();
}

void Screw::SetSelecting(bool value) {
    if (value == selecting) return;
    selecting = value;
    // A screw lifted again while still going down must not be dropped to the resting order by the
    // earlier routine.
    setOrderDown_.Stop();
    if (skeleton && skeleton->HasData()) skeleton->SetAnimation(0, value ? "up" : "down", false);
    if (value) {
        SetSortingOrder(kLiftedOrder);
    } else {
        // Without a rig there is no landing to wait for, so the delay is 0.
        float down = skeleton && skeleton->HasData() ? skeleton->Duration("down") : 0;
        setOrderDown_ = Start(OrderDown(down));
    }
}

Routine Screw::OrderDown(float seconds) {
    // Stays above the plates until it has landed.
    co_await Seconds(seconds);
    SetSortingOrder(kRestOrder);
}

void Screw::MoveTo(Hole& hole) {
    Level* level = BoardLevel();
    if (!level) return;
    Vec2 target = hole.XYPosition();
    Node& pin = circleCollider2D->GetNode();
    // The pin leaves the screw's node and sits in the target hole at once, so the plates meet it
    // there while the picture is still on its way. Left under the screw, it would move along with
    // the tween.
    pin.SetParent(level->GetNode());
    pin.position = BoardSpaceOf(level->GetNode()).Inverse().Apply(target);
    // No screw takes a tap until FinishTravel or CancelTravel sets this back to true.
    BoardLinks::Of(GetWorld()).isCanClick = false;
    hole.isBusy = true;
    travelTo_ = &hole;
    // A sleeping plate would not notice the pin leave from under it.
    level->WakePlates();
    // DoMove works in the parent's space, so the hole's board position is converted first. A screw
    // without a parent uses it unchanged.
    Vec2 local = GetNode().Parent() ? BoardSpaceOf(*GetNode().Parent()).Inverse().Apply(target) : target;
    travel_ = DoMove(GetNode(), local, kTravelSeconds).SetEase(Ease::Linear).OnComplete([this] { FinishTravel(); });
}

void Screw::ReattachPin() {
    Node& pin = circleCollider2D->GetNode();
    if (pin.Parent() != &GetNode()) pin.SetParent(GetNode());
    pin.position = {};
}

void Screw::FinishTravel() {
    // Set before the glows are asked for, so that this screw is left out of them.
    isMoved = true;
    if (LevelHolder* holder = Holder()) holder->SetHighLightInStep(true);
    // This must come before OnMovedAndScrewDown, which returns at once while taps are off and
    // would leave the screw selected and lifted.
    BoardLinks::Of(GetWorld()).isCanClick = true;
    ReattachPin();
    OnMovedAndScrewDown();
    if (Level* level = BoardLevel()) {
        Vec2 at = travelTo_ ? travelTo_->XYPosition() : XYPosition();
        BoardLinks::PlayEffect(GetWorld(), GameplayEffectType::clickScrew, level->GetNode(), at, kEffectSeconds);
    }
    travelTo_.Reset();
}

void Screw::CancelTravel() {
    // Only a screw that is really travelling reopens the board, so cancelling an idle one cannot
    // end the tap lock of another.
    if (travel_.Active()) {
        travel_.Kill();
        BoardLinks::Of(GetWorld()).isCanClick = true;
    }
    travelTo_.Reset();
    // The screw itself stays wherever the tween left it; for an undo, RestoreRealtimeData sets the
    // position.
    ReattachPin();
}

ScrewRealtimeData Screw::TakeRealtimeData() {
    return {this, screwType, GetNode().position};
}

void Screw::RestoreRealtimeData(const ScrewRealtimeData& data) {
    GetNode().position = data.position;
    // A screw the Unscrew booster took comes back.
    GetNode().SetActive(true);
    SetSelecting(false);
    // SetSelecting may just have started the delayed drop in order. An undo shows the resting
    // order at once, so that wait is stopped.
    setOrderDown_.Stop();
    SetSortingOrder(kRestOrder);
    if (data.screwType == ScrewType::None) {
        // Free then, so free now: a lock still fading behind a flying key goes on fading.
        screwType = ScrewType::None;
        return;
    }
    // Besides choosing the sprite, this ends a fade in progress and makes the lock fully visible
    // again.
    SetSkin(data.screwType);
    if (key) {
        // Locked again: the key waits where it lay, even if it was still flying.
        Node& node = key->GetNode();
        node.SetActive(true);
        if (key->isInit) key->InitKeyState();
        // The stored placement is preferred; keyPos serves only when the screw's data holds no
        // key.
        std::optional<KeyBrennicData> placement = screwData ? screwData->key : std::nullopt;
        node.position = placement ? placement->localPosition : key->keyPos;
    }
}

void Screw::CollectForScrewQuest() {
    ScrewQuest* quest = BoardLinks::Of(GetWorld()).screwQuest;
    if (!quest || !quest->IsRunning()) return;
    // The position is the screw's own origin in world space, passed on before the node is switched
    // off.
    quest->Collect(GetNode().WorldMatrix().Apply({}));
    GetNode().SetActive(false);
}

void Screw::OnBeRemoved() {
    if (ScrewQuest* quest = BoardLinks::Of(GetWorld()).screwQuest) quest->UpdatePin(1);
    CollectForScrewQuest();
    MessageSystem::TriggerEvent(MessageKey::Booster::UnScrewActive, false);
    // This runs even when no quest has collected the screw. Switching off twice does no harm, and
    // the node stays available for an undo.
    GetNode().SetActive(false);
    // The plates are woken after the pin has gone with its node, so that they notice the missing
    // support and can fall.
    if (Level* level = BoardLevel()) level->WakePlates();
}

}  // namespace cv
