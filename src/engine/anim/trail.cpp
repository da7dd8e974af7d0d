/*
 * Records the path of a moving node and builds a tapering, fading ribbon mesh from it.
 * OnLateUpdate ages the points, drops the expired ones and samples the node; Draw joins what is
 * left to the live head and submits two vertices per point. The head is kept apart from the
 * points, so the ribbon reaches the node on frames that record nothing.
 */
#include "engine/anim/trail.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace cv {

void Trail::Clear() {
    points_.clear();
    hasHead_ = false;
}

float Trail::Length() const {
    float length = 0;
    for (size_t i = 1; i < points_.size(); ++i) length += (points_[i].position - points_[i - 1].position).Length();
    if (hasHead_ && !points_.empty()) length += (head_ - points_.back().position).Length();
    return length;
}

void Trail::OnLateUpdate(float dt) {
    auto cap = static_cast<size_t>(std::max(maxPoints, 2));
    if (points_.capacity() < cap) points_.reserve(cap);
    for (Point& point : points_) point.age += dt;
    // Points are pushed in time order and age by the same dt, so the expired ones form a prefix
    // that one erase removes.
    auto dead = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < lifetime; });
    points_.erase(points_.begin(), dead);

    if (!emitting) {
        hasHead_ = false;
        return;
    }
    head_ = GetNode().WorldPosition();
    hasHead_ = true;
    if (points_.empty() || (head_ - points_.back().position).Length() >= minDistance) {
        // At the cap the oldest point gives way, so the ribbon shortens at its tail.
        if (points_.size() >= cap) points_.erase(points_.begin());
        points_.push_back({head_, 0});
    }
}

void Trail::Draw(DrawList& list, const DrawState& state) const {
    size_t count = points_.size() + (hasHead_ && !points_.empty() && head_ != points_.back().position ? 1 : 0);
    if (count < 2) return;
    // Points live in canvas units; the ribbon is drawn like the rest of the node.
    Affine m = state.matrix * GetNode().WorldMatrix().Inverse();
    auto at = [&](size_t i) { return i < points_.size() ? points_[i].position : head_; };
    auto ageAt = [&](size_t i) { return i < points_.size() ? points_[i].age : 0.f; };
    float total = Length();
    if (total <= 0) return;

    vertices_.clear();
    indices_.clear();
    Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    float along = 0;
    for (size_t i = 0; i < count; ++i) {
        Vec2 p = at(i);
        if (i > 0) along += (p - at(i - 1)).Length();
        // The neighbours on both sides give the direction, which smooths corners; an end has one
        // neighbour and uses that. On a path that doubles back they can coincide, hence the
        // fallback normal.
        Vec2 direction = at(std::min(i + 1, count - 1)) - at(i > 0 ? i - 1 : 0);
        float length = direction.Length();
        Vec2 normal = length > 0 ? Vec2{-direction.y / length, direction.x / length} : Vec2{0, 1};
        float share = along / total;  // 0 at the tail, 1 at the node
        float width = widthEnd + (widthStart - widthEnd) * share;
        Color c = color * Color::Lerp(colorEnd, Color::White(), share);
        c.a *= std::clamp(1 - ageAt(i) / lifetime, 0.f, 1.f) * state.alpha;
        uint32_t rgba = DrawList::Premultiply(c);
        Vec2 left = m.Apply(p + normal * (width / 2));
        Vec2 right = m.Apply(p - normal * (width / 2));
        float u = uv.x + uv.w * share;
        vertices_.push_back({left.x, left.y, u, uv.y, rgba});
        vertices_.push_back({right.x, right.y, u, uv.y + uv.h, rgba});
        if (i > 0) {
            // Points i - 1 and i own vertices base to base + 3: i = 2 gives base 2 and triangles
            // 2, 3, 5 and 2, 5, 4.
            auto base = static_cast<uint32_t>(2 * (i - 1));
            for (uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u}) indices_.push_back(base + k);
        }
    }
    list.AddMesh(sprite ? sprite->texture : TextureId{}, vertices_.data(), vertices_.size(), indices_.data(),
                 indices_.size(), blend);
}

}  // namespace cv
