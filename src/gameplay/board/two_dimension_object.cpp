#include "gameplay/board/two_dimension_object.h"

#include "engine/physics/physics_world.h"

namespace cv {

namespace {
const Node* BoardRoot(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at->Get<PhysicsWorld>()) return at;
    return nullptr;
}
}  // namespace

Affine BoardSpaceOf(const Node& node) {
    const Node* root = BoardRoot(node);
    if (!root) return node.WorldMatrix();
    // Down from the board's own space, never through the canvas and back: that trip rounds every position
    // by the screen's scale and place, so the holes, the pins and the physics would differ in their last
    // bits with the screen's shape, and a stored solution that wins on one board could lose on another.
    return root->Get<PhysicsWorld>()->SpaceOf(node);
}

Affine BoardToCanvas(const Node& node) {
    const Node* root = BoardRoot(node);
    return root ? root->WorldMatrix() : Affine{};
}

Body* TwoDimensionObject::PhysicsBody() const {
    if (!body_) body_ = GetNode().Get<Body>();
    return body_.TryGet();
}

BoardSprite* TwoDimensionObject::Renderer() const {
    if (!renderer_) renderer_ = GetNode().Get<BoardSprite>();
    return renderer_.TryGet();
}

const std::string& TwoDimensionObject::Sprite() const {
    static const std::string kNone;
    BoardSprite* renderer = Renderer();
    return renderer ? renderer->SpriteName() : kNone;
}

void TwoDimensionObject::SetSprite(const std::string& name) {
    if (BoardSprite* renderer = Renderer()) renderer->SetSprite(name);
}

Vec2 TwoDimensionObject::SpriteSize() const {
    BoardSprite* renderer = Renderer();
    return renderer ? renderer->SpriteSize() : Vec2{};
}

Vec2 TwoDimensionObject::Size() const {
    return SpriteSize() * GetNode().scale;
}

void TwoDimensionObject::SetSize(Vec2 wanted) {
    Vec2 sprite = SpriteSize();
    if (sprite.x == 0 || sprite.y == 0) return;
    GetNode().scale = {wanted.x / sprite.x, wanted.y / sprite.y};
    OnChangedSize();
}

float TwoDimensionObject::Alpha() const {
    BoardSprite* renderer = Renderer();
    return renderer ? renderer->color.a : 1;
}

void TwoDimensionObject::SetAlpha(float alpha) {
    if (BoardSprite* renderer = Renderer()) renderer->color.a = alpha;
}

Vec2 TwoDimensionObject::XYPosition() const {
    return BoardSpaceOf(GetNode()).Apply({0, 0});
}

void TwoDimensionObject::SetXYPosition(Vec2 position) {
    Node& node = GetNode();
    if (!node.Parent()) {
        node.position = position;
        return;
    }
    Affine parent = BoardSpaceOf(*node.Parent());
    Affine local = node.LocalMatrix();
    Vec2 anchor{local.tx - node.position.x, local.ty - node.position.y};
    node.position = parent.Inverse().Apply(position) - anchor;
}

}  // namespace cv
