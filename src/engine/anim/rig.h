#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/rig_data.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/signal.h"

namespace cv {

// Plays a rig's clips on tracks. Each track has the clip playing now, the one it is mixing away from,
// and a queue. Higher tracks are applied over lower ones, so track 1 can blink while track 0 walks.
//
//     rig.SetAnimation(0, "up", false);
//     rig.AddAnimation(0, "screw", true);    // after "up" ends
//     co_await WaitForComplete(rig);         // "up" has played
//
// The pose is worked out in OnUpdate (or by Advance, for tools); RigGraphic draws it. Signals fire after
// the clocks have moved and before the pose is made, so a listener that sets a clip is seen at once.
class Rig : public Component {
public:
    struct BonePose {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    struct SlotPose {
        Color color = Color::White();
        int attachment = -1;
        const RigAttachment* shown = nullptr;  // what the skin puts there; null draws nothing
    };

    explicit Rig(std::shared_ptr<const RigData> data = nullptr);

    void SetData(std::shared_ptr<const RigData> data);
    const RigData& Data() const;
    bool HasData() const { return data_ != nullptr; }
    // Changes whenever the data does, so views can drop what they cached of the old one.
    uint32_t DataVersion() const { return dataVersion_; }

    // Scales the rig's clock; 0 holds it.
    float timeScale = 1;
    // Runs on real time, for rigs that move while the game is paused.
    bool unscaled = false;

    // (track, clip name) as a clip starts and as it completes (at every pass when it loops).
    Signal<int, std::string_view> onStart;
    Signal<int, std::string_view> onComplete;
    // (track, event name) as the playing clip passes an event's time; once per pass.
    Signal<int, std::string_view> onEvent;

    // Plays a clip now, mixing from what the track played over `mix` seconds (the rig's default when
    // negative). Clears the track's queue. An unknown clip throws a RigError and changes nothing.
    void SetAnimation(int track, std::string_view clip, bool loop, float mix = -1);
    // Queues a clip after the last one of the track. With delay <= 0 it starts when the one before ends
    // (or ends its current pass, when that loops), that many seconds early; with delay > 0 it starts that
    // many seconds after the one before started.
    void AddAnimation(int track, std::string_view clip, bool loop, float delay = 0, float mix = -1);
    // Mixes the track out to nothing (back to the rest pose, or to the tracks below) over `mix`.
    void SetEmpty(int track, float mix);
    void ClearTrack(int track);
    void ClearTracks();
    // The rest pose, at once. Clips playing apply over it again at the next update.
    void SetToSetupPose();

    // The skin decides which sprites the attachments show; "default" is the base. Unknown skins throw.
    void SetSkin(std::string_view skin);
    const std::string& Skin() const;

    // Length of a clip in its own seconds (divide by timeScale for seconds on screen). Throws for an
    // unknown clip, naming the rig and the clip.
    float Duration(std::string_view clip) const;
    bool HasClip(std::string_view clip) const;
    // The clip a track plays now (empty when none), and how far into it, in clip seconds.
    std::string_view Current(int track = 0) const;
    float TrackTime(int track = 0) const;
    bool Playing(int track = 0) const;

    // Moves the clocks by dt game seconds (before timeScale), fires signals and makes the pose.
    void Advance(float dt);
    // Makes the pose from the tracks as they stand.
    void Apply();

    const std::vector<BonePose>& Bones() const { return bones_; }
    const std::vector<SlotPose>& Slots() const { return slots_; }
    // Bone space to the node's space, after the last Apply.
    const std::vector<Affine>& BoneMatrices() const { return matrices_; }

    void OnUpdate(float dt) override;

private:
    struct Entry {
        const RigClip* clip = nullptr;  // null: the empty clip, mixing the track out
        bool loop = false;
        bool started = false;
        bool completed = false;  // a clip played once has ended
        float time = 0;
        float mix = 0;
        float mixTime = 0;
        float delay = 0;
        float startAt = -1;  // on the clock of the entry before, once known
    };
    struct Track {
        bool hasCurrent = false;
        bool hasFrom = false;
        Entry current;
        Entry from;
        std::vector<Entry> queue;
    };
    enum class NoticeKind : uint8_t { Start, Complete, Event };
    struct Notice {
        NoticeKind kind;
        int track;
        const std::string* name;
    };

    const RigClip& RequireClip(std::string_view clip) const;
    Track& TrackAt(int track);
    void AdvanceTrack(int index, Track& track, float dt);
    void Begin(int index, Track& track, const Entry& next);
    void PassEvents(int index, Entry& entry, float from, float to);
    void ApplyEntry(const Entry& entry, float alpha, bool attachments);
    void ResetPose();
    void Resolve();

    std::shared_ptr<const RigData> data_;
    uint32_t dataVersion_ = 0;
    const RigSkin* skin_ = nullptr;
    std::vector<Track> tracks_;
    std::vector<Notice> notices_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
    std::vector<Affine> matrices_;
};

// Waits, in a routine, for the next complete of a track or the next time an event of that name fires.
// They also end if the rig is destroyed, so a routine never hangs on a rig that is gone.
WaitAwaiter WaitForComplete(Rig& rig, int track = 0);
WaitAwaiter WaitForEvent(Rig& rig, std::string event);

}  // namespace cv
