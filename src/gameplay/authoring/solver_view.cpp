#include "gameplay/authoring/solver_view.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/polygon_collider.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"
#include "gameplay/board/shape.h"
#include "gameplay/board/solution_player.h"

namespace cv {

namespace {

// A screw this close to a board hole sits in it.
constexpr float kSeated = 0.05f;
// A plate whose rim comes this close to a screw's centre lies on that screw.
constexpr float kLiesOn = 0.26f;
// A plate whose rim comes this close to a board hole keeps a screw out of it (the board tests the hole
// with a circle of this radius).
constexpr float kReachesOver = 0.2f;

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float length = ab.x * ab.x + ab.y * ab.y;
    float t = length > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length, 0.f, 1.f) : 0.f;
    return (a + ab * t - p).Length();
}

bool Inside(Vec2 point, const std::vector<Vec2>& polygon) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The plate's outline and the holes cut into it, in board space as it hangs now.
struct Outline {
    std::vector<Vec2> rim;
    std::vector<std::vector<Vec2>> holes;

    explicit Outline(const Shape& shape) {
        const PolygonCollider& collider = *shape.polygonCollider;
        Affine toBoard = BoardSpaceOf(collider.GetNode());
        for (int p = 0; p < collider.PathCount(); ++p) {
            std::vector<Vec2> points;
            for (Vec2 point : collider.GetPath(p)) points.push_back(toBoard.Apply(point));
            if (points.size() < 3) continue;
            if (p == 0)
                rim = std::move(points);
            else
                holes.push_back(std::move(points));
        }
    }

    bool Touches(Vec2 point, float reach) const {
        for (size_t i = 0; i < rim.size(); ++i)
            if (DistanceToSegment(point, rim[i], rim[(i + 1) % rim.size()]) < reach) return true;
        return false;
    }

    bool InCut(Vec2 point) const {
        for (const auto& hole : holes)
            if (Inside(point, hole)) return true;
        return false;
    }

    // The point lies on the plate or in one of its holes (a hole cut across the rim still holds a screw).
    bool Covers(Vec2 point) const {
        if (!rim.empty() && Inside(point, rim)) return true;
        for (const auto& hole : holes)
            if (Inside(point, hole)) return true;
        return false;
    }
};

}  // namespace

SolverView SolverView::Of(Level& level, const SolutionPlayer& player) {
    SolverView view;
    std::vector<Hole*> holes = BoardHoles(level);
    size_t screwCount = level.screws.size();
    view.held.resize(screwCount);
    view.screwHole.assign(screwCount, -1);
    view.screwUsable.assign(screwCount, false);
    view.covers.resize(holes.size());
    view.cuts.resize(holes.size());
    view.solid.resize(holes.size());
    view.bought.resize(holes.size());
    for (size_t h = 0; h < holes.size(); ++h) view.bought[h] = holes[h]->requestAd;

    std::vector<Vec2> screwAt(screwCount);
    std::vector<bool> onBoard(screwCount, false);
    for (size_t s = 0; s < screwCount; ++s) {
        Screw* screw = level.screws[s].TryGet();
        if (!screw || !screw->GetNode().ActiveInHierarchy()) continue;
        onBoard[s] = true;
        screwAt[s] = screw->XYPosition();
        for (size_t h = 0; h < holes.size(); ++h)
            if ((holes[h]->XYPosition() - screwAt[s]).Length() < kSeated) view.screwHole[s] = static_cast<int>(h);
    }

    for (size_t i = 0; i < level.shapes.size(); ++i) {
        Shape* shape = level.shapes[i].TryGet();
        if (!shape || !shape->GetNode().ActiveSelf() || !shape->polygonCollider) continue;
        Outline outline(*shape);
        Plate plate;
        plate.index = static_cast<int>(i);
        plate.shape = shape;
        plate.layer = static_cast<int>(shape->layer);
        for (size_t s = 0; s < screwCount; ++s)
            if (onBoard[s] && outline.Covers(screwAt[s])) plate.pins.push_back(static_cast<int>(s));
        if (plate.pins.empty()) {
            // Fallen onto screws lower down: those screws hold it now.
            for (size_t s = 0; s < screwCount; ++s)
                if (onBoard[s] && outline.Touches(screwAt[s], kLiesOn)) plate.pins.push_back(static_cast<int>(s));
            plate.resting = !plate.pins.empty();
            Body* body = shape->body ? shape->body->PhysicsBody() : nullptr;
            if (plate.resting && body && (body->Velocity().Length() > 0.05f || std::abs(body->AngularVelocity()) > 3))
                plate.pins.clear();
        }
        if (plate.pins.empty()) {
            ++view.falling;
            continue;
        }
        int at = static_cast<int>(view.plates.size());
        for (int s : plate.pins) view.held[static_cast<size_t>(s)].push_back(at);
        for (size_t h = 0; h < holes.size(); ++h)
            if (Vec2 point = holes[h]->XYPosition(); outline.Covers(point)) {
                view.covers[h].push_back(at);
                (outline.InCut(point) ? view.cuts[h] : view.solid[h]).push_back(at);
            } else if (outline.Touches(point, kReachesOver)) {
                // Its rim reaches over the hole's edge: the hole takes no screw while it hangs there.
                view.solid[h].push_back(at);
            }
        if (plate.resting)
            for (int s : plate.pins)
                if (int h = view.screwHole[static_cast<size_t>(s)];
                    h >= 0 &&
                    std::find(view.cuts[static_cast<size_t>(h)].begin(), view.cuts[static_cast<size_t>(h)].end(), at) ==
                        view.cuts[static_cast<size_t>(h)].end())
                    view.cuts[static_cast<size_t>(h)].push_back(at);
        view.plates.push_back(std::move(plate));
    }

    for (size_t h = 0; h < holes.size(); ++h)
        if (SolutionPlayer::HoleIsFree(level, *holes[h])) view.freeHoles.push_back(static_cast<int>(h));
    for (size_t s = 0; s < screwCount; ++s) {
        Screw* screw = level.screws[s].TryGet();
        if (!onBoard[s] || !screw) continue;
        bool usable = true;
        for (int h : view.freeHoles) {
            usable = player.Waiting(*screw, *holes[static_cast<size_t>(h)]) == nullptr;
            break;
        }
        view.screwUsable[s] = usable && screw->CanUse() && !screw->Travelling();
        if (!view.screwUsable[s] || view.held[s].empty()) continue;
        for (int h : view.freeHoles)
            if (h != view.screwHole[s]) view.moves.push_back({static_cast<int>(s), h});
    }
    return view;
}

}  // namespace cv
