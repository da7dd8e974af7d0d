#pragma once
#include <vector>

#include "engine/physics/convex_pieces.h"
#include "gameplay/board/board_sprite.h"

namespace cv {

class PolygonCollider;

// A plate's picture: its outline sprite with the plate's holes cut out of it, so the board shows through
// them, over a soft drop shadow of the same cut picture. The holes are the collider's own hole paths.
class PlateGraphic : public BoardSprite {
public:
    // The shadow's offset in canvas units (down and to the right, as the light falls) and its colour.
    Vec2 shadowOffset{5, 9};
    Color shadowColor{0, 0, 0, 0.3f};

    void Draw(DrawList& list, const DrawState& state) const override;
    bool HitTest(Vec2 local) const override;

    // What its picture is cut from as the collider's holes stand: the sprite's rectangle, then each hole.
    // The stage's load cuts these with the colliders' own, so that its first frame finds them made.
    std::vector<Path> PicturePaths(const PolygonCollider& collider) const;

private:
    void Refresh(const PolygonCollider& collider) const;

    mutable std::vector<Path> picture_;  // the sprite's rectangle less the holes, in convex pieces
    mutable std::vector<Path> holes_;
    mutable std::string pictureOf_;
};

}  // namespace cv
