#pragma once
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class Image;
class Node;
class ParticleEmitter;

// One of the crowd on the islands: its avatar in its frame, which hops from island to island with a
// squash and a stretch, or misses and sinks into the sea with a splash.
//
// Layout (events/treasure_hunt/avatar): the root stands on its feet; "ava" is the picture that tilts and
// sinks (it carries "frame"), inside a mask whose bottom is the water line, and "particle" the splash.
// While it is in the air the avatar rides on `flyLayer`, over every island, as a canvas of its own would
// lift it.
class TreasurePlayerUI : public Component {
public:
    static constexpr std::string_view kLayout = "events/treasure_hunt/avatar";
    // How deep a fallen avatar goes under the water line.
    static constexpr float kSinkDepth = 170;

    Image* ava = nullptr;
    Image* frame = nullptr;
    ParticleEmitter* particle = nullptr;
    Node* flyLayer = nullptr;

    static TreasurePlayerUI& Make(Node& parent);

    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void Bind();

    void SetPlayerVisual();
    void SetRandomVisual();
    void Show();
    void Hide();
    // Stands on `parent` at `position`, first of its children, whatever it was doing.
    void SetPos(Node& parent, Vec2 position);
    void Jump(Node& parent, Vec2 offset);
    void DelayJump(Node& parent, Vec2 offset, float delay);
    // Falls into the sea at `parent`, after a short random wait; a hidden avatar does nothing.
    void Die(Node& parent);
    // Back at rest: no tween, upright, the picture out of the water.
    void Reset();

    bool InAir() const { return inAir_; }
    bool Sunk() const { return sunk_; }

private:
    void Lift(bool on);
    void TakeOff(std::function<void()> then);
    void Hop(Node& parent, Vec2 offset, std::function<void()> then);
    void Land(Node& parent, Vec2 offset);
    void Fall(Node& parent);
    void Sink();

    bool bound_ = false;
    bool inAir_ = false;
    bool sunk_ = false;
    // Where it stood in the crowd when it took off (its place on the fly layer says nothing of that).
    bool leftOfCrowd_ = false;
    Vec2 avaRest_{};
};

}  // namespace cv
