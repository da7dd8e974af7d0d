#include "gameplay/board/hole.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/booster_type.h"
#include "core/sound/audio_manager.h"
#include "engine/physics/physics_world.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/level_holder.h"
#include "gameplay/board/screw.h"
#include "gameplay/board/tutorial_manager.h"

namespace cv {

namespace {
// A small circle: taps find the nearest board hole by distance (BoardInput), not by overlap.
constexpr float kTapRadius = 0.1f;
// What must be clear under a hole for a screw to go in.
constexpr float kInsertProbe = 0.2f;

// Whether a collider is part of a hole or a screw: its body's node (else its own) carries one, or it is a
// pin or key hanging on a screw.
bool IsHoleOrScrew(const Collider& collider) {
    if (collider.AttachedBody()) {
        const Node& node = collider.AttachedBody()->GetNode();
        return node.Get<Hole>() || node.Get<Screw>();
    }
    const Node& node = collider.GetNode();
    const Node* parent = node.Parent();
    return node.Get<Hole>() || node.Get<Screw>() || (parent && parent->Get<Screw>());
}
}  // namespace

Hole& Hole::Create(Node& parent, const BoardCatalogues& catalogues) {
    Node& node = parent.AddChild("Hole");
    Node& backing = node.AddChild("WhiteBg");
    backing.Add<BoardSprite>().SetSprite("board/hole_bg");
    backing.overrideSorting = true;
    backing.sortingOrder = 1;
    node.Add<BoardSprite>();
    Hole& hole = node.Add<Hole>();
    hole.spriteData = &catalogues.sprites;
    hole.whiteBg = &backing;
    Node& glowNode = node.AddChild("Glow");
    hole.glow = &glowNode.Add<BoardSprite>();
    hole.glow->SetSprite("board/hole_glow");
    glowNode.SetActive(false);
    hole.circleCollider = &node.Add<CircleCollider>(kTapRadius);
    hole.circleCollider->SetTrigger(true);
    hole.circleCollider->SetTag("Hole");
    node.overrideSorting = true;
    return hole;
}

void Hole::OnSpawn() {
    isInitHole = false;
    GetNode().rotation = 0;
}

void Hole::SetHoleData(const cv::HoleData& data) {
    holeData = data;
    layer = data.layer;
    ApplyingLayer();
    GetNode().position = {data.position.x, data.position.y};
    requestAd = data.requestAd;
    type = data.type;
    ApplyingLayer();
}

cv::HoleData Hole::ExportHoleData() {
    cv::HoleData data;
    data.position = {GetNode().position.x, GetNode().position.y, 0};
    data.type = type;
    data.layer = layer;
    data.requestAd = requestAd;
    holeData = data;
    return data;
}

int Hole::SortingOrder() const {
    return layer == PhysicalLayer::Layer_0 ? 2 : 2 * LayerValue(layer) + 1;
}

void Hole::ApplyingLayer() {
    bool board = layer == PhysicalLayer::Layer_0;
    if (spriteData) {
        // The board wears the skin's hole; a plate hole is the same rim in every plate.
        const std::string* sprite = board ? spriteData->GetHoleSprite(boardSkin) : nullptr;
        SetSprite(sprite ? *sprite : std::string("board/plate_hole"));
    }
    GetNode().overrideSorting = true;
    GetNode().sortingOrder = SortingOrder();
    if (glow) {
        glow->GetNode().overrideSorting = true;
        glow->GetNode().sortingOrder = SortingOrder();
    }
    if (whiteBg) whiteBg->SetActive(board);
}

void Hole::AddAdIcon() {
    if (adIcon) return;
    BoardEffects* effects = BoardLinks::Of(GetWorld()).effects;
    Node* icon = effects ? effects->GetEffect(GameplayEffectType::addMoreIcon, &GetNode()) : nullptr;
    if (!icon) return;
    adIcon = icon;
    icon->position = {0.25f, -0.25f};
}

void Hole::RemoveAdIcon() {
    Node* icon = adIcon.TryGet();
    adIcon.Reset();
    BoardEffects* effects = BoardLinks::Of(GetWorld()).effects;
    if (icon && effects) effects->ReturnToPool(*icon, GameplayEffectType::addMoreIcon);
}

void Hole::SetLayer(PhysicalLayer value) {
    layer = value;
    ApplyingLayer();
}

void Hole::SetOnBackground(bool value) {
    onBackground = value;
    if (value && requestAd) AddAdIcon();
}

void Hole::OnPressed() {
    if (!BoardLinks::Of(GetWorld()).isCanClick || !onBackground) return;
    DoInteractWithHole();
}

void Hole::DoInteractWithHole() {
    if (requestAd) {
        // Bought through the extra-hole booster; its window calls back once the hole is paid for.
        Ref<Hole> self(this);
        Action opened = [self] {
            Hole* hole = self.TryGet();
            if (!hole) return;
            hole->TryInsertScrew();
            if (LevelHolder* holder = LevelHolder::Instance(hole->GetWorld())) holder->ScrewBackSelectingScrew();
            hole->RemoveAdIcon();
            hole->requestAd = false;
        };
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowBuyBooster, BoosterType::MoreHole, opened);
        return;
    }
    TutorialManager* tutorial = TutorialManager::Instance(GetWorld());
    if (tutorial && !tutorial->TutorialCompleted()) tutorial->HideHand(true);
    TryInsertScrew();
}

bool Hole::CanInsertScrew() {
    PhysicsWorld* physics = GetNode().GetInParent<PhysicsWorld>();
    if (!physics) return true;
    for (Collider* hit : physics->OverlapCircle(XYPosition(), kInsertProbe))
        if (!IsHoleOrScrew(*hit)) return false;
    return true;
}

void Hole::TryInsertScrew() {
    LevelHolder* holder = LevelHolder::Instance(GetWorld());
    Screw* screw = holder ? holder->SelectingScrew.TryGet() : nullptr;
    if (!screw) return;
    if (!screw->GetNode().ActiveInHierarchy() || !screw->CanUse()) {
        // Picked up, then knocked off the board by a bomb or locked again by an undo: it cannot travel,
        // and it is no longer held.
        holder->SelectingScrew.Reset();
        return;
    }
    PlaySfx(SoundSfx::ScrewIn);
    if (!CanInsertScrew()) {
        // Covered: the tap puts the screw back down.
        screw->OnPressed();
        return;
    }
    if (BoardUndo* undo = BoardLinks::Of(GetWorld()).undo) undo->SaveCurrentState();
    screw->MoveTo(*this);
}

void Hole::SetGlow(bool state) {
    glowing.Kill();
    if (!glow) return;
    bool show = state && onBackground && !isBusy;
    glow->GetNode().SetActive(show);
    if (!show) return;
    glow->color = {1, 1, 143.f / 255, 1};
    BoardSprite* sprite = glow;
    glowing =
        TweenTo(
            this, [sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; }, Color::White(), 0.4f)
            .SetEase(Ease::InOutCirc)
            .SetLoops(-1, LoopType::Yoyo)
            .SetUnscaled();
}

void Hole::OnStarted() {
    if (isInitHole) GetNode().SetActive(false);
}

void Hole::OnDestroyed() {
    glowing.Kill();
}

}  // namespace cv
