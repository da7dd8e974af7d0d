// Rigs, emitters and trails run every frame on many nodes, so once they are going they must not touch
// the heap. This counts every operator new while they run (not under the sanitizers, which bring their
// own allocator).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/trail.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The conditions are nested because a preprocessor without __has_feature cannot parse the inner
// one, not even behind a defined() check in the same line.
#define CV_TEST_SANITIZED 1
#endif
#endif

#ifndef CV_TEST_SANITIZED
namespace {
// Switched on only around the code being measured, so setup and test output stay out of the count.
std::atomic<bool> gCounting{false};
std::atomic<int64_t> gAllocations{0};
}  // namespace

// Replaces the global operator for the whole program; the standard array form forwards here too.
// It must not allocate through new itself, or it would recurse. malloc(0) may return null, so at
// least one byte is requested, and a real failure throws as the language demands.
void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory comes from malloc above, so it has to go back through free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace cv {
namespace {

TEST(SteadyState, RigsEmittersAndTrailsDoNotAllocatePerFrame) {
#ifdef CV_TEST_SANITIZED
    GTEST_SKIP() << "the sanitizers replace the allocator";
#else
    World world;
    auto data = RigData::Parse(nlohmann::ordered_json::parse(R"({
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
      "slots": [{"name": "hand", "bone": "arm", "attachment": "a"}],
      "skins": {"default": {"hand": {"a": "a", "b": "b"}}},
      "clips": {
        "wave": {"duration": 0.5, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90,
                 "curve": [0.3, 0, 0.7, 1]}]}}, "slots": {"hand": {"attachment": [{"time": 0.25, "name": "b"}]}},
                 "events": [{"time": 0.1, "name": "tick"}]},
        "rest": {"duration": 0.3, "bones": {"arm": {"translate": [{"time": 0, "x": 0}, {"time": 0.3, "x": 20}]}}}
      }})"),
                               "waver");
    Node& node = world.Root().AddChild("rig");
    Rig& rig = node.Add<Rig>(data);
    auto& graphic = node.Add<RigGraphic>();
    SpriteFrame frame{"a", TextureId{1}, {0, 0, 1, 1}, {10, 10}};
    // Every name resolves to the one local frame, so no atlas is needed. It is captured by
    // reference and must outlive the drawing.
    graphic.lookup = [&frame](std::string_view) { return &frame; };
    int events = 0;
    struct Owner : Object {
    } owner;
    rig.onEvent.Connect(owner, [&events](int, std::string_view) { ++events; });
    rig.SetAnimation(0, "wave", true);
    // Loops of 0.5 s and 0.3 s on two tracks wrap on different frames, which exercises looping and
    // layering together.
    rig.SetAnimation(1, "rest", true);

    auto& emitter = world.Root().AddChild("fx").Add<ParticleEmitter>();
    emitter.settings = particle_presets::Sparks();
    // About three births a frame, and with loop set they never stop, so particles keep being made
    // and dying while the count runs.
    emitter.settings.rate = 200;
    emitter.settings.loop = true;
    emitter.Play();
    Node& flyer = world.Root().AddChild("coin");
    auto& trail = flyer.Add<Trail>();

    DrawList list;
    DrawState state;
    // Calls the parts directly instead of stepping the world, so only their work is counted. The
    // flyer moves before the trail's late update, which records where it went.
    auto frameOnce = [&](int i) {
        rig.Advance(1.f / 60);
        emitter.Simulate(1.f / 60);
        flyer.position = {static_cast<float>(i % 200) * 5, 0};
        trail.OnLateUpdate(1.f / 60);
        list.Clear();
        graphic.Draw(list, state);
        emitter.Draw(list, state);
        trail.Draw(list, state);
    };
    // Four seconds of warm-up let the buffers grow to their working size; that growth may
    // allocate.
    for (int i = 0; i < 240; ++i) frameOnce(i);
    // The counter sees an allocation when there is one.
    gAllocations = 0;
    gCounting = true;
    auto probe = std::make_unique<int>(1);
    gCounting = false;
    // Proves that the replaced operator is in use, without which a count of zero would mean
    // nothing. Counting is off by now because the assertion itself may allocate.
    ASSERT_EQ(gAllocations.load(), 1);
    gAllocations = 0;
    gCounting = true;
    // Carries on from frame 240 for another 600, or ten seconds.
    for (int i = 240; i < 840; ++i) frameOnce(i);
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    // 840 frames are 14 s, about 28 passes of the half-second clip with one tick each, so more
    // than 20 shows that the rig really ran.
    EXPECT_GT(events, 20);
    EXPECT_GT(list.QuadCount(), 1u);
#endif
}

}  // namespace
}  // namespace cv
