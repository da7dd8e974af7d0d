#pragma once
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace cv {

// A ribbon left behind by its node as it moves (a coin flying to its counter). Points are taken in
// canvas space after the frame's tweens have moved the node, and each fades out over `lifetime`; the
// ribbon is widest at the node and narrows towards its tail.
class Trail : public Graphic {
public:
    float lifetime = 0.35f;
    float minDistance = 6;                         // canvas units between recorded points
    float widthStart = 36;                         // at the node
    float widthEnd = 0;                            // at the tail
    Color colorEnd = Color::White().WithAlpha(0);  // at the tail, times `color`
    int maxPoints = 48;
    // Off, no new points are recorded; the ribbon shrinks away behind the node.
    bool emitting = true;
    // Stretched along the ribbon when set; a plain colour when null.
    const SpriteFrame* sprite = nullptr;

    // Forgets the ribbon (after a jump, so it does not streak across the screen).
    void Clear();
    size_t PointCount() const { return points_.size(); }
    // From the tail to the node, canvas units.
    float Length() const;

    void OnActivated() override { Clear(); }
    void OnLateUpdate(float dt) override;
    void Draw(DrawList& list, const DrawState& state) const override;
    bool HitTest(Vec2) const override { return false; }

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };

    std::vector<Point> points_;  // oldest first
    Vec2 head_;
    bool hasHead_ = false;
    mutable std::vector<Vertex> vertices_;
    mutable std::vector<uint32_t> indices_;
};

}  // namespace cv
