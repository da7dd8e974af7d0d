/*
 * Moves clips along layered tracks and turns them into bone matrices and the attachments to draw.
 * Advance moves the track clocks first, gathering starts, completions and events as notices, then
 * sends those to listeners, and last calls Apply. Apply begins again from the rest pose, lays the
 * tracks over it in index order and ends in Resolve. Tracks, skin and notices hold plain pointers
 * into the shared rig data, so they are good only while that data is kept. The waits at the end
 * turn a signal into a condition for a routine.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace cv {
namespace {

// Clocks beyond this many passes in one step are a stall, not play; events of skipped passes are dropped.
constexpr int kMaxPassesPerStep = 64;

// The value of a timeline at a time: the first key before it starts, the last after it ends.
void Sample(const std::vector<RigKey>& keys, float time, int count, float* out) {
    // With no keys `out` stays as it was, so the caller must have filled it or checked for keys
    // first.
    if (keys.empty()) return;
    // Keys must be sorted by time. A key exactly at `time` counts as reached, and of several at
    // the same time the last one wins.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const RigKey& key) { return t < key.time; });
    if (next == keys.begin() || next == keys.end()) {
        const RigKey& key = next == keys.begin() ? keys.front() : keys.back();
        std::copy_n(key.value, count, out);
        return;
    }
    const RigKey& a = *(next - 1);
    const RigKey& b = *next;
    float span = b.time - a.time;
    // The curve belongs to the key being left. With a linear one, keys of 10 at 1 s and 20 at 3 s
    // give t = 0.25 at 1.5 s, so 12.5.
    float t = span > 0 ? a.curve.Apply((time - a.time) / span) : 1;
    for (int i = 0; i < count; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
}

// Attachments are indices and cannot be blended, so the last key reached holds until the next.
// Before the first key the slot keeps `fallback`.
int SampleAttachment(const std::vector<RigAttachmentKey>& keys, float time, int fallback) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const RigAttachmentKey& key) { return t < key.time; });
    if (next == keys.begin()) return fallback;
    return (next - 1)->attachment;
}

// Entry clocks run on past the end of a clip; this brings them back into it. For a clip of 2 s, a
// clock of 5 gives 1 when looping and 2, the last frame, when not.
float ClipTime(const RigClip& clip, bool loop, float time) {
    if (clip.duration <= 0) return 0;
    if (loop) return std::fmod(time, clip.duration);
    return std::min(time, clip.duration);
}

}  // namespace

// Track 0 is made here and is not removed later. The reserves keep ordinary play from allocating.
Rig::Rig(std::shared_ptr<const RigData> data) {
    notices_.reserve(16);
    tracks_.resize(1);
    tracks_[0].queue.reserve(4);
    SetData(std::move(data));
}

// Tracks and skin point into the old data, so both are reset here. The pose arrays must be sized
// before the setup pose is written into them. Data that is not null must have at least one skin,
// as the first is taken as the base.
void Rig::SetData(std::shared_ptr<const RigData> data) {
    data_ = std::move(data);
    ++dataVersion_;
    ClearTracks();
    skin_ = data_ ? &data_->skins.front() : nullptr;
    bones_.assign(data_ ? data_->bones.size() : 0, {});
    slots_.assign(data_ ? data_->slots.size() : 0, {});
    matrices_.assign(bones_.size(), Affine{});
    SetToSetupPose();
}

const RigData& Rig::Data() const {
    if (!data_) throw RigError("this rig has no data");
    return *data_;
}

// The reference points into data_, so it must not outlive a change of data.
const RigClip& Rig::RequireClip(std::string_view clip) const {
    const RigData& data = Data();
    if (const RigClip* found = data.FindClip(clip)) return *found;
    std::string known;
    for (const RigClip& c : data.clips) known += (known.empty() ? "" : ", ") + c.name;
    throw RigError(fmt::format("rig '{}' has no clip '{}' (it has: {})", data.name, clip, known));
}

bool Rig::HasClip(std::string_view clip) const {
    return data_ && data_->FindClip(clip);
}

float Rig::Duration(std::string_view clip) const {
    return RequireClip(clip).duration;
}

// Makes the missing tracks up to this index: asking for 3 when only 0 exists adds 1, 2 and 3.
// Growing moves the tracks, so a Track reference from before such a call must not be used after
// it.
Rig::Track& Rig::TrackAt(int track) {
    if (track < 0) throw RigError(fmt::format("rig '{}': track {} does not exist", Data().name, track));
    if (static_cast<size_t>(track) >= tracks_.size()) {
        tracks_.resize(static_cast<size_t>(track) + 1);
        for (Track& t : tracks_) t.queue.reserve(4);
    }
    return tracks_[static_cast<size_t>(track)];
}

void Rig::SetAnimation(int track, std::string_view clip, bool loop, float mix) {
    // Looked up before the track is touched, so an unknown clip throws with the track still as it
    // was.
    const RigClip& found = RequireClip(clip);
    Track& t = TrackAt(track);
    Entry next;
    next.clip = &found;
    next.loop = loop;
    // Only a negative mix means the default; 0 is a real value and cuts straight to the clip.
    next.mix = mix < 0 ? data_->defaultMix : mix;
    t.queue.clear();
    Begin(track, t, next);
    // Seen at once, before the next update: a clip set without a mix starts on its first frame.
    Apply();
}

void Rig::AddAnimation(int track, std::string_view clip, bool loop, float delay, float mix) {
    const RigClip& found = RequireClip(clip);
    Track& t = TrackAt(track);
    Entry next;
    next.clip = &found;
    next.loop = loop;
    next.mix = mix < 0 ? data_->defaultMix : mix;
    next.delay = delay;
    // An idle track has no earlier clip for the delay to count from, so this one starts at once.
    if (!t.hasCurrent) {
        Begin(track, t, next);
        Apply();
        return;
    }
    t.queue.push_back(next);
}

void Rig::SetEmpty(int track, float mix) {
    Track& t = TrackAt(track);
    t.queue.clear();
    if (!t.hasCurrent) return;
    // Without a mix there is nothing to fade, so the track is dropped now; the pose follows at the
    // next Apply.
    if (mix <= 0) {
        ClearTrack(track);
        return;
    }
    Entry empty;
    empty.mix = mix;
    empty.started = true;
    Begin(track, t, empty);
}

// Makes `next` the current entry with its clocks at zero. It sends no notice: AdvanceTrack reports
// the start, which is why `started` stays false for a clip set by a caller.
void Rig::Begin(int index, Track& track, const Entry& next) {
    // Mixing needs something to mix from: the clip playing now, unless it is itself the empty one.
    track.hasFrom = track.hasCurrent && track.current.clip && next.mix > 0;
    // Must come before `current` is overwritten. Only one older clip is kept, so starting a third
    // during a mix drops the first.
    if (track.hasFrom) track.from = track.current;
    track.current = next;
    track.current.time = 0;
    track.current.mixTime = 0;
    track.hasCurrent = true;
}

// An index that does not exist is ignored here, where TrackAt would make the track or throw.
void Rig::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    t.hasCurrent = t.hasFrom = false;
    t.queue.clear();
}

void Rig::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void Rig::SetSkin(std::string_view skin) {
    const RigSkin* found = Data().FindSkin(skin);
    if (!found) throw RigError(fmt::format("rig '{}' has no skin '{}'", data_->name, skin));
    skin_ = found;
    // Bones and colours do not depend on the skin, so only what the slots show has to be looked up
    // again.
    Resolve();
}

const std::string& Rig::Skin() const {
    // Gives the returned reference something lasting to point to when there is no skin.
    static const std::string kNone;
    return skin_ ? skin_->name : kNone;
}

std::string_view Rig::Current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return {};
    const Track& t = tracks_[static_cast<size_t>(track)];
    return t.hasCurrent && t.current.clip ? std::string_view(t.current.clip->name) : std::string_view();
}

// The running clock, not wrapped: a looping clip of 1.5 s reads 3.2 during its third pass.
float Rig::TrackTime(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return 0;
    const Track& t = tracks_[static_cast<size_t>(track)];
    return t.hasCurrent ? t.current.time : 0;
}

// Stays true after a clip played once has ended, since it remains current and holds its last frame
// until replaced or cleared.
bool Rig::Playing(int track) const {
    return !Current(track).empty();
}

// Records what the entry passes as its clock goes from `from` to `to`. Both are running times, so
// one step may cover several passes of a loop.
void Rig::PassEvents(int index, Entry& entry, float from, float to) {
    const RigClip& clip = *entry.clip;
    float d = clip.duration;
    // An event fires in the step whose window (a, b] holds its time; a window that begins a pass holds
    // its start as well, so an event at 0 fires as the pass starts and only then.
    auto fire = [&](float a, float b, bool withStart) {
        for (const RigEventKey& event : clip.events)
            if ((event.time > a || (withStart && event.time == a)) && event.time <= b)
                notices_.push_back({NoticeKind::Event, index, &event.name});
    };
    if (d <= 0) {
        // A clip of no length completes at its first update, every update when it loops.
        if (!entry.completed) fire(0, 0, true);
        if (!entry.completed || entry.loop) notices_.push_back({NoticeKind::Complete, index, &clip.name});
        entry.completed = true;
        return;
    }
    if (!entry.loop) {
        if (entry.completed) return;
        // The window stops at the clip's end, and later steps return above, so events and the
        // completion are not repeated while the last frame is held.
        fire(from, std::min(to, d), from == 0);
        if (to >= d) {
            notices_.push_back({NoticeKind::Complete, index, &clip.name});
            entry.completed = true;
        }
        return;
    }
    // With d = 1, a step from 0.8 to 2.3 covers passes 0 to 2: (0.8, 1] and a completion, [0, 1]
    // and a completion, then [0, 0.3].
    auto firstPass = static_cast<int64_t>(std::floor(from / d));
    auto lastPass = static_cast<int64_t>(std::floor(to / d));
    if (lastPass - firstPass > kMaxPassesPerStep) firstPass = lastPass - kMaxPassesPerStep;
    for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
        float base = static_cast<float>(pass) * d;
        float a = pass == firstPass ? std::max(from - base, 0.f) : 0;
        if (pass < lastPass) {
            fire(a, d, a == 0);
            notices_.push_back({NoticeKind::Complete, index, &clip.name});
        } else if (to > base) {
            fire(a, to - base, a == 0);
        }
    }
}

// Moves one track by dt and hands over to queued clips that fall due. The loop bound limits how
// many hand-overs one step can make.
void Rig::AdvanceTrack(int index, Track& track, float dt) {
    // A queued clip may start part-way through this step; the rest of the step is its own.
    for (int guard = 0; guard < 8 && track.hasCurrent; ++guard) {
        Entry& current = track.current;
        if (track.hasFrom) {
            // The outgoing clip keeps moving while it fades, but PassEvents is not called for it,
            // so it fires nothing more.
            track.from.time += dt;
            current.mixTime += dt;
            if (current.mixTime >= current.mix) track.hasFrom = false;
        }
        if (!current.clip) {
            // The empty clip: once it has mixed out, the track is done, or goes on with what was queued.
            if (track.hasFrom) return;
            if (track.queue.empty()) {
                track.hasCurrent = false;
                return;
            }
            // Copied out before the erase, which would leave a reference into the queue dangling.
            // As the empty clip gives nothing to mix from, this one begins at full weight.
            Entry starting = track.queue.front();
            track.queue.erase(track.queue.begin());
            Begin(index, track, starting);
            track.current.started = true;
            notices_.push_back({NoticeKind::Start, index, &track.current.clip->name});
            return;
        }
        if (!current.started) {
            current.started = true;
            notices_.push_back({NoticeKind::Start, index, &current.clip->name});
        }
        float before = current.time;
        current.time += dt;
        PassEvents(index, current, before, current.time);
        if (track.queue.empty()) return;
        Entry& next = track.queue.front();
        // Worked out once, when the entry reaches the front, and then kept; otherwise a looping
        // clip would push the start back at each pass.
        if (next.startAt < 0) {
            float d = current.clip->duration;
            if (next.delay > 0)
                next.startAt = next.delay;
            else if (current.loop && d > 0)
                next.startAt = std::max((std::floor(before / d) + 1) * d + next.delay, 0.f);
            else
                next.startAt = std::max(d + next.delay, 0.f);
        }
        if (current.time < next.startAt) return;
        float rest = current.time - next.startAt;
        Entry starting = next;
        track.queue.erase(track.queue.begin());
        Begin(index, track, starting);
        // The part of the step after the switch moves the new clip (and the mix) on.
        dt = rest;
        // Nothing left to move the new clip with, so its start is reported here and marked, or the
        // next step would report it again.
        if (dt <= 0) {
            track.current.started = true;
            notices_.push_back({NoticeKind::Start, index, &track.current.clip->name});
            return;
        }
    }
}

// With a scaled step of zero or less the clocks hold and no notice is made, but the pose is still
// rebuilt.
void Rig::Advance(float dt) {
    if (!data_) return;
    dt *= timeScale;
    notices_.clear();
    if (dt > 0)
        for (size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(static_cast<int>(i), tracks_[i], dt);
    if (!notices_.empty()) {
        // Listeners may set clips or even swap the data; keep what the notices point into alive.
        std::shared_ptr<const RigData> keep = data_;
        for (size_t i = 0; i < notices_.size(); ++i) {
            // A copy, reached by index, because a listener that calls Advance clears and refills
            // this list during the loop.
            Notice notice = notices_[i];
            if (notice.kind == NoticeKind::Start) onStart.Emit(notice.track, *notice.name);
            if (notice.kind == NoticeKind::Complete) onComplete.Emit(notice.track, *notice.name);
            if (notice.kind == NoticeKind::Event) onEvent.Emit(notice.track, *notice.name);
            // A listener may have destroyed the rig, in which case the rest of the notices and the
            // pose are dropped.
            if (!Alive()) return;
        }
        notices_.clear();
    }
    Apply();
}

void Rig::OnUpdate(float dt) {
    Advance(unscaled ? GetWorld().time.unscaledDeltaTime : dt);
}

// Needs data_, with pose arrays of matching size. It leaves matrices and shown attachments alone,
// so Resolve has to follow.
void Rig::ResetPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const RigBone& bone = data_->bones[i];
        bones_[i] = {bone.position, bone.rotation, bone.scale};
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = data_->slots[i].color;
        slots_[i].attachment = data_->slots[i].attachment;
    }
}

void Rig::SetToSetupPose() {
    if (!data_) return;
    ResetPose();
    Resolve();
}

// Blends one clip over the pose so far by `alpha`. Bone keys are relative to the rest pose:
// offsets for position and rotation, factors for scale. With rest and pose both at x = 10, a key
// of 4 at alpha 0.5 gives 12.
void Rig::ApplyEntry(const Entry& entry, float alpha, bool attachments) {
    const RigClip& clip = *entry.clip;
    float time = ClipTime(clip, entry.loop, entry.time);
    for (const RigBoneTimeline& timeline : clip.bones) {
        const RigBone& rest = data_->bones[static_cast<size_t>(timeline.bone)];
        BonePose& pose = bones_[static_cast<size_t>(timeline.bone)];
        float value[4] = {0, 0, 0, 0};
        switch (timeline.property) {
            case RigBoneTimeline::Property::Translate:
                Sample(timeline.keys, time, 2, value);
                pose.position = Vec2::Lerp(pose.position, rest.position + Vec2{value[0], value[1]}, alpha);
                break;
            case RigBoneTimeline::Property::Rotate:
                Sample(timeline.keys, time, 1, value);
                // A plain difference, with no wrap at 360: halfway from 350 to 10 is 180.
                pose.rotation += (rest.rotation + value[0] - pose.rotation) * alpha;
                break;
            case RigBoneTimeline::Property::Scale:
                Sample(timeline.keys, time, 2, value);
                pose.scale = Vec2::Lerp(pose.scale, rest.scale * Vec2{value[0], value[1]}, alpha);
                break;
        }
    }
    for (const RigSlotTimeline& timeline : clip.slots) {
        SlotPose& pose = slots_[static_cast<size_t>(timeline.slot)];
        // Sample would leave `value` unset without keys. Slot colours are absolute, not relative
        // to the rest colour.
        if (!timeline.colors.empty()) {
            float value[4];
            Sample(timeline.colors, time, 4, value);
            pose.color = Color::Lerp(pose.color, {value[0], value[1], value[2], value[3]}, alpha);
        }
        if (attachments && !timeline.attachments.empty())
            pose.attachment = SampleAttachment(timeline.attachments, time, pose.attachment);
    }
}

void Rig::Apply() {
    if (!data_) return;
    ResetPose();
    for (const Track& track : tracks_) {
        if (!track.hasCurrent) continue;
        const Entry& current = track.current;
        float mixed = current.mix > 0 ? std::min(current.mixTime / current.mix, 1.f) : 1.f;
        // Between two clips the old one is laid down in full and the new one blended over it.
        // Mixing to empty, the old one fades instead: 0.1 s into a 0.4 s mix it has weight 0.75.
        // Its attachments count only then; otherwise the new clip's take over at once.
        if (track.hasFrom) ApplyEntry(track.from, current.clip ? 1 : 1 - mixed, !current.clip);
        if (current.clip) ApplyEntry(current, track.hasFrom ? mixed : 1, true);
    }
    Resolve();
}

void Rig::Resolve() {
    if (!data_) return;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& pose = bones_[i];
        Affine local = Affine::Compose(pose.position, pose.rotation, pose.scale);
        int parent = data_->bones[i].parent;
        // Reads the parent's matrix from this same pass, so a parent must come before its children
        // in the data.
        matrices_[i] = parent >= 0 ? matrices_[static_cast<size_t>(parent)] * local : local;
    }
    const RigSkin& base = data_->skins.front();
    for (size_t i = 0; i < slots_.size(); ++i) {
        SlotPose& slot = slots_[i];
        auto index = static_cast<int>(i);
        slot.shown = nullptr;
        if (slot.attachment < 0) continue;
        if (skin_) slot.shown = skin_->Find(index, slot.attachment);
        // A skin need only hold what differs; the rest comes from the first skin. If neither has
        // it, the slot draws nothing.
        if (!slot.shown) slot.shown = base.Find(index, slot.attachment);
    }
}

namespace {

// Holds what a wait has seen; its listener goes when the wait (and so the latch) does.
struct RigLatch : Object {
    bool fired = false;
};

}  // namespace

// Listens from the moment of the call, so a completion sent earlier does not count.
WaitAwaiter WaitForComplete(Rig& rig, int track) {
    auto latch = std::make_shared<RigLatch>();
    RigLatch* seen = latch.get();
    // The listener takes a plain pointer and the condition below owns the latch. Were the listener
    // to own it too, the latch could outlive the wait.
    rig.onComplete.Connect(*latch, [seen, track](int t, std::string_view) {
        if (t == track) seen->fired = true;
    });
    Ref<Rig> ref(&rig);
    return Until([latch, ref] { return latch->fired || !ref.Alive(); });
}

WaitAwaiter WaitForEvent(Rig& rig, std::string event) {
    auto latch = std::make_shared<RigLatch>();
    RigLatch* seen = latch.get();
    // Any track may fire it. The name is moved into the listener because it must last as long as
    // the wait.
    rig.onEvent.Connect(*latch, [seen, event = std::move(event)](int, std::string_view name) {
        if (name == event) seen->fired = true;
    });
    Ref<Rig> ref(&rig);
    return Until([latch, ref] { return latch->fired || !ref.Alive(); });
}

}  // namespace cv
