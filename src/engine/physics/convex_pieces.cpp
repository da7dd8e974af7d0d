#include "engine/physics/convex_pieces.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace cv {

namespace {

// Points closer than this are one point to the physics shapes (half their linear slop), and pieces
// smaller than this area carry no weight worth a shape.
constexpr double kWeldDistance = 0.0025;
constexpr double kMinPieceArea = 1e-6;

// One GEOS context per cut: the library keeps no state between calls, and errors are caught here.
class Geos {
public:
    Geos() : handle_(GEOS_init_r()) { GEOSContext_setErrorMessageHandler_r(handle_, &Geos::OnError, this); }
    ~Geos() {
        for (GEOSGeometry* geometry : owned_) GEOSGeom_destroy_r(handle_, geometry);
        GEOS_finish_r(handle_);
    }
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;

    GEOSContextHandle_t operator*() const { return handle_; }
    const std::string& Error() const { return error_; }

    // Takes a result into the context's keeping; a null result is an error already recorded.
    GEOSGeometry* Keep(GEOSGeometry* geometry) {
        if (geometry) owned_.push_back(geometry);
        return geometry;
    }
    // A geometry handed over to another (a collection) is no longer ours to destroy.
    void Release(GEOSGeometry* geometry) { std::erase(owned_, geometry); }

    // A closed polygon of the path, mended when it crosses itself; null when it has no area.
    GEOSGeometry* Polygon(const Path& path) {
        if (path.size() < 3) return nullptr;
        auto n = static_cast<unsigned>(path.size());
        GEOSCoordSequence* coords = GEOSCoordSeq_create_r(handle_, n + 1, 2);
        for (unsigned i = 0; i <= n; ++i) {
            const Vec2& p = path[i % n];
            GEOSCoordSeq_setXY_r(handle_, coords, i, p.x, p.y);
        }
        GEOSGeometry* ring = GEOSGeom_createLinearRing_r(handle_, coords);
        if (!ring) return nullptr;
        GEOSGeometry* polygon = Keep(GEOSGeom_createPolygon_r(handle_, ring, nullptr, 0));
        if (!polygon || GEOSisValid_r(handle_, polygon) == 1) return polygon;
        return Keep(GEOSMakeValid_r(handle_, polygon));
    }

    // The polygons of a result alone (a cut can leave lines and points where edges touched).
    GEOSGeometry* PolygonsOf(const GEOSGeometry* geometry) {
        std::vector<GEOSGeometry*> parts;
        Collect(geometry, parts);
        return Keep(
            GEOSGeom_createCollection_r(handle_, GEOS_MULTIPOLYGON, parts.data(), static_cast<unsigned>(parts.size())));
    }

private:
    void Collect(const GEOSGeometry* geometry, std::vector<GEOSGeometry*>& out) {
        int type = GEOSGeomTypeId_r(handle_, geometry);
        if (type == GEOS_POLYGON) {
            if (GEOSisEmpty_r(handle_, geometry) == 0) out.push_back(GEOSGeom_clone_r(handle_, geometry));
        } else if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
            int count = GEOSGetNumGeometries_r(handle_, geometry);
            for (int i = 0; i < count; ++i) Collect(GEOSGetGeometryN_r(handle_, geometry, i), out);
        }
    }

    static void OnError(const char* message, void* self) {
        auto& geos = *static_cast<Geos*>(self);
        if (geos.error_.empty()) geos.error_ = message;
    }

    GEOSContextHandle_t handle_;
    std::vector<GEOSGeometry*> owned_;
    std::string error_;
};

struct Point {
    double x, y;
};

double Cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Triangles share their corners (the triangulation reuses its input's coordinates; strips meet at the
// same cut points), so corners are matched by value, to a micrometre, and pieces meet along edges of
// shared corner numbers.
class PieceMerger {
public:
    void AddTriangle(Point a, Point b, Point c) {
        if (Cross(a, b, c) < 0) std::swap(b, c);
        uint32_t ia = Corner(a), ib = Corner(b), ic = Corner(c);
        if (ia == ib || ib == ic || ia == ic || Cross(corners_[ia], corners_[ib], corners_[ic]) <= 0) return;
        AddPiece({ia, ib, ic});
    }

    // Greedy: each piece in turn swallows neighbours while the union stays convex and small enough.
    void Merge() {
        for (size_t i = 0; i < pieces_.size(); ++i) {
            if (!alive_[i]) continue;
            bool merged = true;
            while (merged) {
                merged = false;
                const auto& loop = pieces_[i];
                for (size_t k = 0; k < loop.size() && !merged; ++k) {
                    uint32_t a = loop[k], b = loop[(k + 1) % loop.size()];
                    auto across = edges_.find(Key(b, a));
                    if (across == edges_.end() || across->second == i) continue;
                    size_t j = across->second;
                    std::vector<uint32_t> joined = Join(loop, k, pieces_[j]);
                    if (joined.size() > static_cast<size_t>(kMaxPiecePoints) || !IsConvex(joined)) continue;
                    RemoveEdges(i);
                    RemoveEdges(j);
                    alive_[j] = false;
                    pieces_[i] = std::move(joined);
                    AddEdges(i);
                    merged = true;
                }
            }
        }
    }

    std::vector<Path> Pieces() const {
        std::vector<Path> out;
        for (size_t i = 0; i < pieces_.size(); ++i) {
            if (!alive_[i]) continue;
            Path piece = Welded(pieces_[i]);
            if (piece.size() >= 3 && Area(piece) >= kMinPieceArea) out.push_back(std::move(piece));
        }
        return out;
    }

private:
    static uint64_t Key(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

    uint32_t Corner(Point p) {
        std::pair<int64_t, int64_t> key{std::llround(p.x * 1e6), std::llround(p.y * 1e6)};
        auto [it, added] = cornerIndex_.try_emplace(key, static_cast<uint32_t>(corners_.size()));
        if (added) corners_.push_back(p);
        return it->second;
    }

    void AddPiece(std::vector<uint32_t> loop) {
        pieces_.push_back(std::move(loop));
        alive_.push_back(true);
        AddEdges(pieces_.size() - 1);
    }
    void AddEdges(size_t piece) {
        const auto& loop = pieces_[piece];
        for (size_t k = 0; k < loop.size(); ++k) edges_[Key(loop[k], loop[(k + 1) % loop.size()])] = piece;
    }
    void RemoveEdges(size_t piece) {
        const auto& loop = pieces_[piece];
        for (size_t k = 0; k < loop.size(); ++k) edges_.erase(Key(loop[k], loop[(k + 1) % loop.size()]));
    }

    // The loop of p without its edge k (a -> b), continued through q, which runs b -> a there.
    static std::vector<uint32_t> Join(const std::vector<uint32_t>& p, size_t k, const std::vector<uint32_t>& q) {
        std::vector<uint32_t> out;
        size_t n = p.size(), m = q.size();
        for (size_t s = 1; s <= n; ++s) out.push_back(p[(k + s) % n]);  // b ... a
        size_t at = 0;
        while (q[at] != p[k]) ++at;  // a in q; b comes just before it
        for (size_t s = 1; s + 1 < m; ++s) out.push_back(q[(at + s) % m]);
        return out;
    }

    bool IsConvex(const std::vector<uint32_t>& loop) const {
        size_t n = loop.size();
        for (size_t k = 0; k < n; ++k) {
            const Point& a = corners_[loop[k]];
            const Point& b = corners_[loop[(k + 1) % n]];
            const Point& c = corners_[loop[(k + 2) % n]];
            // Straight corners are fine (the physics shape drops them); the test is on the angle, so that a
            // very short edge cannot hide a turn the wrong way.
            double turn = Cross(a, b, c) / (std::hypot(b.x - a.x, b.y - a.y) * std::hypot(c.x - b.x, c.y - b.y));
            if (turn < -1e-6) return false;
        }
        return true;
    }

    Path Welded(const std::vector<uint32_t>& loop) const {
        Path out;
        for (uint32_t index : loop) {
            Vec2 p{static_cast<float>(corners_[index].x), static_cast<float>(corners_[index].y)};
            bool near = false;
            for (const Vec2& q : out) near = near || (p - q).Length() < kWeldDistance;
            if (!near) out.push_back(p);
        }
        return out;
    }

    static double Area(const Path& piece) {
        double twice = 0;
        for (size_t k = 0; k < piece.size(); ++k) {
            const Vec2& a = piece[k];
            const Vec2& b = piece[(k + 1) % piece.size()];
            twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        return twice / 2;
    }

    std::vector<Point> corners_;
    std::map<std::pair<int64_t, int64_t>, uint32_t> cornerIndex_;
    std::vector<std::vector<uint32_t>> pieces_;
    std::vector<bool> alive_;
    std::unordered_map<uint64_t, size_t> edges_;
};

void AddTriangles(Geos& geos, const GEOSGeometry* triangles, PieceMerger& merger) {
    int count = GEOSGetNumGeometries_r(*geos, triangles);
    for (int i = 0; i < count; ++i) {
        const GEOSGeometry* ring = GEOSGetExteriorRing_r(*geos, GEOSGetGeometryN_r(*geos, triangles, i));
        const GEOSCoordSequence* coords = ring ? GEOSGeom_getCoordSeq_r(*geos, ring) : nullptr;
        unsigned size = 0;
        if (!coords || !GEOSCoordSeq_getSize_r(*geos, coords, &size) || size < 3) continue;
        Point corner[3];
        for (unsigned k = 0; k < 3; ++k) GEOSCoordSeq_getXY_r(*geos, coords, k, &corner[k].x, &corner[k].y);
        merger.AddTriangle(corner[0], corner[1], corner[2]);
    }
}

}  // namespace

ConvexPieces CutIntoConvexPieces(const std::vector<Path>& paths) {
    ConvexPieces result;
    if (paths.empty()) return result;
    Geos geos;
    GEOSGeometry* shape = geos.Polygon(paths[0]);
    if (!shape) {
        result.error = geos.Error();
        return result;
    }

    std::vector<GEOSGeometry*> holes;
    for (size_t i = 1; i < paths.size(); ++i)
        if (GEOSGeometry* hole = geos.Polygon(paths[i])) holes.push_back(hole);
    if (!holes.empty()) {
        for (GEOSGeometry* hole : holes) geos.Release(hole);
        GEOSGeometry* all = geos.Keep(GEOSGeom_createCollection_r(*geos, GEOS_GEOMETRYCOLLECTION, holes.data(),
                                                                  static_cast<unsigned>(holes.size())));
        GEOSGeometry* merged = all ? geos.Keep(GEOSUnaryUnion_r(*geos, all)) : nullptr;
        shape = merged ? geos.Keep(GEOSDifference_r(*geos, shape, merged)) : nullptr;
    }
    if (!shape) {
        result.error = geos.Error();
        return result;
    }

    // Triangulating a polygon with holes costs far more than triangulating a few without: cut it into
    // strips at the holes' centres, so that every hole is split open onto a strip's edge.
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (GEOSisEmpty_r(*geos, shape) == 1) return result;
    GEOSGeom_getXMin_r(*geos, shape, &xmin);
    GEOSGeom_getYMin_r(*geos, shape, &ymin);
    GEOSGeom_getXMax_r(*geos, shape, &xmax);
    GEOSGeom_getYMax_r(*geos, shape, &ymax);
    std::vector<double> cuts{xmin};
    for (size_t i = 1; i < paths.size(); ++i) {
        if (paths[i].size() < 3) continue;
        auto [low, high] = std::minmax_element(paths[i].begin(), paths[i].end(),
                                               [](const Vec2& a, const Vec2& b) { return a.x < b.x; });
        double middle = (static_cast<double>(low->x) + high->x) / 2;
        if (middle > xmin + 1e-4 && middle < xmax - 1e-4) cuts.push_back(middle);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a < 1e-4; }), cuts.end());
    cuts.push_back(xmax);

    PieceMerger merger;
    for (size_t strip = 0; strip + 1 < cuts.size(); ++strip) {
        GEOSGeometry* part =
            cuts.size() == 2
                ? shape
                : geos.Keep(GEOSClipByRect_r(*geos, shape, cuts[strip], ymin - 1, cuts[strip + 1], ymax + 1));
        GEOSGeometry* polygons = part ? geos.PolygonsOf(part) : nullptr;
        GEOSGeometry* triangles =
            polygons ? geos.Keep(GEOSConstrainedDelaunayTriangulation_r(*geos, polygons)) : nullptr;
        if (!triangles) {
            result.error = geos.Error().empty() ? "the outline could not be cut" : geos.Error();
            return result;
        }
        AddTriangles(geos, triangles, merger);
    }
    merger.Merge();
    result.pieces = merger.Pieces();
    return result;
}

}  // namespace cv
