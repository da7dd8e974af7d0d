#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/routine.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace cv {

class Node;

enum class LoopType { Restart, Yoyo, Incremental };

// One running tween: a value moved over time, or a sequence of them. Owned by the TweenManager (or by
// the sequence that holds it); everyone else holds a Tween handle.
class TweenCore : public Object {
public:
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 loops for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // The object the tween moves, or that asked for it: the tween dies with it.
    std::shared_ptr<const Life> owner;
    const void* target = nullptr;

    bool Completed() const { return completed_; }
    bool Killed() const { return killed_; }
    bool Finished() const { return completed_ || killed_; }
    float Elapsed() const { return elapsed_; }
    float TotalDuration() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
    }
    bool OwnerAlive() const { return !owner || owner->alive; }

    // Moves the tween on by dt; true once it has finished.
    bool Step(float dt);
    // Puts the tween at a time of its own timeline (delay excluded), forwards or back; sequences use it.
    void Goto(float time);
    // Ends it at its end values, calling its completion.
    void Complete();
    void Kill();

protected:
    // Reads the start values; called when the delay has passed.
    virtual void Begin() {}
    // progress is the eased position in the current loop; loop counts loops done, for Incremental.
    virtual void Apply(float progress, int loop) {}
    virtual void Rewound() {}

private:
    void Refresh();
    void Finish();
    void Call(std::function<void()>& callback);

    float elapsed_ = 0;
    float delayElapsed_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
};

// A handle to a tween, with the settings as a fluent interface:
//     DoScale(root, 1.f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Shown(); });
// Settings are read when the tween starts, so set them in the statement that makes it.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenCore* core) : core_(core) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Sequences (a handle from Sequence()).
    Tween& Append(const Tween& tween);
    Tween& Join(const Tween& tween);
    Tween& Insert(float at, const Tween& tween);
    Tween& AppendInterval(float seconds);
    Tween& PrependInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(float at, std::function<void()> callback);

    // Stopped where it stands, or sent to its end with its completion called.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    bool Active() const;
    TweenCore* Core() const { return core_.TryGet(); }

    WaitAwaiter operator co_await() const;

private:
    Ref<TweenCore> core_;
};

// Every tween of a world. Updated once a frame, after the routines, in the order the tweens were made,
// so tweens that end in the same frame complete in starting order.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();

    TweenCore& Add(std::unique_ptr<TweenCore> core);
    void Update(float dt, float unscaledDt);
    // Stops every tween where it stands (a scene change does this).
    void KillAll();
    // Stops the tweens of one target; complete sends them to their ends first.
    void Kill(const void* target, bool complete = false);
    size_t Count() const;
    // Takes a tween out of the list, for a sequence to hold.
    std::unique_ptr<TweenCore> Adopt(TweenCore* core);

private:
    std::vector<std::unique_ptr<TweenCore>> tweens_;
    int updating_ = 0;
};

// Tweens of any value through a getter and a setter.
Tween TweenTo(const Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
              float duration);
Tween TweenTo(const Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween TweenTo(const Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
              float duration);
// A number from one value to another, for counters and bars.
Tween TweenNumber(const Object* owner, double from, double to, float duration, std::function<void(double)> set);
Tween Sequence(const Object* owner);
Tween DelayedCall(const Object* owner, float seconds, std::function<void()> callback);

// Node tweens: the node is the target and the owner.
Tween DoMove(Node& node, Vec2 to, float duration);
Tween DoMoveX(Node& node, float to, float duration);
Tween DoMoveY(Node& node, float to, float duration);
Tween DoScale(Node& node, Vec2 to, float duration);
Tween DoScale(Node& node, float to, float duration);
Tween DoRotate(Node& node, float degrees, float duration);
// Hops to a place: `lift` is the top of each hop relative to the straight line.
Tween DoJump(Node& node, Vec2 to, Vec2 lift, int jumps, float duration);
// Shakes around where it stands, dying down; `vibrato` is direction changes per second.
Tween DoShakePosition(Node& node, float duration, Vec2 strength, int vibrato = 10);
Tween DoShakeRotation(Node& node, float duration, float degrees, int vibrato = 10);
// A springy push that returns to where it was.
Tween DoPunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10);
Tween DoPunchPosition(Node& node, Vec2 punch, float duration, int vibrato = 10);
void KillTweens(const Object& target, bool complete = false);

}  // namespace cv
