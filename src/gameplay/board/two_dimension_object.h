#pragma once
#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "gameplay/board/board_sprite.h"

namespace cv {

// What every board piece shares: its node, its body and its sprite, each found on the piece's own node
// on first use and then kept.
class TwoDimensionObject : public Component {
public:
    Node& Transform() const { return GetNode(); }
    Body* PhysicsBody() const;
    BoardSprite* Renderer() const;

    const std::string& Sprite() const;
    void SetSprite(const std::string& name);
    Vec2 SpriteSize() const;
    // The sprite's size times the local scale. Setting it rescales the node to show that size; with a
    // sprite of zero width or height nothing changes.
    Vec2 Size() const;
    void SetSize(Vec2 wanted);
    float Alpha() const;
    void SetAlpha(float alpha);
    Vec2 LocalXYPosition() const { return GetNode().position; }
    void SetLocalXYPosition(Vec2 position) { GetNode().position = position; }
    // In board space: the space of the physics world, or of the root without one.
    Vec2 XYPosition() const;
    void SetXYPosition(Vec2 position);
    Vec2 LocalScale() const { return GetNode().scale; }
    void SetLocalScale(Vec2 scale) { GetNode().scale = scale; }
    float LocalRotation() const { return GetNode().rotation; }
    void SetLocalRotation(float degrees) { GetNode().rotation = degrees; }

protected:
    virtual void OnChangedSize() {}

private:
    mutable Ref<Body> body_;
    mutable Ref<BoardSprite> renderer_;
};

// Board space of a node: the space of the physics world above it (or the root's).
Affine BoardSpaceOf(const Node& node);
// From board space to canvas units, for the board that holds the node.
Affine BoardToCanvas(const Node& node);

}  // namespace cv
