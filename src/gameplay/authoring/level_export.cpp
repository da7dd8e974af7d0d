#include "gameplay/authoring/level_export.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "gameplay/authoring/layout_text.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/key_brennic.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"
#include "gameplay/board/shape.h"

namespace cv {

namespace {
template <class T>
std::vector<Ref<T>> Gather(Node& scene, const std::vector<Ref<T>>& listed) {
    std::vector<T*> found;
    scene.GetInChildren(found);
    std::erase_if(found, [](T* piece) { return piece->GetNode().Destroying(); });
    std::vector<Ref<T>> ordered;
    for (const Ref<T>& piece : listed)
        if (piece && std::find(found.begin(), found.end(), piece.Get()) != found.end()) ordered.push_back(piece);
    for (T* piece : found)
        if (std::none_of(ordered.begin(), ordered.end(), [piece](const Ref<T>& r) { return r.Get() == piece; }))
            ordered.emplace_back(piece);
    return ordered;
}
// Board space is reached through the canvas and back, which leaves float dust (0.49999905 for 0.5); a
// layout is authored to a ten-thousandth of a unit or a degree, so its numbers are snapped to that.
float Snap(float value) {
    float snapped = std::round(value * 10000.f) / 10000.f;
    return snapped == 0 ? 0 : snapped;
}

Vec3 Snap(Vec2 value) {
    return {Snap(value.x), Snap(value.y), 0};
}

// A value as its layout holds it while the piece still stands there (to within the dust of the trip
// through the canvas), else snapped. A re-saved layout must not shift a piece by a hair: its stored
// solution was found on exactly those numbers, and the physics does not forgive a hair.
constexpr float kDust = 1e-4f;

float Keep(float now, float recorded) {
    return std::fabs(now - recorded) < kDust ? recorded : Snap(now);
}

Vec3 Keep(Vec2 now, const std::optional<Vec3>& recorded) {
    if (!recorded) return Snap(now);
    return {Keep(now.x, recorded->x), Keep(now.y, recorded->y), 0};
}

// A key's placement beside its screw, kept as recorded where it has not moved.
KeyBrennicData KeepKey(KeyBrennicData now, const std::optional<KeyBrennicData>& recorded) {
    Vec2& at = now.localPosition;
    Vec3& turn = now.localRotation;
    if (!recorded) {
        at = {Snap(at.x), Snap(at.y)};
        turn = {Snap(turn.x), Snap(turn.y), Snap(turn.z)};
        return now;
    }
    const KeyBrennicData& was = *recorded;
    at = {Keep(at.x, was.localPosition.x), Keep(at.y, was.localPosition.y)};
    turn = {Keep(turn.x, was.localRotation.x), Keep(turn.y, was.localRotation.y), Keep(turn.z, was.localRotation.z)};
    return now;
}
}  // namespace

ShapeData ExportShapeData(Shape& shape) {
    ShapeData data;
    const std::optional<ShapeData>& before = shape.shapeData;
    data.angle = {0, 0, before ? Keep(shape.Rotation(), before->angle.z) : Snap(shape.Rotation())};
    data.layer = shape.layer;
    data.position = Keep(shape.body->XYPosition(), before ? std::optional<Vec3>(before->position) : std::nullopt);
    Vec2 scale = shape.LocalScale();
    data.scale = {scale.x, scale.y, 1};
    data.partialScale = shape.partialScale;
    data.type = shape.type;
    data.sprite = shape.customShape ? shape.customSprite : std::nullopt;
    data.isUsingTexture = shape.isUsingTexture;
    data.objectColor = shape.objectColor;
    // Bomb placements are carried through, not spawned: a re-save must not drop what a layout holds.
    if (shape.shapeData) data.booms = shape.shapeData->booms;
    shape.shapeData = data;
    return data;
}

ScrewData ExportScrewData(Screw& screw) {
    // The screw keeps one record, so what the layout carried beyond the board's pieces stays with it.
    if (!screw.screwData) {
        ScrewData fresh;
        Vec3 at = Snap(screw.LocalXYPosition());
        fresh.position = {at.x, at.y};
        if (screw.key) fresh.key = KeepKey(screw.key->GetLatestData(true), std::nullopt);
        screw.screwData = fresh;
    }
    ScrewData& data = *screw.screwData;
    data.SetScrewType(screw.screwType);
    if (screw.key) data.key = KeepKey(screw.key->GetLatestData(true), data.key);
    Vec3 at = Keep(screw.LocalXYPosition(), Vec3{data.position.x, data.position.y, 0});
    data.position = {at.x, at.y};
    return data;
}

HoleData ExportHoleData(Hole& hole) {
    HoleData data;
    data.layer = hole.layer;
    data.position =
        Keep(hole.XYPosition(), hole.holeData ? std::optional<Vec3>(hole.holeData->position) : std::nullopt);
    data.requestAd = hole.requestAd;
    data.type = hole.type;
    hole.holeData = data;
    return data;
}

LevelData ExportToLevelData(Level& level, LevelType levelType) {
    LevelData data;
    data.layerOrder.clear();
    data.levelType = levelType;

    // Every active piece of the board's scene. Those the board already lists keep their places, so a
    // re-saved layout builds its pieces in the same order and its stored solution still replays; pieces
    // added since follow in the order they sit in the scene.
    Node& scene = level.GetNode();
    level.shapes = Gather<Shape>(scene, level.shapes);
    level.screws = Gather<Screw>(scene, level.screws);
    level.holes = Gather<Hole>(scene, level.holes);

    data.layerOrder.insert(data.layerOrder.end(), level.layerOrder.begin(), level.layerOrder.end());
    data.shapeDatas.clear();
    data.screwDatas.clear();
    data.holeDatas.clear();
    for (const Ref<Shape>& shape : level.shapes) {
        shape->FetchBombData();
        data.shapeDatas.push_back(ExportShapeData(*shape));
    }
    for (const Ref<Screw>& screw : level.screws) data.screwDatas.push_back(ExportScrewData(*screw));
    for (const Ref<Hole>& hole : level.holes) data.holeDatas.push_back(ExportHoleData(*hole));
    return data;
}

std::optional<std::string> SaveToFolder(Level& level, const std::filesystem::path& levelFolder, LevelType levelType,
                                        int number) {
    if (number < 0) return fmt::format("no layout number to save as ({})", number);
    std::error_code error;
    if (!std::filesystem::is_directory(levelFolder, error))
        return fmt::format("no layout folder {}", levelFolder.string());
    LevelData data = ExportToLevelData(level, levelType);
    return WriteTextFile(levelFolder / fmt::format("Level_{}.json", number), LayoutText(data));
}

}  // namespace cv
