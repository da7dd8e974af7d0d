#pragma once
#include <optional>

#include "engine/anim/routine.h"
#include "engine/physics/circle_collider.h"
#include "gameplay/board/level_data.h"
#include "gameplay/board/two_dimension_object.h"

namespace cv {

class Screw;

// The key of a locked screw: a child of the screw lying somewhere on the board. The first plate that
// touches it frees the screw at once; the key then jumps, flies into the lock and the lock lets go.
class KeyBrennic : public TwoDimensionObject {
public:
    static constexpr float kRadius = 0.3f;

    // Builds a key under its screw.
    static KeyBrennic& Create(Node& screw);

    std::optional<KeyBrennicData> keyBrennicdata;
    CircleCollider* collider = nullptr;
    Vec2 keyPos;
    float keyRot = 0;
    Vec2 keyScale{1, 1};
    bool isTrigger = false;  // set off already
    bool isInit = false;

    // The key's colour: red for RedLock, blue for BlueLock; other kinds change nothing.
    void Setup(ScrewType lock);
    const KeyBrennicData& GetKeyBrennicData();
    void SetKeyBrennicData(const KeyBrennicData& data);
    // Where the key is now (in the authoring tool) or where it lay when the stage started.
    KeyBrennicData GetLatestData(bool inTool);
    // Waiting again, as at the start: not set off, no animation, its own size.
    void InitKeyState();

    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnOverlap(const Contact& contact);
    Routine AnimMoveToLock(Ref<Screw> screw);
    RoutineHandle flight_;
};

}  // namespace cv
