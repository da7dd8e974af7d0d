#pragma once
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/convex_pieces.h"

namespace cv {

// A polygon given by paths in its node's space: the first is the outline and every further one a hole
// cut out of it. The cut and its convex pieces are made once per change, before the next step or query.
class PolygonCollider : public Collider {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Path> paths) : paths_(std::move(paths)) {}

    int PathCount() const { return static_cast<int>(paths_.size()); }
    // An empty path for an index out of range.
    const Path& GetPath(int index) const;
    void SetPath(int index, Path points);
    // New paths are empty; an empty path cuts nothing.
    void SetPathCount(int count);
    void AddPath(Path points);

    // The convex pieces of the last cut, in the node's space.
    const std::vector<Path>& Pieces() const { return pieces_; }

protected:
    void Prepare() override;
    void MakeShapes(b2Body& body, const Affine& toBody, const b2FixtureDef& base) override;

private:
    std::vector<Path> paths_;
    std::vector<Path> pieces_;
};

}  // namespace cv
