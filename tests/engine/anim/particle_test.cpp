/*
 * Drives particle emitters and trails with fixed time steps and checks both what they hold and
 * what they draw. Emitters are simulated directly where only their own clock matters, and stepped
 * through the world where the movement or removal of their node matters. The fixture's world owns
 * the nodes, and its helper configures an emitter before starting it. Drawing is judged from the
 * vertices in a draw list, so no window is needed.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/anim/trail.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

struct ParticleTest : ::testing::Test {
    World world;
    // Each call adds another node, so emitters made in one test live side by side. Settings and
    // seed must be in place before Play, and playOnStart is off so that this explicit call is the
    // one that starts it.
    ParticleEmitter& Make(ParticleSettings settings, uint64_t seed = 7) {
        auto& emitter = world.Root().AddChild("fx").Add<ParticleEmitter>();
        emitter.settings = std::move(settings);
        emitter.seed = seed;
        emitter.playOnStart = false;
        emitter.Play();
        return emitter;
    }
};

TEST_F(ParticleTest, ASeedReplaysTheSameEffect) {
    auto run = [&](uint64_t seed) {
        auto& emitter = Make(particle_presets::Confetti(), seed);
        std::vector<float> trace;
        for (int i = 0; i < 90; ++i) {
            emitter.Simulate(1.f / 60);
            // Samples after steps 30, 60 and 90, three numbers per live particle, so a different
            // particle count shows up as well as a different position.
            if (i % 30 == 29)
                for (size_t k = 0; k < emitter.LiveCount(); ++k)
                    trace.insert(trace.end(), {emitter.Particles()[k].position.x, emitter.Particles()[k].position.y,
                                               emitter.Particles()[k].rotation});
        }
        return trace;
    };
    auto first = run(3);
    EXPECT_FALSE(first.empty());
    // Compared without a tolerance: replaying a seed has to give the very same floats.
    EXPECT_EQ(first, run(3));
    EXPECT_NE(first, run(4));
}

TEST_F(ParticleTest, BurstsAndRateMakeTheirCountsAndParticlesDieAtTheirLifetime) {
    ParticleSettings s;
    s.bursts = {{0.5f, 5}, {0, 10}};  // out of order on purpose
    s.rate = 20;
    s.duration = 1;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.75f;
    s.maxParticles = 100;
    auto& emitter = Make(s);
    // 1/64 is exact in binary, so 32 steps land on the burst at 0.5 and 64 steps on the end of
    // emission without drift.
    const float dt = 1.f / 64;
    int made = 0;
    size_t before = 0;
    float longest = 0;
    // Three seconds outlast the end of emission at 1 s plus the longest life of 0.75 s, so the
    // last count must be zero.
    for (int i = 0; i < 64 * 3; ++i) {
        emitter.Simulate(dt);
        // Nothing outlives its life, and the count only rises by what was born this step.
        for (size_t k = 0; k < emitter.LiveCount(); ++k) {
            EXPECT_LT(emitter.Particles()[k].age, emitter.Particles()[k].life);
            EXPECT_GE(emitter.Particles()[k].life, 0.5f);
            EXPECT_LE(emitter.Particles()[k].life, 0.75f);
            longest = std::max(longest, emitter.Particles()[k].age);
        }
        size_t born = 0;
        // Age zero marks a particle made in this very step, which counts each one once.
        for (size_t k = 0; k < emitter.LiveCount(); ++k) born += emitter.Particles()[k].age == 0 ? 1 : 0;
        made += static_cast<int>(born);
        // Only the burst at time 0 shows here: the rate of 20 a second yields just 0.31 of a
        // particle in one step.
        if (i == 0) EXPECT_EQ(born, 10u);
        before = emitter.LiveCount();
    }
    EXPECT_EQ(made, 10 + 5 + 20);
    EXPECT_FALSE(emitter.Emitting());
    EXPECT_EQ(before, 0u);
    EXPECT_GT(longest, 0.7f);

    // The cap holds however many are asked for.
    ParticleSettings many;
    many.bursts = {{0, 500}};
    many.maxParticles = 40;
    auto& capped = Make(many);
    capped.Simulate(dt);
    EXPECT_EQ(capped.LiveCount(), 40u);
    capped.Clear();
    EXPECT_EQ(capped.LiveCount(), 0u);
}

TEST_F(ParticleTest, WorldParticlesStayBehindAndAFinishedEmitterRemovesItsNode) {
    ParticleSettings s = particle_presets::Puff();
    s.speedMin = s.speedMax = 0;
    s.drag = 0;
    auto& emitter = Make(s);
    emitter.autoDestroy = true;
    Ref<Node> node(&emitter.GetNode());
    world.Step(1.0 / 60);
    Vec2 born = emitter.Particles()[0].position;
    node->position = {300, 0};
    world.Step(1.0 / 60);
    EXPECT_EQ(emitter.Particles()[0].position, born);
    DrawList list;
    DrawState state;
    // The matrix already holds the move to x = 300, so Draw has to cancel it for particles that
    // stay in the world.
    state.matrix = node->WorldMatrix();
    emitter.Draw(list, state);
    EXPECT_GT(list.QuadCount(), 0u);
    // Drawn where they were born, not where the node went.
    EXPECT_LT(std::fabs(list.Vertices()[0].x - born.x), 120);
    // The emitter goes away with its node, so from here on only the Ref is consulted; it turns
    // false once the node is gone.
    for (int i = 0; i < 120 && node; ++i) world.Step(1.0 / 60);
    EXPECT_FALSE(node.Alive());
}

TEST(Trail, FollowsItsNodeAndShrinksWhenItStops) {
    World world;
    Node& flyer = world.Root().AddChild("coin");
    auto& trail = flyer.Add<Trail>();
    trail.lifetime = 0.25f;
    // Less than the 10 units flown per step, so every step is long enough to leave a point.
    trail.minDistance = 4;
    // 600 units a second for half a second: the ribbon covers the last quarter second of flight.
    for (int i = 0; i < 30; ++i) {
        flyer.position.x += 10;
        world.Step(1.0 / 60);
    }
    EXPECT_NEAR(trail.Length(), 600 * 0.25f, 25);
    DrawList list;
    DrawState state;
    state.matrix = flyer.WorldMatrix();
    trail.Draw(list, state);
    ASSERT_GT(list.Indices().size(), 6u);
    // Widest at the node: the last pair of vertices is further apart than the first.
    const auto& v = list.Vertices();
    // The flight runs along x, so the y gap within a vertex pair is the ribbon's width there.
    float tail = std::fabs(v[0].y - v[1].y), head = std::fabs(v[v.size() - 2].y - v[v.size() - 1].y);
    EXPECT_LT(tail, head);
    EXPECT_NEAR(head, trail.widthStart, 1);
    // Half a second is twice the trail's lifetime, so the points of the flight have all expired.
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    EXPECT_LE(trail.PointCount(), 1u);
    EXPECT_NEAR(trail.Length(), 0, 1e-3);
}

}  // namespace
}  // namespace cv
