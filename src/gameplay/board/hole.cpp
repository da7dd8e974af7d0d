#include "gameplay/board/hole.h"

#include "gameplay/board/board_links.h"

namespace cv {

namespace {
// The tap circle: the nearest board hole within 0.4 of a press takes it.
constexpr float kTapRadius = 0.4f;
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

void Hole::OnStarted() {
    if (isInitHole) GetNode().SetActive(false);
}

void Hole::OnDestroyed() {
    glowing.Kill();
}

}  // namespace cv
