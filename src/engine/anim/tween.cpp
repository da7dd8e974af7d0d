/*
 * Moves values over time and plays tweens together on a shared timeline. TweenManager steps the
 * tweens it owns: Step counts off the delay, then Refresh turns elapsed time into a loop and an
 * eased progress for the virtual Apply, which writes the value. A sequence takes its children out
 * of the manager and drives them with Goto from its own time. A tween ends completed or killed and
 * is freed by Update, while handles look their core up through a Ref on each use.
 */
#include "engine/anim/tween.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {

// ---- the core ---------------------------------------------------------------------------------------

void TweenCore::Call(std::function<void()>& callback) {
    // An exception from a callback is reported here and goes no further, so the tween's own state
    // change and the tweens after it carry on.
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        ReportUncaught(std::current_exception(), "tween callback");
    }
}

bool TweenCore::Step(float dt) {
    if (Finished()) return true;
    if (!OwnerAlive()) {
        Kill();
        return true;
    }
    if (!started_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) return false;
        // The part of the frame beyond the delay is spent on the tween: with a delay of 0.5 and
        // 0.6 counted, it starts 0.1 in, so no time is lost to frame boundaries.
        dt = delayElapsed_ - delay;
        started_ = true;
        Begin();
        Call(onStart);
    }
    elapsed_ += dt;
    Refresh();
    return Finished();
}

// Ignores the delay, and can revive a completed tween by going back, but never a killed one. The
// first call with a time of 0 or more starts the tween.
void TweenCore::Goto(float time) {
    if (killed_ || !OwnerAlive()) return;
    if (!started_) {
        if (time < 0) return;
        started_ = true;
        Begin();
        Call(onStart);
    }
    if (time < elapsed_ && completed_) completed_ = false;  // a sequence running back through it
    elapsed_ = std::max(time, 0.f);
    if (time <= 0) {
        Rewound();
        Apply(0, 0);
        return;
    }
    // Later times leave a completed tween alone, so its completion is not called again and it does
    // not overwrite a value that another tween has since taken over.
    if (!completed_) Refresh();
}

void TweenCore::Refresh() {
    if (duration <= 0 || (loops >= 0 && elapsed_ >= duration * static_cast<float>(loops))) {
        Finish();
        return;
    }
    // With duration 0.5 and 0.7 elapsed, loop is 1 and local is 0.4; Yoyo then evaluates the ease
    // at 0.6, so the way back retraces the way out.
    int loop = static_cast<int>(std::floor(elapsed_ / duration));
    float local = (elapsed_ - static_cast<float>(loop) * duration) / duration;
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(Evaluate(ease, backwards ? 1 - local : local), loopType == LoopType::Incremental ? loop : 0);
    Call(onUpdate);
}

void TweenCore::Finish() {
    // The end value depends on the last loop: two Yoyo loops finish back at progress 0, and three
    // Incremental ones at progress 1 of loop 2, three full steps from the start.
    int last = std::max(loops, 1) - 1;
    bool backwards = loopType == LoopType::Yoyo && last % 2 == 1;
    Apply(backwards ? 0.f : 1.f, loopType == LoopType::Incremental ? last : 0);
    // Set before the callbacks, so a Kill or Complete made from onComplete finds the tween
    // finished and does nothing.
    completed_ = true;
    Call(onUpdate);
    Call(onComplete);
}

void TweenCore::Complete() {
    if (Finished()) return;
    if (!OwnerAlive()) {
        Kill();
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
        Call(onStart);
    }
    if (loops < 0) loops = 1;
    // JumpTween reads Elapsed() in its Apply, so the time must be at the end before Finish;
    // otherwise the node would stop in mid-hop.
    elapsed_ = duration * static_cast<float>(loops);
    Finish();
}

void TweenCore::Kill() {
    if (Finished()) return;
    killed_ = true;
    Call(onKill);
}

// ---- value tweens -----------------------------------------------------------------------------------

namespace {

float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 LerpValue(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
Color LerpValue(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

// The start is read in Begin, not when the tween is made, so a delayed tween sets off from
// wherever the value is by then. From 0 to 10, progress 0.5 in Incremental loop 2 gives 25.
template <class T>
class ValueTween : public TweenCore {
public:
    std::function<T()> get;
    std::function<void(T)> set;
    T start{}, end{};

protected:
    void Begin() override { start = get(); }
    void Apply(float progress, int loop) override {
        // Incremental loops carry on from where the last one ended.
        set(LerpValue(start, end, progress + static_cast<float>(loop)));
    }
};

class NumberTween : public TweenCore {
public:
    double from = 0, to = 0;
    std::function<void(double)> set;

protected:
    void Apply(float progress, int loop) override { set(from + (to - from) * (progress + loop)); }
};

// A deterministic direction for shake step k: the same run shakes the same way.
Vec2 ShakeDirection(uint32_t seed, int k) {
    uint32_t h = seed * 2654435761u ^ static_cast<uint32_t>(k) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    float angle = static_cast<float>(h % 3600) / 3600.f * 2 * kPi;
    return {std::cos(angle), std::sin(angle)};
}

// Swings between the hashed directions of neighbouring steps while the offset fades. Vibrato 10
// over 0.5 s gives 5 steps; halfway, the offset lies midway between directions 2 and 3 at half
// strength. Other changes to the same value during the shake are overwritten.
class ShakeTween : public TweenCore {
public:
    Node* node = nullptr;
    Vec2 strength;
    int vibrato = 10;
    bool rotation = false;
    uint32_t seed = 1;

protected:
    void Begin() override {
        origin = node->position;
        originRotation = node->rotation;
    }
    void Apply(float progress, int) override {
        float linear = duration > 0 ? std::fmod(Elapsed(), duration) / duration : 1;
        // At exactly one duration fmod gives 0, which would mean full strength; progress 1 turns
        // that into the faded end, so the node rests at its origin.
        if (progress >= 1 || Completed()) linear = 1;
        float fade = 1 - linear;
        int steps = std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration));
        float at = linear * static_cast<float>(steps);
        int k = static_cast<int>(at);
        Vec2 a = ShakeDirection(seed, k), b = ShakeDirection(seed, k + 1);
        Vec2 offset = Vec2::Lerp(a, b, at - static_cast<float>(k)) * strength * fade;
        if (rotation) {
            node->rotation = originRotation + offset.x;
        } else {
            node->position = origin + offset;
        }
    }
    Vec2 origin;
    float originRotation = 0;
};

// The sine makes vibrato / 4 full swings under a falling 1 - t. With vibrato 10 the first peak
// comes at t = 0.1, where the push is 0.9 of punch.
class PunchTween : public TweenCore {
public:
    Node* node = nullptr;
    Vec2 punch;
    int vibrato = 10;
    bool scaleTarget = true;

protected:
    void Begin() override { origin = scaleTarget ? node->scale : node->position; }
    void Apply(float progress, int) override {
        float t = progress;
        float wave = std::sin(t * kPi * static_cast<float>(vibrato) * 0.5f) * (1 - t);
        Vec2 value = origin + punch * wave;
        if (t >= 1) value = origin;
        (scaleTarget ? node->scale : node->position) = value;
    }
    Vec2 origin;
};

// Progress carries the node along the line while plain time drives the hops, so an ease leaves
// their rhythm alone. With 2 jumps the tops fall at 0.25 and 0.75, with a landing at 0.5.
class JumpTween : public TweenCore {
public:
    Node* node = nullptr;
    Vec2 end, lift;
    int jumps = 1;

protected:
    void Begin() override { start = node->position; }
    void Apply(float progress, int) override {
        float linear = duration > 0 ? std::min(Elapsed() / duration, 1.f) : 1;
        float hop = std::abs(std::sin(linear * kPi * static_cast<float>(jumps)));
        node->position = Vec2::Lerp(start, end, progress) + lift * hop;
    }
    Vec2 start;
};

class SequenceTween : public TweenCore {
public:
    // The inherited OutQuad would bend the whole timeline; linear progress times duration is the
    // sequence's own clock.
    SequenceTween() { ease = Ease::Linear; }

    struct Item {
        float at = 0;
        std::unique_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> items;
    float lastStart = 0;

    void Grow(float end) { duration = std::max(duration, end); }

protected:
    void Apply(float progress, int loop) override {
        float time = progress * duration;
        // Rewound sets lastLoop to -1, so going back to 0 comes through here too. The reverse
        // order matters when items share a value: for moves from 0 to 10 and then to 20, the
        // second resets it to 10, then the first to 0.
        if (loop != lastLoop) {
            // A new loop starts from the start values of everything in it.
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                it->fired = false;
                if (it->tween) it->tween->Goto(0);
            }
            lastLoop = loop;
        }
        for (size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            if (item.callback) {
                if (!item.fired && time >= item.at) {
                    item.fired = true;
                    // A callback may add items to this sequence and move their storage, so a copy
                    // is run, and the loop goes by index rather than iterator.
                    auto callback = item.callback;
                    callback();
                }
            } else if (item.tween && time >= item.at) {
                // Children past their end are still sent a time, so one skipped whole by a long
                // frame gets finished: a 0.2 s child at 1.0 receives Goto(0.5) when time jumps
                // from 0.9 to 1.5.
                item.tween->Goto(time - item.at);
            }
            if (Killed()) return;
        }
    }
    void Rewound() override { lastLoop = -1; }

private:
    int lastLoop = 0;
};

template <class T>
Tween MakeValueTween(const Object* owner, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    auto core = std::make_unique<ValueTween<T>>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->end = end;
    core->duration = duration;
    // The tween shares the owner's life token, so it can still ask after the owner is gone.
    // Without an owner, nothing but its own end or a kill stops it.
    if (owner) {
        core->owner = owner->LifeToken();
        core->target = owner;
    }
    return Tween(&World::Current().Tweens().Add(std::move(core)));
}

template <class T>
T& Own(std::unique_ptr<T>& core, const Object* owner) {
    if (owner) {
        core->owner = owner->LifeToken();
        core->target = owner;
    }
    return *core;
}

}  // namespace

// ---- the handle -------------------------------------------------------------------------------------

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a whole statement.
#define CV_TWEEN_SET(expr)                      \
    if (TweenCore* core = core_.TryGet()) expr; \
    return *this
// NOLINTEND(bugprone-macro-parentheses)

Tween& Tween::SetEase(Ease e) {
    CV_TWEEN_SET(core->ease = e);
}
Tween& Tween::SetDelay(float seconds) {
    CV_TWEEN_SET(core->delay = seconds);
}
Tween& Tween::SetLoops(int count, LoopType type) {
    CV_TWEEN_SET((core->loops = count, core->loopType = type));
}
Tween& Tween::SetUnscaled(bool value) {
    CV_TWEEN_SET(core->unscaled = value);
}
Tween& Tween::OnStart(std::function<void()> callback) {
    CV_TWEEN_SET(core->onStart = std::move(callback));
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    CV_TWEEN_SET(core->onUpdate = std::move(callback));
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    CV_TWEEN_SET(core->onComplete = std::move(callback));
}
Tween& Tween::OnKill(std::function<void()> callback) {
    CV_TWEEN_SET(core->onKill = std::move(callback));
}
#undef CV_TWEEN_SET

namespace {
// A tween that is gone gives null, and the sequence calls then do nothing; a live one of another
// kind throws.
SequenceTween* AsSequence(const Ref<TweenCore>& core) {
    auto* sequence = dynamic_cast<SequenceTween*>(core.TryGet());
    if (!sequence && core.TryGet()) throw std::logic_error("Append, Join and Insert are for sequences");
    return sequence;
}
}  // namespace

// Passes ownership of the child from the manager to the sequence, whose clock it follows from then
// on, whatever its unscaled flag. At 1 with delay 0.2, duration 0.5 and 2 loops, the item starts
// at 1.2 and the sequence lasts at least 2.2.
Tween& Tween::Insert(float at, const Tween& tween) {
    SequenceTween* sequence = AsSequence(core_);
    TweenCore* child = tween.Core();
    if (!sequence || !child) return *this;
    auto owned = World::Current().Tweens().Adopt(child);
    // Adopt finds tweens that the manager still lists, so one already held by a sequence is left
    // there.
    if (!owned) return *this;
    // A child's loops are part of its length; an endless child would hold the sequence for ever.
    if (owned->loops < 0) owned->loops = 1;
    sequence->Grow(at + owned->TotalDuration());
    sequence->lastStart = at;
    // The child's delay belongs to its own timeline: Goto counts time after it.
    float delay = owned->delay;
    owned->delay = 0;
    sequence->items.push_back({at + delay, std::move(owned), nullptr, false});
    return *this;
}

Tween& Tween::Append(const Tween& tween) {
    SequenceTween* sequence = AsSequence(core_);
    return sequence ? Insert(sequence->duration, tween) : *this;
}

// Starts with the tween added last, not counting its delay; intervals and callbacks appended since
// do not move lastStart.
Tween& Tween::Join(const Tween& tween) {
    SequenceTween* sequence = AsSequence(core_);
    return sequence ? Insert(sequence->lastStart, tween) : *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (SequenceTween* sequence = AsSequence(core_)) sequence->Grow(sequence->duration + seconds);
    return *this;
}

Tween& Tween::PrependInterval(float seconds) {
    if (SequenceTween* sequence = AsSequence(core_)) {
        for (auto& item : sequence->items) item.at += seconds;
        sequence->duration += seconds;
        sequence->lastStart += seconds;
    }
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    SequenceTween* sequence = AsSequence(core_);
    return sequence ? InsertCallback(sequence->duration, std::move(callback)) : *this;
}

Tween& Tween::InsertCallback(float at, std::function<void()> callback) {
    if (SequenceTween* sequence = AsSequence(core_)) {
        sequence->Grow(at);
        sequence->items.push_back({at, nullptr, std::move(callback), false});
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenCore* core = core_.TryGet()) {
        if (complete) {
            core->Complete();
        } else {
            core->Kill();
        }
    }
}

bool Tween::Active() const {
    TweenCore* core = core_.TryGet();
    return core && !core->Finished() && core->OwnerAlive();
}

// A kill or the owner's death resumes the routine too, so resuming does not prove completion. The
// condition copies the Ref, so a temporary handle may go away during the wait.
WaitAwaiter Tween::operator co_await() const {
    return Until([core = core_] {
        TweenCore* c = core.TryGet();
        return !c || c->Finished() || !c->OwnerAlive();
    });
}

// ---- the manager ------------------------------------------------------------------------------------

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenCore& TweenManager::Add(std::unique_ptr<TweenCore> core) {
    tweens_.push_back(std::move(core));
    return *tweens_.back();
}

void TweenManager::Update(float dt, float unscaledDt) {
    ++updating_;
    // Tweens made during this update wait for the next one, so a zero-length tween made in a
    // completion callback completes a frame later, as one made anywhere else does.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = tweens_[i].get();
        if (core && !core->Finished()) core->Step(core->unscaled ? unscaledDt : dt);
    }
    --updating_;
    // Slots are erased by the outermost update alone; an erase in a nested one would shift the
    // indices that the outer loop is walking.
    if (updating_ == 0)
        std::erase_if(tweens_, [](const std::unique_ptr<TweenCore>& core) { return !core || core->Finished(); });
}

void TweenManager::KillAll() {
    for (auto& core : tweens_)
        if (core) core->Kill();
}

// Reaches the tweens in the list, not children held by a sequence. The size is read afresh each
// turn, as callbacks may add tweens; new ones for the same target are ended too.
void TweenManager::Kill(const void* target, bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore* core = tweens_[i].get();
        if (!core || core->target != target || core->Finished()) continue;
        if (complete) {
            core->Complete();
        } else {
            core->Kill();
        }
    }
}

size_t TweenManager::Count() const {
    size_t n = 0;
    for (const auto& core : tweens_)
        if (core && !core->Finished()) ++n;
    return n;
}

std::unique_ptr<TweenCore> TweenManager::Adopt(TweenCore* core) {
    for (auto& slot : tweens_) {
        if (slot.get() == core) {
            auto owned = std::move(slot);
            // Left empty, not erased: an update may be walking the list.
            return owned;
        }
    }
    return nullptr;
}

// ---- builders ---------------------------------------------------------------------------------------

Tween TweenTo(const Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
              float duration) {
    return MakeValueTween<float>(owner, std::move(get), std::move(set), end, duration);
}

Tween TweenTo(const Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return MakeValueTween<Vec2>(owner, std::move(get), std::move(set), end, duration);
}

Tween TweenTo(const Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
              float duration) {
    return MakeValueTween<Color>(owner, std::move(get), std::move(set), end, duration);
}

Tween TweenNumber(const Object* owner, double from, double to, float duration, std::function<void(double)> set) {
    auto core = std::make_unique<NumberTween>();
    core->from = from;
    core->to = to;
    core->set = std::move(set);
    core->duration = duration;
    core->ease = Ease::Linear;
    Own(core, owner);
    return Tween(&World::Current().Tweens().Add(std::move(core)));
}

// An empty sequence has duration 0 and would complete at its first update, so fill it before then.
Tween Sequence(const Object* owner) {
    auto core = std::make_unique<SequenceTween>();
    Own(core, owner);
    return Tween(&World::Current().Tweens().Add(std::move(core)));
}

// With duration 0 the empty sequence finishes in the step that uses up the delay, and onComplete
// makes the call. A plain kill or the owner's death drops it; a completing kill makes it at once.
Tween DelayedCall(const Object* owner, float seconds, std::function<void()> callback) {
    auto core = std::make_unique<SequenceTween>();
    core->duration = 0;
    core->delay = seconds;
    core->onComplete = std::move(callback);
    Own(core, owner);
    return Tween(&World::Current().Tweens().Add(std::move(core)));
}

// The lambdas keep a bare pointer to the node. Step, Goto and Complete check the owner, which is
// this node, before they use it.
Tween DoMove(Node& node, Vec2 to, float duration) {
    Node* n = &node;
    return TweenTo(
        n, std::function<Vec2()>([n] { return n->position; }), [n](Vec2 v) { n->position = v; }, to, duration);
}

Tween DoMoveX(Node& node, float to, float duration) {
    Node* n = &node;
    return TweenTo(
        n, std::function<float()>([n] { return n->position.x; }), [n](float v) { n->position.x = v; }, to, duration);
}

Tween DoMoveY(Node& node, float to, float duration) {
    Node* n = &node;
    return TweenTo(
        n, std::function<float()>([n] { return n->position.y; }), [n](float v) { n->position.y = v; }, to, duration);
}

Tween DoScale(Node& node, Vec2 to, float duration) {
    Node* n = &node;
    return TweenTo(n, std::function<Vec2()>([n] { return n->scale; }), [n](Vec2 v) { n->scale = v; }, to, duration);
}

Tween DoScale(Node& node, float to, float duration) {
    return DoScale(node, Vec2{to, to}, duration);
}

// Goes straight through the numbers, not the shorter way round: 350 to 10 turns back through 180.
Tween DoRotate(Node& node, float degrees, float duration) {
    Node* n = &node;
    return TweenTo(
        n, std::function<float()>([n] { return n->rotation; }), [n](float v) { n->rotation = v; }, degrees, duration);
}

Tween DoJump(Node& node, Vec2 to, Vec2 lift, int jumps, float duration) {
    auto core = std::make_unique<JumpTween>();
    core->node = &node;
    core->end = to;
    core->lift = lift;
    core->jumps = std::max(jumps, 1);
    core->duration = duration;
    core->ease = Ease::Linear;
    Own(core, &node);
    return Tween(&World::Current().Tweens().Add(std::move(core)));
}

Tween DoShakePosition(Node& node, float duration, Vec2 strength, int vibrato) {
    auto core = std::make_unique<ShakeTween>();
    core->node = &node;
    core->strength = strength;
    core->vibrato = vibrato;
    core->duration = duration;
    core->ease = Ease::Linear;
    // Position shakes started in the same frame share this seed and so follow the same directions;
    // DoShakeRotation adds a different number.
    core->seed = static_cast<uint32_t>(World::Current().time.frame) + 1;
    Own(core, &node);
    return Tween(&World::Current().Tweens().Add(std::move(core)));
}

Tween DoShakeRotation(Node& node, float duration, float degrees, int vibrato) {
    auto core = std::make_unique<ShakeTween>();
    core->node = &node;
    core->strength = {degrees, degrees};
    core->vibrato = vibrato;
    core->rotation = true;
    core->duration = duration;
    core->ease = Ease::Linear;
    core->seed = static_cast<uint32_t>(World::Current().time.frame) + 7;
    Own(core, &node);
    return Tween(&World::Current().Tweens().Add(std::move(core)));
}

Tween DoPunchScale(Node& node, Vec2 punch, float duration, int vibrato) {
    auto core = std::make_unique<PunchTween>();
    core->node = &node;
    core->punch = punch;
    core->vibrato = vibrato;
    core->duration = duration;
    core->ease = Ease::Linear;
    Own(core, &node);
    return Tween(&World::Current().Tweens().Add(std::move(core)));
}

Tween DoPunchPosition(Node& node, Vec2 punch, float duration, int vibrato) {
    auto core = std::make_unique<PunchTween>();
    core->node = &node;
    core->punch = punch;
    core->vibrato = vibrato;
    core->scaleTarget = false;
    core->duration = duration;
    core->ease = Ease::Linear;
    Own(core, &node);
    return Tween(&World::Current().Tweens().Add(std::move(core)));
}

void KillTweens(const Object& target, bool complete) {
    World::Current().Tweens().Kill(&target, complete);
}

}  // namespace cv
