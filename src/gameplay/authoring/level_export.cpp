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

// A key is placed from its screw in the same units, and a mirrored one would keep "-0" and dust.
KeyBrennicData SnapKey(KeyBrennicData key) {
    key.localPosition = {Snap(key.localPosition.x), Snap(key.localPosition.y)};
    key.localRotation = {Snap(key.localRotation.x), Snap(key.localRotation.y), Snap(key.localRotation.z)};
    return key;
}
}  // namespace

ShapeData ExportShapeData(Shape& shape) {
    ShapeData data;
    data.angle = {0, 0, Snap(shape.Rotation())};
    data.layer = shape.layer;
    data.position = Snap(shape.body->XYPosition());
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
        fresh.position = screw.LocalXYPosition();
        if (screw.key) fresh.key = SnapKey(screw.key->GetLatestData(true));
        screw.screwData = fresh;
    }
    ScrewData& data = *screw.screwData;
    data.SetScrewType(screw.screwType);
    if (screw.key) data.key = SnapKey(screw.key->GetLatestData(true));
    Vec3 at = Snap(screw.LocalXYPosition());
    data.position = {at.x, at.y};
    return data;
}

HoleData ExportHoleData(Hole& hole) {
    HoleData data;
    data.layer = hole.layer;
    data.position = Snap(hole.XYPosition());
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
