#pragma once
#include <optional>
#include <string>

#include "engine/physics/polygon_collider.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/level_data.h"
#include "gameplay/board/plate_graphic.h"
#include "gameplay/board/shape_realtime_data.h"
#include "gameplay/board/texture_setter.h"
#include "gameplay/board/two_dimension_object.h"

namespace cv {

class BoomBrennic;

// A plate: this node holds where it was built and its scale; its body child carries the sprite, the
// rigid body, the collider and the rotation, and moves under physics. Positions read from a plate are
// its body's.
class Shape : public TwoDimensionObject {
public:
    using Type = ShapeType;

    // Builds a plate and its body under the parent (kinematic until the board lets gravity act).
    static Shape& Create(Node& parent, const BoardCatalogues& catalogues);

    TextureSetter* textureSetter = nullptr;
    const TextureColor::TextureData* textureData = nullptr;
    const SpriteData* spriteData = nullptr;
    const ShapePolygonData* shapePolygonData = nullptr;
    TwoDimensionObject* body = nullptr;
    ShapeType type = ShapeType::I3;
    std::optional<std::string> customSprite;
    ObjectColor objectColor = ObjectColor::Red1;
    PhysicalLayer layer = PhysicalLayer::Layer_0;
    float scale = 1;     // uniform scale, from the record
    float rotation = 0;  // degrees, from the record
    Vec2 partialScale{1, 1};
    bool customShape = false;
    bool isUsingTexture = false;
    PolygonCollider* polygonCollider = nullptr;
    std::optional<cv::ShapeData> shapeData;
    std::optional<cv::ShapeRealtimeData> shapeRealtimeData;
    float cameraHeight = 18;
    bool canRemoveScrew = false;  // the bomb window is open
    std::vector<BoomBrennic*> booms;

    void OnSpawn();
    // Applies a layout record; ExportShapeData gives one back.
    void SetShapeData(const cv::ShapeData& data);
    cv::ShapeData ExportShapeData();
    void Rebuild();
    void ApplyingType();
    void ApplyingLayer();
    // Restores the collider to the cached outline alone, dropping every hole path. False when the cache
    // has no outline for this plate.
    bool RebuildPolygonCollider();
    // True when the cache holds this plate's outline.
    bool HasOutline() const;

    const std::string& Name() const { return GetNode().name; }
    void SetName(const std::string& name);
    // The body's rotation on the board, in degrees.
    float Rotation() const;
    void SetRotation(float degrees);
    // |local scale x / partialScale x|; setting it scales the plate uniformly.
    float Scale() const;
    void SetScale(float value);
    void SetObjectColor(ObjectColor color);
    PhysicalLayer Layer() const { return layer; }
    bool IsCustomShape() const { return customShape; }
    bool IsCustomColor() const { return isUsingTexture; }
    void AdjustShapeFlip();

    // Puts a bomb on the plate at a place of its own (local to the plate, sized against its scale).
    BoomBrennic& AddBoom(Vec2 posInit, Vec3 rotation);
    // The plate's bombs that are still armed.
    void FetchBombData();

    // Opens the bomb window for half a second of game time: screws the plate touches meanwhile are
    // knocked out.
    void RemoveScrew();

    cv::ShapeRealtimeData TakeRealtimeData();
    void RestoreRealtimeData(const cv::ShapeRealtimeData& data);

    // An editor tint by layer or colour.
    Color LayerColor() const;

    void OnStarted() override;
    void OnUpdate(float dt) override;

private:
    // The plate has crossed the fall-out line.
    void LeaveBoard();
    void OnBodyOverlap(const Contact& contact);
    void OnBodyContact(const Contact& contact);
    void ConnectBody();

    float removeScrewLeft_ = 0;
    bool bodyConnected_ = false;
};

}  // namespace cv
