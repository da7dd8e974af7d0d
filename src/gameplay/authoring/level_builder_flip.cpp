#include "gameplay/authoring/level_builder_flip.h"

#include "gameplay/board/shape.h"

namespace cv {

namespace {
Node& BoardSpaceParentOf(Node& node) {
    return *node.Parent();
}

// Moves a node to a board-space point, whatever its parents: they are unrotated in the level maker's
// scene, but a container may still sit somewhere else.
void SetBoardPosition(Node& node, Vec2 board) {
    Affine toParent = BoardSpaceOf(BoardSpaceParentOf(node)).Inverse();
    node.position = toParent.Apply(board);
}
}  // namespace

void LevelBuilderFlip::FlipXPosition() {
    Node& node = GetNode();
    Vec2 at = BoardSpaceOf(node).Apply({0, 0});
    SetBoardPosition(node, {-at.x, at.y});
}

void LevelBuilderFlip::FlipYPosition() {
    Node& node = GetNode();
    Vec2 at = BoardSpaceOf(node).Apply({0, 0});
    SetBoardPosition(node, {at.x, -at.y});
}

void LevelBuilderFlip::FlipAngle() {
    Shape* shape = GetNode().Get<Shape>();
    if (!shape) return;
    shape->rotation = -shape->rotation;
    // As the editor sets a plate up from its authored values.
    shape->SetScale(shape->scale);
    shape->SetRotation(shape->rotation);
    shape->Rebuild();
    shape->AdjustShapeFlip();
}

void LevelBuilderFlip::BlurShape() {
    isFade = !isFade;
    Node& node = GetNode();
    Shape* shape = node.Get<Shape>();
    TwoDimensionObject* piece = shape ? shape->body : node.Get<TwoDimensionObject>();
    if (!piece || !piece->Renderer()) return;
    // The plate's material is its tint: fading keeps the colour and halves the alpha.
    piece->SetAlpha(isFade ? 0.5f : 1.f);
}

}  // namespace cv
