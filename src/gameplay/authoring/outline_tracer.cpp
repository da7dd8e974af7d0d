#include "gameplay/authoring/outline_tracer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace cv {

namespace {

// A point on a grid edge, named by the edge, so both cells that share it meet at the same point.
struct EdgeKey {
    int x, y;  // the lower-left grid point of the edge
    bool vertical;
    auto operator<=>(const EdgeKey&) const = default;
};

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float ll = d.x * d.x + d.y * d.y;
    float t = ll == 0 ? 0 : std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / ll, 0.f, 1.f);
    Vec2 q{a.x + d.x * t - p.x, a.y + d.y * t - p.y};
    return std::sqrt(q.x * q.x + q.y * q.y);
}

void Simplify(const std::vector<Vec2>& points, size_t first, size_t last, float tolerance, std::vector<Vec2>& out) {
    float best = 0;
    size_t index = first;
    Vec2 a = points[first], b = points[last];
    Vec2 d = b - a;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    for (size_t i = first + 1; i < last; ++i) {
        float distance = length > 0 ? std::fabs(d.y * (points[i].x - a.x) - d.x * (points[i].y - a.y)) / length
                                    : SegmentDistance(points[i], a, a);
        if (distance > best) best = distance, index = i;
    }
    if (best <= tolerance) {
        out.push_back(a);
        return;
    }
    Simplify(points, first, index, tolerance, out);
    Simplify(points, index, last, tolerance, out);
}

bool Inside(Vec2 p, const std::vector<Vec2>& polygon) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

float SignedArea(const std::vector<Vec2>& loop) {
    float area = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

float DistanceToPath(Vec2 point, const std::vector<Vec2>& path) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < path.size(); ++i)
        best = std::min(best, SegmentDistance(point, path[i], path[(i + 1) % path.size()]));
    return best;
}

std::vector<std::vector<Vec2>> TraceLoops(const AlphaImage& image, uint8_t threshold) {
    // Grid points are pixel centres, with a ring of empty ones around the picture so every edge closes.
    int w = image.width + 2, h = image.height + 2;
    auto value = [&](int x, int y) -> float {
        int px = x - 1, py = y - 1;
        if (px < 0 || py < 0 || px >= image.width || py >= image.height) return -static_cast<float>(threshold) + 0.5f;
        // Half a step off the threshold, so that no grid point lies exactly on the edge.
        return static_cast<float>(image.At(px, py)) - static_cast<float>(threshold) + 0.5f;
    };
    auto toUnits = [&](float gx, float gy) {
        // Grid x of pixel column px is px + 1; its centre is px + 0.5 pixels from the left edge.
        float px = gx - 1 + 0.5f, py = gy - 1 + 0.5f;
        return Vec2{(px - image.width / 2.f) / image.pixelsPerUnit, (image.height / 2.f - py) / image.pixelsPerUnit};
    };
    auto crossing = [&](EdgeKey key) {
        int x1 = key.vertical ? key.x : key.x + 1, y1 = key.vertical ? key.y + 1 : key.y;
        float v0 = value(key.x, key.y), v1 = value(x1, y1);
        float t = v0 / (v0 - v1);
        return toUnits(key.x + (x1 - key.x) * t, key.y + (y1 - key.y) * t);
    };

    // Each cell adds the segments between its edges where inside meets outside; two segments meet at
    // each edge point, so following them gives closed loops.
    std::map<EdgeKey, std::vector<EdgeKey>> links;
    auto link = [&](EdgeKey a, EdgeKey b) {
        links[a].push_back(b);
        links[b].push_back(a);
    };
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            bool in[4] = {value(x, y) > 0, value(x + 1, y) > 0, value(x + 1, y + 1) > 0, value(x, y + 1) > 0};
            // Edges of the cell: top (0-1), right (1-2), bottom (3-2), left (0-3).
            EdgeKey edges[4] = {{x, y, false}, {x + 1, y, true}, {x, y + 1, false}, {x, y, true}};
            std::vector<EdgeKey> cut;
            for (int k = 0; k < 4; ++k)
                if (in[k] != in[(k + 1) % 4]) cut.push_back(edges[k]);
            if (cut.size() == 2) {
                link(cut[0], cut[1]);
            } else if (cut.size() == 4) {
                // A saddle: keep the inside corners apart (the pixels touch only at a corner).
                if (in[0]) {
                    link(cut[0], cut[3]);
                    link(cut[1], cut[2]);
                } else {
                    link(cut[0], cut[1]);
                    link(cut[2], cut[3]);
                }
            }
        }

    std::vector<std::vector<Vec2>> loops;
    std::map<EdgeKey, bool> seen;
    for (const auto& [start, next] : links) {
        if (seen[start]) continue;
        std::vector<Vec2> loop;
        EdgeKey previous = start, at = start;
        seen[start] = true;
        loop.push_back(crossing(start));
        while (true) {
            const auto& options = links[at];
            auto step = std::find_if(options.begin(), options.end(),
                                     [&](const EdgeKey& k) { return !(k == previous) && !seen[k]; });
            if (step == options.end()) break;
            previous = at;
            at = *step;
            seen[at] = true;
            loop.push_back(crossing(at));
        }
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

std::vector<Vec2> SimplifyLoop(const std::vector<Vec2>& loop, float tolerance) {
    if (loop.size() < 4) return loop;
    // Split at the point farthest from the first, so both halves are open polylines.
    size_t far = 0;
    float farthest = -1;
    for (size_t i = 0; i < loop.size(); ++i) {
        Vec2 d = loop[i] - loop[0];
        float dd = d.x * d.x + d.y * d.y;
        if (dd > farthest) farthest = dd, far = i;
    }
    std::vector<Vec2> closed(loop);
    closed.push_back(loop[0]);
    std::vector<Vec2> out;
    Simplify(closed, 0, far, tolerance, out);
    Simplify(closed, far, closed.size() - 1, tolerance, out);
    return out;
}

std::vector<Vec2> TraceOutline(const AlphaImage& image, const TraceOptions& options) {
    std::vector<std::vector<Vec2>> loops;
    for (auto& loop : TraceLoops(image, options.threshold)) {
        std::vector<Vec2> simple = SimplifyLoop(loop, options.tolerance);
        // Specks of a pixel or two are noise of the drawing, not outline.
        float area = std::fabs(SignedArea(simple)) / 2 * image.pixelsPerUnit * image.pixelsPerUnit;
        if (simple.size() >= 3 && area > 4) loops.push_back(std::move(simple));
    }
    if (loops.empty()) return {};
    std::sort(loops.begin(), loops.end(),
              [](const auto& a, const auto& b) { return std::fabs(SignedArea(a)) > std::fabs(SignedArea(b)); });
    std::vector<Vec2> path = loops[0];
    if (SignedArea(path) < 0) std::reverse(path.begin(), path.end());
    const std::vector<Vec2> outer = path;
    for (size_t n = 1; n < loops.size(); ++n) {
        // One path holds one piece: an island beside the largest is left out, an opening inside it joined.
        if (!Inside(loops[n][0], outer)) continue;
        std::vector<Vec2> inner = loops[n];
        if (SignedArea(inner) > 0) std::reverse(inner.begin(), inner.end());
        // The seam joins the closest pair of points: out along it, round the opening, and back.
        size_t bi = 0, bj = 0;
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < path.size(); ++i)
            for (size_t j = 0; j < inner.size(); ++j) {
                Vec2 d = path[i] - inner[j];
                float dd = d.x * d.x + d.y * d.y;
                if (dd < best) best = dd, bi = i, bj = j;
            }
        std::vector<Vec2> joined(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(bi) + 1);
        joined.insert(joined.end(), inner.begin() + static_cast<std::ptrdiff_t>(bj), inner.end());
        joined.insert(joined.end(), inner.begin(), inner.begin() + static_cast<std::ptrdiff_t>(bj) + 1);
        joined.insert(joined.end(), path.begin() + static_cast<std::ptrdiff_t>(bi), path.end());
        path = std::move(joined);
    }
    return path;
}

}  // namespace cv
