/*
 * Builds a plate from two nodes and carries it from layout record to fall. The plate's node keeps
 * the placed position and scale, while the body child holds the turn and moves under physics. A
 * record enters through SetShapeData and ends in Rebuild, which sets the sprite, material, sorting
 * and layers; ExportShapeData reads the nodes back. In play the collider's signals drive it: an
 * overlap tagged "Finish" takes the plate off the board, and contact with a "Screw" pin removes
 * that screw while the window opened by RemoveScrew runs down in OnUpdate.
 */
#include "gameplay/board/shape.h"

#include <cmath>

#include "core/sound/audio_manager.h"
#include "engine/scene/camera.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/boom_brennic.h"
#include "gameplay/board/level.h"
#include "gameplay/board/shape_collision_handler.h"

namespace cv {

namespace {
// How long the burst of a plate leaving the board plays.

// The screw a pin belongs to: its parent, or while that screw travels (its pin already waits in the new
// hole, hung on the board) the screw whose pin it is.
Screw* ScrewOfPin(const Collider& pin, Level* level) {
    if (Node* parent = pin.GetNode().Parent())
        if (Screw* screw = parent->Get<Screw>()) return screw;
    // Compares addresses, so it does not matter where the pin hangs now. Without a level there is
    // nothing to search and the answer is null.
    if (level)
        for (const Ref<Screw>& screw : level->screws)
            if (screw && screw->circleCollider2D == &pin) return screw.Get();
    return nullptr;
}
}  // namespace

Shape& Shape::Create(Node& parent, const BoardCatalogues& catalogues) {
    Node& node = parent.AddChild("Shape");
    Shape& shape = node.Add<Shape>();
    shape.textureData = &catalogues.materials;
    shape.spriteData = &catalogues.sprites;
    shape.shapePolygonData = &catalogues.outlines;

    Node& bodyNode = node.AddChild("Shape_Body");
    BodyOptions options;
    options.type = BodyType::Kinematic;
    options.tag = "Shape";
    bodyNode.Add<Body>(options);
    shape.polygonCollider = &bodyNode.Add<PolygonCollider>();
    PlateGraphic& graphic = bodyNode.Add<PlateGraphic>();
    shape.textureSetter = &bodyNode.Add<TextureSetter>();
    shape.textureSetter->spriteRenderer = &graphic;
    shape.body = &bodyNode.Add<TwoDimensionObject>();
    auto& knock = bodyNode.Add<ShapeCollisionHandler>();
    knock.body = bodyNode.Get<Body>();
    knock.collider = shape.polygonCollider;
    bodyNode.overrideSorting = true;
    shape.ConnectBody();
    return shape;
}

// The flag keeps a repeated call from connecting the handlers a second time; with no collider yet
// it stays unset, so a later call can still connect.
void Shape::ConnectBody() {
    if (bodyConnected_ || !polygonCollider) return;
    polygonCollider->overlapBegin.Connect(this, &Shape::OnBodyOverlap);
    polygonCollider->contactStay.Connect(this, &Shape::OnBodyContact);
    bodyConnected_ = true;
}

// Brings the body back to rest on the plate's origin and leaves the plate's own position and scale
// alone. The body must already have its physics body, which is used here without a check.
void Shape::OnSpawn() {
    GetNode().rotation = 0;
    Body* physics = body->PhysicsBody();
    physics->SetType(BodyType::Kinematic);
    physics->SetVelocity({});
    physics->SetAngularVelocity(0);
    body->GetNode().rotation = 0;
    body->GetNode().position = {0, 0};
}

// The fields are filled before Rebuild because it reads the type, layer, sprite and colour from
// them. The record's angle goes to the body, not to the plate's node.
void Shape::SetShapeData(const cv::ShapeData& data) {
    shapeData = data;
    isUsingTexture = data.isUsingTexture;
    layer = data.layer;
    GetNode().position = {data.position.x, data.position.y};
    GetNode().scale = {data.scale.x, data.scale.y};
    SetRotation(data.angle.z);
    type = data.type;
    customSprite = data.sprite;
    partialScale = data.partialScale;
    // Takes the flip or stretch back out of the record's scale: x of -0.8 with a partialScale x of
    // -1 gives 0.8. A zero partialScale x gives 0 instead of a division by zero.
    scale = data.partialScale.x != 0 ? data.scale.x / data.partialScale.x : 0;
    rotation = data.angle.z;
    customShape = data.sprite.has_value();
    objectColor = data.objectColor;
    Rebuild();
}

// Position, angle and scale come from the live nodes, so edits made since the record was applied
// are included. The body's own offset is not, so a plate that has moved under physics still
// exports the place it was built at.
cv::ShapeData Shape::ExportShapeData() {
    cv::ShapeData data;
    Node& node = GetNode();
    data.position = {node.position.x, node.position.y, 0};
    data.angle = {0, 0, Rotation()};
    data.scale = {node.scale.x, node.scale.y, 1};
    data.partialScale = partialScale;
    data.type = type;
    data.layer = layer;
    data.sprite = customShape ? customSprite : std::nullopt;
    data.isUsingTexture = isUsingTexture;
    data.objectColor = objectColor;
    // Bombs are carried over from the previous record, not gathered from the live ones, so this
    // copy has to happen before shapeData is overwritten.
    if (shapeData) data.booms = shapeData->booms;
    shapeData = data;
    return data;
}

// The collider's path is not set here; RebuildPolygonCollider does that.
void Shape::Rebuild() {
    ApplyingType();
    ApplyingLayer();
    if (customShape)
        SetName(fmt::format("Shape_Custom_{}", PhysicalLayerName(layer)));
    else
        SetName(fmt::format("Shape_{}_{}", ShapeTypeName(type), PhysicalLayerName(layer)));
}

void Shape::SetName(const std::string& name) {
    GetNode().name = name;
    if (body) body->GetNode().name = name + "_Body";
}

void Shape::ApplyingType() {
    // Material ids start 6 below the enum numbers: a textured plate in Green1 (8) asks for id 2.
    // An untextured plate uses its layer's value in the same way.
    int id = (isUsingTexture ? static_cast<int>(objectColor) : LayerValue(layer)) - 6;
    std::optional<TextureColor::PlateMaterial> material =
        textureData ? textureData->GetMaterial(TextureType::Shape, id) : std::nullopt;
    // A custom plate without a sprite name gives null here, and again in the fallback below, so
    // its picture ends up cleared.
    const std::string* sprite = customShape ? (customSprite ? &*customSprite : nullptr)
                                            : (spriteData ? spriteData->GetShapeSprite(type) : nullptr);
    if (material && sprite) {
        textureSetter->ChangeTexture(*material);
        body->SetSprite(*sprite);
        return;
    }
    // Still shown: the layer's own sprite in the fallback material.
    const std::string* fallback = customShape ? (customSprite ? &*customSprite : nullptr)
                                              : (spriteData ? spriteData->GetShapeSprite(type, layer) : nullptr);
    if (fallback)
        body->SetSprite(*fallback);
    else if (body->Renderer())
        body->Renderer()->ClearSprite();
    if (textureData) textureSetter->ChangeTexture(textureData->GetTextureDefault());
}

void Shape::ApplyingLayer() {
    int value = LayerValue(layer);
    Node& bodyNode = body->GetNode();
    bodyNode.overrideSorting = true;
    // Steps of two leave an odd order free above each layer: a layer value of 8 sorts at 16, and
    // the impact spark of ShapeCollisionHandler takes 17, still under the next layer's 18.
    bodyNode.sortingOrder = 2 * value;
    if (Body* physics = body->PhysicsBody()) physics->SetLayer(value);
    for (const auto& child : bodyNode.Children()) {
        // Bombs ride on the body but keep their own layer, as they would beside it.
        if (child->Get<BoomBrennic>()) continue;
        for (const auto& component : child->Components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            // Colliders marked kKeepLayer stay on that layer, so moving the plate to another one
            // does not pull them along.
            if (collider && collider->Layer() != kKeepLayer) collider->SetLayer(value);
        }
    }
}

// Makes the same choice as RebuildPolygonCollider without touching the collider, so it tells
// beforehand whether that call will succeed.
bool Shape::HasOutline() const {
    if (!shapePolygonData) return false;
    if (customShape) return customSprite && shapePolygonData->Untyped(*customSprite);
    return shapePolygonData->Typed(type) != nullptr;
}

bool Shape::RebuildPolygonCollider() {
    const std::vector<Vec2>* outline = nullptr;
    if (shapePolygonData)
        outline = customShape ? (customSprite ? shapePolygonData->Untyped(*customSprite) : nullptr)
                              : shapePolygonData->Typed(type);
    // Leaves before the collider is touched, so a plate with no cached outline keeps its present
    // paths.
    if (!outline) return false;
    polygonCollider->SetPathCount(1);
    polygonCollider->SetPath(0, *outline);
    return true;
}

float Shape::Rotation() const {
    // The body's turn as the plate's nodes hold it (the plate's own is zero after OnSpawn), so that a
    // mirrored plate reads back the angle it was given.
    return GetNode().rotation + body->GetNode().rotation;
}

void Shape::SetRotation(float degrees) {
    // Rotation() adds both nodes, so the plate's share is taken off first: with the plate at 10,
    // asking for 45 turns the body to 35 and reads back 45.
    body->GetNode().rotation = degrees - GetNode().rotation;
}

float Shape::Scale() const {
    // Reads the live node, unlike the scale field, which keeps the record's value. The absolute
    // value makes a mirrored plate report a positive size.
    return partialScale.x != 0 ? std::fabs(GetNode().scale.x / partialScale.x) : 0;
}

// Overwrites both axes, which drops any flip or stretch; AdjustShapeFlip multiplies it back in.
void Shape::SetScale(float value) {
    GetNode().scale = {value, value};
}

void Shape::SetObjectColor(ObjectColor color) {
    objectColor = color;
    ApplyingType();
}

// Works on whatever scale is there, so it belongs once after each SetScale: with a partialScale x
// of -1, a second call would undo the mirroring.
void Shape::AdjustShapeFlip() {
    GetNode().scale = GetNode().scale * partialScale;
}

BoomBrennic& Shape::AddBoom(Vec2 posInit, Vec3 angles) {
    // On the body rather than the plate's own node, so that the bomb falls and turns with the plate.
    BoomBrennic& boom = BoomBrennic::Create(body->GetNode());
    boom.SetBoomBrennicData({posInit, angles});
    Vec2 plateScale = GetNode().scale;
    // Cancels the plate's scale so that the bomb keeps its own size: a plate at 0.5 gives 2. The x
    // scale stands for both axes, and zero counts as 1.
    float inverse = plateScale.x != 0 ? 1 / plateScale.x : 1;
    boom.GetNode().scale = {inverse, inverse};
    booms.push_back(&boom);
    return boom;
}

void Shape::FetchBombData() {
    std::vector<BoomBrennic*> found;
    body->GetNode().GetInChildren(found);
    booms = std::move(found);
}

void Shape::RemoveScrew() {
    // The time is set only when the window is closed, so a second call with 0.2 s left does not
    // lengthen it.
    if (!canRemoveScrew) removeScrewLeft_ = 0.5f;
    canRemoveScrew = true;
}

void Shape::OnUpdate(float dt) {
    if (!canRemoveScrew) return;
    removeScrewLeft_ -= dt;
    if (removeScrewLeft_ <= 0) canRemoveScrew = false;
}

void Shape::OnStarted() {
    // With no camera above the plate, cameraHeight keeps its default of 18.
    if (Camera* camera = GetNode().GetInParent<Camera>()) cameraHeight = camera->CameraHeight();
}

void Shape::OnBodyOverlap(const Contact& contact) {
    // The active check lets a plate be collected once; a further overlap reported after it has
    // left does nothing.
    if (contact.other && contact.other->Tag() == "Finish" && GetNode().ActiveSelf()) LeaveBoard();
}

// Listens to continuing contact, not its beginning, so a screw the plate was already resting
// against when the window opened is caught too.
void Shape::OnBodyContact(const Contact& contact) {
    if (!canRemoveScrew || !contact.other || contact.other->Tag() != "Screw") return;
    Screw* screw = ScrewOfPin(*contact.other, GetNode().GetInParent<Level>());
    if (!screw) return;
    // A pin on its way hangs on the board: it comes back to its screw first, and taps are allowed again.
    screw->CancelTravel();
    screw->GetNode().SetActive(false);
}

void Shape::LeaveBoard() {
    Vec2 at = body->XYPosition();
    GetNode().SetActive(false);
    BoardLinks& links = BoardLinks::Of(GetWorld());
    if (links.effects) {
        // The burst keeps the plate's x but sits on the lower edge of the view: a camera height of
        // 18 puts it at y = -9.
        if (Node* effect = links.effects->GetEffect(GameplayEffectType::shapeCollect, nullptr)) {
            // The burst removes itself once it has played, so no fallen plate leaves one behind.
            effect->SetWorldPosition(BoardToCanvas(GetNode()).Apply({at.x, -cameraHeight / 2}));
        }
    }
    PlaySfx(SoundSfx::ShapeCollect);
    // Comes last, when the plate is already inactive, so a check that looks at active plates no
    // longer finds this one.
    if (links.completion) links.completion->CheckLevelCompleted();
}

cv::ShapeRealtimeData Shape::TakeRealtimeData() {
    cv::ShapeRealtimeData data;
    data.reference = this;
    data.active = GetNode().ActiveSelf();
    Node& bodyNode = body->GetNode();
    data.angle = {0, 0, Rotation()};
    // Body-local, matching what RestoreRealtimeData writes back; the plate's own position and
    // scale are not part of the snapshot.
    data.position = {bodyNode.position.x, bodyNode.position.y, 0};
    if (Body* physics = body->PhysicsBody()) {
        data.velocity = physics->Velocity();
        data.angularVelocity = physics->AngularVelocity();
    }
    shapeRealtimeData = data;
    return data;
}

void Shape::RestoreRealtimeData(const cv::ShapeRealtimeData& data) {
    shapeRealtimeData = data;
    GetNode().SetActive(data.active);
    if (data.active) {
        std::vector<BoomBrennic*> all;
        // The extra argument widens the search beyond that of FetchBombData, since the bombs
        // wanted here are ones that were switched off. The booms list itself is not refreshed.
        body->GetNode().GetInChildren(all, true);
        for (BoomBrennic* boom : all) boom->GetNode().SetActive(true);
    }
    Node& bodyNode = body->GetNode();
    SetRotation(data.angle.z);
    bodyNode.position = {data.position.x, data.position.y};
    if (Body* physics = body->PhysicsBody()) {
        physics->SetVelocity(data.velocity);
        physics->SetAngularVelocity(data.angularVelocity);
    }
}

Color Shape::LayerColor() const {
    static constexpr Color kOther{0.75f, 0.75f, 0.75f, 1.5f};
    static constexpr Color kByLayer[] = {
        {1.5f, 1.5f, 1.5f, 1.5f},
        {1.2058823f, 0.7470588f, 0.29411766f, 1.5f},
        {0, 1.5f, 1.5f, 1.5f},
        {1.5f, 0, 0, 1.5f},
        {0, 1.5f, 0, 1.5f},
        {1.5f, 0, 1.5f, 1.5f},
        {0.47058827f, 1.1764706f, 0.7058824f, 1.5f},
        {1.5f, 1.382353f, 0.023529414f, 1.5f},
    };
    // Ordered by ObjectColor from Green1 on, so the rows must follow the enum: number 10 reads the
    // third row.
    static constexpr Color kByColor[] = {
        {1.2058823f, 0.7470588f, 0.29411766f, 1.5f},
        {0.47058827f, 1.1764706f, 0.7058824f, 1.5f},
        {1.5f, 1.5f, 1.5f, 1.5f},
        {1.5f, 0, 1.5f, 1.5f},
        {0.75f, 0.75f, 0.75f, 1.5f},
        {1.5f, 0, 0, 1.5f},
        {0, 1.5f, 1.5f, 1.5f},
        {0.75f, 0.75f, 0.75f, 1.5f},
        {0, 1.5f, 0, 1.5f},
        {1.5f, 1.382353f, 0.023529414f, 1.5f},
    };
    if (isUsingTexture) {
        // Green1 (8) to Brown2 (17).
        int index = static_cast<int>(objectColor) - static_cast<int>(ObjectColor::Green1);
        return index >= 0 && index < 10 ? kByColor[index] : kOther;
    }
    // Layer_1 reads the first row; a layer before it or past the eighth row gets kOther.
    int index = LayerValue(layer) - LayerValue(PhysicalLayer::Layer_1);
    return index >= 0 && index < 8 ? kByLayer[index] : kOther;
}

}  // namespace cv
