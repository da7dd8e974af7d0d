/*
 * Checks skeletal animation from parsed JSON to the posed bones, visible attachments and fired
 * signals. A small arm rig is parsed from text and played on a node, and the tests set clips on
 * track 0, advance the rig by hand and compare poses with values worked out from the keys. Clips
 * can replace each other with a mix, queue up or loop, and start, complete and event signals
 * follow that clock. Routines that wait on those signals are stepped through the world instead,
 * and the last test plays a rig read from the data folder through the shared library.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/rig.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

// An arm on a root, with a hand that opens and closes. Times are powers of two apart so that steps
// land exactly on keys.
const char* kArm = R"({
  "mix": 0.25,
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "open"}, {"name": "sleeve", "bone": "arm"}],
  "skins": {
    "default": {"hand": {"open": "hand/open", "fist": "hand/fist"}, "sleeve": {"sleeve": "sleeve"}},
    "gold": {"hand": {"open": "gold/open"}}
  },
  "clips": {
    "move": {
      "duration": 1,
      "bones": {"arm": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 100}],
                        "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "slots": {"hand": {"attachment": [{"time": 0, "name": "open"}, {"time": 0.5, "name": "fist"}],
                         "color": [{"time": 0, "color": "#ffffffff"}, {"time": 1, "color": "#ffffff00"}]}},
      "events": [{"time": 0.5, "name": "hit"}]
    },
    "other": {"duration": 0.5, "bones": {"arm": {"translate": [{"time": 0, "y": 50}]}}},
    "stepped": {"duration": 1, "bones": {"arm": {"translate": [{"time": 0, "x": 0, "curve": "stepped"},
                                                             {"time": 1, "x": 100}]}}},
    "eased": {"duration": 1, "bones": {"arm": {"translate": [{"time": 0, "x": 0, "curve": [0.42, 0, 0.58, 1]},
                                                           {"time": 1, "x": 100}]}}}
  }
})";

// The second argument is the name that error messages carry, as in "rig 'arm'".
std::shared_ptr<const RigData> Arm() {
    return RigData::Parse(nlohmann::ordered_json::parse(kArm), "arm");
}

// Records signals as "kind:name@time" against the rig's own clock.
struct Recorder : Object {
    std::vector<std::string> log;
    float time = 0;
    void Listen(Rig& rig) {
        rig.onStart.Connect(*this,
                            [this](int, std::string_view n) { log.push_back(fmt::format("start:{}@{}", n, time)); });
        rig.onComplete.Connect(
            *this, [this](int, std::string_view n) { log.push_back(fmt::format("complete:{}@{}", n, time)); });
        rig.onEvent.Connect(*this,
                            [this](int, std::string_view n) { log.push_back(fmt::format("event:{}@{}", n, time)); });
    }
    // The clock moves before the rig does, so every signal fired inside a step is stamped with the
    // time at the end of that step.
    void Step(Rig& rig, float dt, int count) {
        for (int i = 0; i < count; ++i) {
            time += dt;
            rig.Advance(dt);
        }
    }
};

struct RigTest : ::testing::Test {
    World world;
    // Must stay below world, since members are initialised in order of declaration and this one
    // builds its node in that world.
    Rig& rig = world.Root().AddChild("arm").Add<Rig>(Arm());
    // Index 1 is the arm: bones keep the order of the data, where the root comes first.
    const Rig::BonePose& ArmPose() const { return rig.Bones()[1]; }
    // Gives the sprite name of what the slot shows, or an empty string when it shows nothing.
    std::string Shown(int slot = 0) const {
        const auto* shown = rig.Slots()[static_cast<size_t>(slot)].shown;
        return shown ? shown->sprite : "";
    }
};

TEST_F(RigTest, SamplesBetweenKeys) {
    struct Case {
        const char* clip;
        float time;
        float x;
        float rotation;
        const char* hand;
        float alpha;
    };
    // Rest x is 10; clip offsets add to it. The hand swaps at 0.5 with no blend.
    for (Case c : {Case{"move", 0.25f, 35, 22.5f, "hand/open", 0.75f}, Case{"move", 0.5f, 60, 45, "hand/fist", 0.5f},
                   Case{"move", 0.75f, 85, 67.5f, "hand/fist", 0.25f}, Case{"stepped", 0.75f, 10, 0, "hand/open", 1},
                   Case{"stepped", 1, 110, 0, "hand/open", 1}}) {
        SCOPED_TRACE(fmt::format("{} at {}", c.clip, c.time));
        // A mix of 0 cuts straight to the clip, so no case blends with the one before. The stepped
        // cases also rely on the hand and its alpha returning to their setup values, since that
        // clip keys neither.
        rig.SetAnimation(0, c.clip, false, 0);
        rig.Advance(c.time);
        EXPECT_NEAR(ArmPose().position.x, c.x, 1e-3);
        EXPECT_NEAR(ArmPose().rotation, c.rotation, 1e-3);
        EXPECT_EQ(Shown(), c.hand);
        EXPECT_NEAR(rig.Slots()[0].color.a, c.alpha, 1e-3);
    }
    // The eased curve is symmetric: slow at the ends, half way at the middle.
    rig.SetAnimation(0, "eased", false, 0);
    rig.Advance(0.25f);
    float quarter = ArmPose().position.x - 10;
    rig.Advance(0.25f);
    // A linear curve would give 25 here; less than 20 shows the slow start, more than 5 shows that
    // the arm has moved.
    EXPECT_LT(quarter, 20);
    EXPECT_GT(quarter, 5);
    EXPECT_NEAR(ArmPose().position.x - 10, 50, 0.1);
    // Bone matrices follow the pose: the arm's origin sits at its position in the root.
    rig.SetAnimation(0, "move", false, 0);
    rig.Advance(0.5f);
    // The root sits at the origin without rotation, so the arm's own x of 10 + 50 is also its x in
    // the rig.
    Vec2 origin = rig.BoneMatrices()[1].Apply({0, 0});
    EXPECT_NEAR(origin.x, 60, 1e-3);
}

TEST_F(RigTest, MixingBlendsTheOldClipIntoTheNew) {
    rig.SetAnimation(0, "move", true, 0);
    rig.Advance(0.5f);
    rig.SetAnimation(0, "other", false, 0.25f);
    // The outgoing clip keeps running while it fades: 0.5 + 0.125 puts "move" at 0.625, and 0.125
    // of a 0.25 mix weighs both clips equally.
    rig.Advance(0.125f);
    // Half way through the mix: "move" at 0.625 (x 72.5, y 0) and "other" (x 10, y 50).
    EXPECT_NEAR(ArmPose().position.x, (72.5f + 10) / 2, 1e-3);
    EXPECT_NEAR(ArmPose().position.y, 25, 1e-3);
    rig.Advance(0.125f);
    EXPECT_NEAR(ArmPose().position.x, 10, 1e-3);
    EXPECT_NEAR(ArmPose().position.y, 50, 1e-3);
    // Mixing out to nothing goes back to the rest pose, and the track ends.
    rig.SetEmpty(0, 0.25f);
    rig.Advance(0.125f);
    EXPECT_NEAR(ArmPose().position.y, 25, 1e-3);
    rig.Advance(0.125f);
    EXPECT_NEAR(ArmPose().position.y, 0, 1e-3);
    EXPECT_FALSE(rig.Playing());
    // What is queued behind a mix-out plays once it is done.
    rig.SetAnimation(0, "other", false, 0);
    rig.SetEmpty(0, 0.25f);
    rig.AddAnimation(0, "move", false);
    // This step uses up the whole mix-out; the next one is what finds the queued clip playing.
    rig.Advance(0.25f);
    rig.Advance(0.125f);
    EXPECT_EQ(rig.Current(), "move");
}

TEST_F(RigTest, QueueAndLoopsFireStartCompleteAndEventsOnTime) {
    Recorder recorder;
    recorder.Listen(rig);
    rig.SetAnimation(0, "other", false);
    rig.AddAnimation(0, "move", true);
    // Twenty-four steps make 3 s. Start is stamped 0.125 because it fires in the first Advance,
    // not in SetAnimation. "other" ends at 0.5 and "move" begins there, so its event at 0.5 falls
    // on 1, 2 and 3. A loop completes on every pass but starts only once.
    recorder.Step(rig, 0.125f, 24);
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"start:other@0.125", "complete:other@0.5", "start:move@0.5", "event:hit@1",
                                        "complete:move@1.5", "event:hit@2", "complete:move@2.5", "event:hit@3"}));
    EXPECT_EQ(rig.Current(), "move");

    // A queued clip with a positive delay starts that long after the one before began; a long step
    // fires each pass's event once and no more.
    recorder.log.clear();
    recorder.time = 0;
    rig.SetAnimation(0, "move", false, 0);
    rig.AddAnimation(0, "other", false, 0.25f);
    // Two steps reach the delay of 0.25, long before "move" would have ended at 1.
    recorder.Step(rig, 0.125f, 2);
    EXPECT_EQ(rig.Current(), "other");
    rig.SetAnimation(0, "move", true, 0);
    // Clearing after SetAnimation loses nothing, as the start signal waits for the next Advance.
    recorder.log.clear();
    // 2.25 s covers two full passes and a quarter of a third, which stops short of its event at
    // 0.5: two hits and two completes. All are stamped 2.5, the clock at the end of the single
    // step (0.25 + 2.25).
    recorder.Step(rig, 2.25f, 1);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start:move@2.5", "event:hit@2.5", "complete:move@2.5",
                                                      "event:hit@2.5", "complete:move@2.5"}));
}

TEST_F(RigTest, SkinsSwapAttachmentsAndFallBackToTheDefault) {
    EXPECT_EQ(Shown(0), "hand/open");
    // Takes effect at once, with no Advance between the call and the check.
    rig.SetSkin("gold");
    EXPECT_EQ(Shown(0), "gold/open");
    // The gold skin has no sleeve, so the default one supplies it. The slot names no attachment in
    // the data and shows the one that shares its own name.
    EXPECT_EQ(Shown(1), "sleeve");
    rig.SetAnimation(0, "move", false, 0);
    rig.Advance(0.5f);
    EXPECT_EQ(Shown(0), "hand/fist");  // the gold skin has no fist
    EXPECT_THROW(rig.SetSkin("silver"), RigError);
    // A failed SetSkin leaves the skin as it was.
    EXPECT_EQ(rig.Skin(), "gold");
}

TEST_F(RigTest, UnknownNamesAreErrorsThatNameRigAndClip) {
    rig.SetAnimation(0, "move", false, 0);
    try {
        rig.Duration("jump");
        FAIL() << "no error";
    } catch (const RigError& error) {
        EXPECT_NE(std::string(error.what()).find("rig 'arm'"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("'jump'"), std::string::npos) << error.what();
    }
    EXPECT_THROW(rig.SetAnimation(0, "jump", true), RigError);
    EXPECT_THROW(rig.AddAnimation(0, "jump", true), RigError);
    // Both refused calls leave the playing clip untouched.
    EXPECT_EQ(rig.Current(), "move");
    EXPECT_FLOAT_EQ(rig.Duration("other"), 0.5f);

    // Damaged data names what is wrong.
    for (const char* bad : {R"({"bones": []})", R"({"bones": [{"name": "a", "parent": "b"}]})",
                            R"({"bones": [{"name": "a"}], "clips": {"c": {"bones": {"z": {}}}}})",
                            R"({"bones": [{"name": "a"}], "clips": {"c": {"bones": {"a": {"spin": []}}}}})",
                            R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "color": "red"}]})",
                            R"({"bones": [{"name": "a"}], "clips": {"c": {"bones": {"a": {"rotate":
                                [{"time": 1}, {"time": 0}]}}}}})"}) {
        // In order, the inputs have no bones, a parent that is not there, a clip for an unknown
        // bone, an unknown bone channel, an unreadable colour and keys whose times run backwards.
        SCOPED_TRACE(bad);
        EXPECT_THROW(RigData::Parse(nlohmann::ordered_json::parse(bad), "bad"), RigError);
    }
    EXPECT_THROW(RigData::Load("no/such/rig.json"), RigError);
}

// Adds nothing to Component; it only gives a routine something to run on.
struct Waiter : Component {};

// The Ref is taken by value so that the coroutine's frame holds its own copy across suspensions.
// The vector is only pointed to and must outlive the routine.
Routine WaitForHitThenEnd(Ref<Rig> rig, std::vector<double>* times) {
    co_await WaitForEvent(*rig, "hit");
    times->push_back(World::Current().time.time);
    // The wait also ends when the rig is destroyed, so the Ref has to be checked before the rig is
    // used again. The time is pushed before this check, which leaves exactly one entry in that
    // case.
    if (!rig) co_return;
    co_await WaitForComplete(*rig);
    times->push_back(World::Current().time.time);
}

TEST_F(RigTest, RoutinesWaitForEventsAndCompletes) {
    // The routine is hosted on a node of its own, so destroying the rig's node below does not take
    // the host with it.
    auto& host = world.Root().AddChild().Add<Waiter>();
    std::vector<double> times;
    rig.SetAnimation(0, "move", false, 0);
    host.Start(WaitForHitThenEnd(Ref<Rig>(&rig), &times));
    // 80 steps of 1/64 make 1.25 s, enough to pass both the event at 0.5 and the end of the clip
    // at 1.
    for (int i = 0; i < 80; ++i) world.Step(1.0 / 64);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 0.5, 1e-6);
    EXPECT_NEAR(times[1], 1.0, 1e-6);

    // A rig that goes away ends the wait instead of leaving the routine hanging.
    times.clear();
    rig.SetAnimation(0, "move", false, 0);
    host.Start(WaitForHitThenEnd(Ref<Rig>(&rig), &times));
    // The fixture's rig reference must not be used after this.
    rig.GetNode().Destroy();
    world.Step(1.0 / 64);
    world.Step(1.0 / 64);
    EXPECT_EQ(times.size(), 1u);
}

TEST(RigData, SampleScrewHasItsClipsAndSkins) {
    World world;
    RigLibrary& library = RigLibrary::Of(world);
    library.SetFolder(CINDERVALE_SOURCE_DATA);
    auto data = library.Get("screw");
    // Compares the shared pointers, so equal means the same object and not just equal contents.
    EXPECT_EQ(library.Get("screw"), data);  // read once, shared
    EXPECT_THROW(library.Get("no-such-rig"), RigError);
    Rig& rig = world.Root().AddChild().Add<Rig>(data);
    for (const char* clip : {"screw", "up", "down"}) EXPECT_GT(rig.Duration(clip), 0) << clip;
    for (const char* skin : {"1_wood", "2"}) EXPECT_NO_THROW(rig.SetSkin(skin)) << skin;
    // "up" lifts the screw and "down" puts it back.
    rig.SetAnimation(0, "up", false, 0);
    rig.Advance(rig.Duration("up"));
    float lifted = rig.BoneMatrices()[2].Apply({0, 0}).y;
    rig.SetAnimation(0, "down", false, 0);
    rig.Advance(rig.Duration("down"));
    float rested = rig.BoneMatrices()[2].Apply({0, 0}).y;
    // Smaller y is higher up, so the lifted bone must lie more than 20 units below the rested
    // value in number.
    EXPECT_LT(lifted, rested - 20);
    // Released only once nothing plays it.
    library.ReleaseUnused();
    EXPECT_EQ(library.Count(), 1u);
    // Two owners are left, this pointer and the rig, and both must let go before the library can
    // drop the data.
    data.reset();
    rig.SetData(nullptr);
    library.ReleaseUnused();
    EXPECT_EQ(library.Count(), 0u);
}

}  // namespace
}  // namespace cv
