#include "gameplay/board/level.h"

#include <chrono>
#include <cmath>

#include "engine/physics/convex_cut_cache.h"
#include "engine/physics/physics_world.h"
#include "gameplay/board/plate_graphic.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"level"};
// The circle that tells whether a hole position lies on a plate: a little under the screw's radius.
constexpr float kProbeRadius = 0.22f;
// The plate-hole sprite is drawn at this share of its size, which matches the cut.
constexpr float kPlateHoleScale = 0.88f;

int Millis(std::chrono::steady_clock::time_point since) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since);
    return static_cast<int>(ms.count());
}

// A coordinate or scale the physics can take: the board is some ten units across, and a plate scaled or
// placed thousands of units out overflows the areas of its pieces.
bool Within(float value) {
    return std::abs(value) <= 1000;
}

// Cuts every plate's collider as its paths stand, and the picture it shows with its holes, together on
// the machine's cores, so that the plates attaching next (one by one for the hole tests, or all at once)
// and the stage's first frame find their cuts made.
void CutTogether(World& world, const std::vector<Ref<Shape>>& shapes) {
    std::vector<std::vector<Path>> pathSets;
    pathSets.reserve(shapes.size() * 2);
    for (const Ref<Shape>& shape : shapes) {
        const PolygonCollider* collider = shape ? shape->polygonCollider : nullptr;
        if (!collider) continue;
        std::vector<Path>& paths = pathSets.emplace_back();
        for (int i = 0; i < collider->PathCount(); ++i) paths.push_back(collider->GetPath(i));
        const auto* picture = collider->GetNode().Get<PlateGraphic>();
        if (!picture || !picture->Frame() || paths.size() < 2) continue;
        if (std::vector<Path> cut = picture->PicturePaths(*collider); cut.size() > 1)
            pathSets.push_back(std::move(cut));
    }
    ConvexCutCache::Of(world).CutAll(pathSets);
}
}  // namespace

std::optional<std::string> LayoutProblem(const LevelData& level, const BoardCatalogues& catalogues) {
    for (size_t i = 0; i < level.shapeDatas.size(); ++i) {
        const ShapeData& shape = level.shapeDatas[i];
        int layer = LayerValue(shape.layer);
        if (layer < 7 || layer > 19) return fmt::format("plate {} is on no plate layer ({})", i, layer);
        if (shape.scale.x == 0 || shape.scale.y == 0) return fmt::format("plate {} has a zero scale", i);
        if (!Within(shape.position.x) || !Within(shape.position.y))
            return fmt::format("plate {} lies far off the board", i);
        if (!Within(shape.scale.x * shape.partialScale.x) || !Within(shape.scale.y * shape.partialScale.y))
            return fmt::format("plate {} is scaled far past the board", i);
        if (shape.sprite) {
            if (!catalogues.outlines.Untyped(*shape.sprite))
                return fmt::format("plate {} names the outline '{}', which is not cached", i, *shape.sprite);
        } else if (!catalogues.outlines.Typed(shape.type)) {
            return fmt::format("plate {} has the outline {} ({}), which is not cached", i, ShapeTypeName(shape.type),
                               static_cast<int>(shape.type));
        }
    }
    for (size_t i = 0; i < level.holeDatas.size(); ++i) {
        const HoleData& hole = level.holeDatas[i];
        if (!IsPhysicalLayer(LayerValue(hole.layer))) return fmt::format("hole {} has no layer", i);
        if (!Within(hole.position.x) || !Within(hole.position.y))
            return fmt::format("hole {} lies far off the board", i);
        int kind = static_cast<int>(hole.type);
        if (kind < 0 || kind > 1) return fmt::format("hole {} has an unknown type ({})", i, kind);
    }
    for (size_t i = 0; i < level.screwDatas.size(); ++i) {
        const ScrewData& screw = level.screwDatas[i];
        if (!Within(screw.position.x) || !Within(screw.position.y))
            return fmt::format("screw {} lies far off the board", i);
        int kind = static_cast<int>(screw.screwType);
        if (kind < 0 || kind > 2) return fmt::format("screw {} has an unknown lock ({})", i, kind);
        if (screw.screwType != ScrewType::None && !screw.key)
            return fmt::format("screw {} is locked but has no key", i);
    }
    return std::nullopt;
}

std::optional<LevelData> LoadBuildableLevelData(const std::filesystem::path& folder, const std::string& name,
                                                const BoardCatalogues& catalogues) {
    std::optional<LevelData> level = LoadLevelData(folder, name);
    if (!level) return std::nullopt;
    if (auto problem = LayoutProblem(*level, catalogues)) {
        kLog.Error("layout {} cannot be built: {}", name, *problem);
        return std::nullopt;
    }
    return level;
}

void Level::OnCreated() {
    if (!background) {
        background = &GetNode().AddChild("Background");
    }
}

const BoardCatalogues& Level::Catalogues() {
    if (!catalogues) catalogues = &BoardCatalogues::Of(GetWorld());
    return *catalogues;
}

PhysicsWorld* Level::Physics() const {
    return GetNode().GetInParent<PhysicsWorld>();
}

void Level::SetLevelData(const LevelData& data) {
    shapes.clear();
    screws.clear();
    holes.clear();
    layerOrder.clear();
    levelData = data;
    layerOrder.insert(layerOrder.end(), data.layerOrder.begin(), data.layerOrder.end());
    const BoardCatalogues& from = Catalogues();
    Node& board = GetNode();
    for (const ShapeData& record : data.shapeDatas) {
        Shape& shape = Shape::Create(board, from);
        shape.OnSpawn();
        shape.SetShapeData(record);
        shapes.emplace_back(&shape);
        allShape.emplace_back(&shape);
    }
    for (const ScrewData& record : data.screwDatas) {
        Screw& screw = Screw::Create(board, screwSkin);
        screw.OnSpawn();
        screw.SetScrewData(record);
        screws.emplace_back(&screw);
        allScrew.emplace_back(&screw);
    }
    for (const HoleData& record : data.holeDatas) {
        Hole& hole = Hole::Create(board, from);
        hole.boardSkin = boardSkin;
        hole.OnSpawn();
        hole.SetHoleData(record);
        hole.isInitHole = true;
        hole.GetNode().SetActive(false);
        holes.emplace_back(&hole);
        allHoles.emplace_back(&hole);
    }
}

const std::vector<Vec2>& Level::HoleCirclePath() {
    if (holeCirclePath_.empty()) {
        int n = std::max(holeCirclePoint, 3);
        for (int i = 0; i < n; ++i) {
            float theta = 360.f / static_cast<float>(n) * static_cast<float>(i) * 0.017453292f;
            holeCirclePath_.push_back(Vec2{std::cos(theta), std::sin(theta)} * holeRadius);
        }
    }
    return holeCirclePath_;
}

void Level::Initialize() {
    RemoveNullObjects();
    auto start = std::chrono::steady_clock::now();
    CorrectingColliders();
    kLog.Info("CorrectingColliders: {}ms", Millis(start));
    start = std::chrono::steady_clock::now();
    CreateHoles();
    kLog.Info("CreateHoles: {}ms", Millis(start));
    start = std::chrono::steady_clock::now();
    ApplyPhysicsOnShapes();
    kLog.Info("ApplyPhysicsOnShapes: {}ms", Millis(start));
    // Contacts depend on a simulation's whole history: each stage starts a new one.
    if (PhysicsWorld* physics = Physics()) physics->Reset();
}

void Level::RemoveNullObjects() {
    RemoveNullInList(shapes);
    RemoveNullInList(screws);
    RemoveNullInList(holes);
}

void Level::CorrectingColliders() {
    for (const Ref<Shape>& shape : shapes)
        if (!shape->RebuildPolygonCollider()) kLog.Error("{} has no outline in the cache", shape->GetNode().name);
}

void Level::SetAllShapeActive(bool active) {
    for (const Ref<Shape>& shape : shapes) shape->GetNode().SetActive(active);
}

void Level::CreateHoles() {
    SetAllShapeActive(false);
    CreateHolesOnBackground();
    CutTogether(GetWorld(), shapes);
    CreateHolesOnShapes();
    CutTogether(GetWorld(), shapes);
    SetAllShapeActive(true);
}

void Level::CreateHolesOnBackground() {
    for (const Ref<Hole>& hole : holes)
        DoCreateHoleOnBackground(hole->type, hole->XYPosition(), *background, hole->layer, PhysicalLayer::Layer_0,
                                 hole->requestAd);
    for (const Ref<Screw>& screw : screws)
        DoCreateHoleOnBackground(HoleType::Depth, screw->XYPosition(), *background, PhysicalLayer::Layer_13,
                                 PhysicalLayer::Layer_0, false);
}

void Level::CreateHolesOnShapes() {
    for (size_t i = 0; i < shapes.size(); ++i) {
        // One plate at a time, so that the position test can only find this one.
        Shape& shape = *shapes[i];
        shape.GetNode().SetActive(true);
        if (i > 0) shapes[i - 1]->GetNode().SetActive(false);
        for (const Ref<Hole>& hole : holes)
            DoCreateHoleOnShape(hole->type, hole->XYPosition(), shape, hole->layer, shape.layer);
        for (const Ref<Screw>& screw : screws)
            DoCreateHoleOnShape(HoleType::Depth, screw->XYPosition(), shape, PhysicalLayer::Layer_13, shape.layer);
        CutPendingHoles(shape);
    }
}

void Level::CutPendingHoles(Shape& shape) {
    for (Vec2 position : pendingCuts_) DoCreateHoleOnShapeCollider(shape, position);
    pendingCuts_.clear();
}

bool Level::HoleRuleAllows(HoleType type, PhysicalLayer l1, PhysicalLayer l2) {
    return LayerValue(l1) >= LayerValue(l2) && (type == HoleType::Depth || l1 == l2);
}

void Level::DoCreateHoleOnBackground(HoleType type, Vec2 position, Node& parent, PhysicalLayer layer1,
                                     PhysicalLayer layer2, bool requestAd) {
    if (!HoleRuleAllows(type, layer1, layer2)) return;
    Hole& hole = Hole::Create(parent, Catalogues());
    hole.boardSkin = boardSkin;
    hole.onCustomShape = false;
    hole.SetLayer(layer2);
    hole.GetNode().scale = {1, 1};
    hole.SetXYPosition(position);
    hole.requestAd = requestAd;
    hole.SetOnBackground(true);
    hole.circleCollider->SetEnabled(true);
    allHoles.emplace_back(&hole);
}

void Level::DoCreateHoleOnShape(HoleType type, Vec2 position, Shape& shape, PhysicalLayer layer1,
                                PhysicalLayer layer2) {
    if (!HoleRuleAllows(type, layer1, layer2) || !CanCreateHoleAtPosition(shape, position)) return;
    // The cuts of one plate are made together once its holes are known (CutPendingHoles): a cut changes
    // the collider, and remaking it for every test would cost a cut per hole. A probe that would have
    // fallen wholly inside an earlier cut of this plate finds nothing, as it would after that cut.
    for (Vec2 earlier : pendingCuts_)
        if ((earlier - position).Length() + kProbeRadius <= holeRadius) return;
    Hole& hole = Hole::Create(shape.body->GetNode(), Catalogues());
    hole.onCustomShape = shape.customShape;
    hole.SetLayer(shape.layer);
    Vec2 plateScale = shape.GetNode().scale;
    hole.GetNode().scale = {plateScale.x != 0 ? kPlateHoleScale / plateScale.x : 0,
                            plateScale.y != 0 ? kPlateHoleScale / plateScale.y : 0};
    hole.GetNode().rotation = 0;
    hole.SetXYPosition(position);
    hole.requestAd = false;
    hole.SetOnBackground(false);
    hole.circleCollider->SetEnabled(false);
    allHoles.emplace_back(&hole);
    pendingCuts_.push_back(position);
}

bool Level::CanCreateHoleAtPosition(Shape& shape, Vec2 position) {
    PhysicsWorld* physics = Physics();
    if (!physics) return false;
    for (Collider* hit : physics->OverlapCircle(position, kProbeRadius))
        if (hit == shape.polygonCollider) return true;
    return false;
}

void Level::DoCreateHoleOnShapeCollider(Shape& shape, Vec2 position) {
    // Into the body's own space, scale, mirror and turn undone at once: the same as dividing by the scale
    // and turning back, and still right for a plate stretched unevenly.
    Affine toBody = BoardSpaceOf(shape.body->GetNode()).Inverse();
    Vec2 center = toBody.Apply(position);
    Affine linear = toBody;
    linear.tx = linear.ty = 0;
    Path path;
    for (Vec2 c : HoleCirclePath()) path.push_back(center + linear.Apply(c));
    shape.polygonCollider->AddPath(std::move(path));
}

bool Level::IsAllShapeInActive() const {
    for (const Ref<Shape>& shape : shapes)
        if (shape && shape->GetNode().ActiveSelf()) return false;
    return true;
}

void Level::WakePlates() {
    if (PhysicsWorld* physics = Physics()) physics->WakeAll();
}

void Level::ShowAllScrewCollectInLevel() {
    for (const Ref<Screw>& screw : screws)
        if (screw && screw->GetNode().ActiveSelf()) screw->CollectForScrewQuest();
}

void Level::ApplyPhysicsOnShapes() {
    for (const Ref<Shape>& shape : shapes) {
        Body* body = shape->body->PhysicsBody();
        body->SetType(BodyType::Dynamic);
        body->SetGravityScale(1.5f);
    }
}

void Level::CleanLevel() {
    // A pin on its way to a hole hangs on the board, not on its screw: bring it back first.
    for (const Ref<Screw>& screw : allScrew)
        if (screw) screw->CancelTravel();
    for (const Ref<Shape>& shape : allShape)
        if (shape) shape->GetNode().Destroy();
    for (const Ref<Screw>& screw : allScrew)
        if (screw) screw->GetNode().Destroy();
    for (const Ref<Hole>& hole : allHoles)
        if (hole) hole->GetNode().Destroy();
    allShape.clear();
    allScrew.clear();
    allHoles.clear();
}

void Level::DestroyAllObjects() {
    RemoveNullObjects();
    for (const Ref<Shape>& shape : shapes) shape->GetNode().Destroy();
    for (const Ref<Screw>& screw : screws) screw->GetNode().Destroy();
    for (const Ref<Hole>& hole : holes) hole->GetNode().Destroy();
    RemoveNullObjects();
}

void Level::Rebuild() {
    RemoveNullObjects();
    CorrectingColliders();
}

}  // namespace cv
