#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class Node;
class ParticleEmitter;

// One island of the hunt: where the crowd stands on it, the three spots of sea around it where the
// unlucky fall in, and its artwork, which sinks under the waves once the crowd has moved on.
//
// Layout ids inside the island: "main" (the part that sinks), "art" (inside it: the part that shakes;
// optional), "stand" (where avatars stand), "drown-0" to "drown-2" and "particle" (the foam of the
// sinking; optional).
class TreasureIslandUI : public Component {
public:
    // How far the artwork goes down when it has sunk: all of it, palm included, under the water line.
    static constexpr float kSunkDepth = 260;

    Node* standPos = nullptr;
    std::vector<Node*> drownPos;
    Node* main = nullptr;
    Node* art = nullptr;
    ParticleEmitter* particle = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;
    void Bind();

    Node& Pos() const { return *standPos; }
    void Show();
    void HideImmediately();
    // Sinks with a shake.
    void Hide();
    // The sea spot of that index, or the first for an index out of range.
    Node& Drown(int index) const;
    bool Sunk() const;

private:
    bool bound_ = false;
    Vec2 artRest_{};
};

}  // namespace cv
