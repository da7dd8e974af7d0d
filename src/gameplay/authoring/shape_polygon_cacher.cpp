/*
 * Runs one template plate through each outline in turn: set type or sprite, rebuild, trace, append
 * the path to the cache. Each pass clears only its own lists, so either can run alone. The
 * template is left on the last outline set.
 */
#include "gameplay/authoring/shape_polygon_cacher.h"

#include "gameplay/board/shape.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"ShapePolygonCacher"};
}

std::vector<Vec2> ShapePolygonCacher::TraceTemplate() {
    const std::string& sprite = shape->body->Sprite();
    std::optional<AlphaImage> pixels = readSprite ? readSprite(sprite) : std::nullopt;
    std::vector<Vec2> path;
    // An unreadable sprite still yields an entry, an empty path, so later outlines keep their
    // index.
    if (!pixels)
        kLog.Error("no pixels for the sprite \"{}\" of {}: its outline stays empty", sprite, shape->Name());
    else
        path = TraceOutline(*pixels, trace);
    shape->polygonCollider->SetPathCount(1);
    shape->polygonCollider->SetPath(0, path);
    return path;
}

bool ShapePolygonCacher::Ready() const {
    if (shape && shapePolygonData) return true;
    // With both missing, only the template is reported.
    kLog.Error("nothing cached: the cacher has no {}", shape ? "outline cache to fill" : "template plate to trace");
    return false;
}

void ShapePolygonCacher::DoCacheTypedShape() {
    if (!Ready()) return;
    shapePolygonData->typedPaths.clear();
    for (int i = 0; i < kShapeTypeCount; ++i) {
        shape->customShape = false;
        shape->type = static_cast<ShapeType>(i);
        // Must precede the trace, which takes the sprite name from the body.
        shape->Rebuild();
        shapePolygonData->typedPaths.push_back({TraceTemplate()});
    }
    kLog.Info("Cache completed!");
}

void ShapePolygonCacher::DoCacheUntypedShape() {
    if (!Ready()) return;
    shapePolygonData->untypedPaths.clear();
    shapePolygonData->untypedDictionary.clear();
    for (size_t i = 0; i < untypedShapes.size(); ++i) {
        shape->customShape = true;
        shape->customSprite = untypedShapes[i];
        shape->type = static_cast<ShapeType>(i);
        shape->Rebuild();
        shapePolygonData->untypedPaths.push_back({TraceTemplate()});
        // Pushed in step with untypedPaths: name i belongs to path i.
        shapePolygonData->untypedDictionary.push_back(untypedShapes[i]);
    }
    kLog.Info("Cache completed!");
}

}  // namespace cv
