/*
 * Turns an outline and its holes into Box2D polygons. Changes to the paths end in Refresh; Prepare
 * has the world's ConvexCutCache cut them into pieces_, and MakeShapes makes fixtures from those
 * in the body's space. MakeShapes uses pieces_ as it finds them, so Prepare has to run first.
 */
#include "engine/physics/polygon_collider.h"

#include <box2d/box2d.h>

#include <fmt/format.h>

#include <stdexcept>

#include "engine/physics/convex_cut_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {

const Path& PolygonCollider::GetPath(int index) const {
    // Static, so that the reference returned for an index out of range stays valid.
    static const Path kEmpty;
    return index >= 0 && index < PathCount() ? paths_[index] : kEmpty;
}

void PolygonCollider::SetPath(int index, Path points) {
    if (index < 0) return;
    // Fills any gap with empty paths: setting index 3 when there is one path leaves 1 and 2 empty.
    if (index >= PathCount()) paths_.resize(index + 1);
    paths_[index] = std::move(points);
    Refresh();
}

void PolygonCollider::SetPathCount(int count) {
    paths_.resize(std::max(count, 0));
    Refresh();
}

void PolygonCollider::AddPath(Path points) {
    paths_.push_back(std::move(points));
    Refresh();
}

void PolygonCollider::Prepare() {
    ConvexPieces cut = ConvexCutCache::Of(GetWorld()).Cut(paths_);
    pieces_ = std::move(cut.pieces);
    if (!cut.error.empty()) {
        // A broken outline leaves the plate without a shape; the game goes on and the log names it.
        ReportUncaught(std::make_exception_ptr(std::runtime_error(
                           fmt::format("collider of {} could not be cut: {}", GetNode().Path(), cut.error))),
                       "PolygonCollider");
    }
}

void PolygonCollider::MakeShapes(b2Body& body, const Affine& toBody, const b2FixtureDef& base) {
    // Scaling can bring points closer than the simulation tells apart; such pieces are left out.
    constexpr float kWeld = 0.5f * b2_linearSlop;
    b2FixtureDef def = base;
    for (const Path& piece : pieces_) {
        b2Vec2 points[kMaxPiecePoints];
        int count = 0;
        for (const Vec2& corner : piece) {
            Vec2 p = toBody.Apply(corner);
            bool near = false;
            for (int k = 0; k < count && !near; ++k) near = (Vec2{points[k].x, points[k].y} - p).Length() < kWeld;
            if (!near && count < kMaxPiecePoints) points[count++] = {p.x, p.y};
        }
        float twiceArea = 0;
        // Sums twice the signed area, which turns negative when toBody mirrors the piece, hence
        // the fabs below. b2PolygonShape::Set needs a real polygon, so pieces with under 3
        // distinct points or almost no area are skipped before it.
        for (int k = 0; k < count; ++k) twiceArea += b2Cross(points[k], points[(k + 1) % count]);
        if (count < 3 || std::fabs(twiceArea) < 2e-6f) continue;
        b2PolygonShape shape;
        shape.Set(points, count);
        def.shape = &shape;
        AddFixture(body, def);
    }
}

}  // namespace cv
