#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace cv {

struct ParticleBurst {
    float time = 0;  // seconds after Play (and after each loop)
    int count = 0;
};

// What an emitter makes. Angles are degrees, clockwise on screen from +x (90 is straight down);
// lengths are canvas units of the node (world simulation takes the node's scale at birth).
struct ParticleSettings {
    // Emission.
    std::vector<ParticleBurst> bursts;
    float rate = 0;      // a second, while emitting
    float duration = 1;  // seconds of emission
    bool loop = false;
    int maxParticles = 200;
    // Birth place: a box of `area` around the node's origin, or a disc of `radius` when that is larger
    // than 0 (then on its rim with `onRim`, flying outwards).
    Vec2 area;
    float radius = 0;
    bool onRim = false;
    // Motion.
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 100, speedMax = 200;
    float angleMin = 0, angleMax = 360;
    Vec2 gravity;    // units a second squared; y down
    float drag = 0;  // share of the speed lost a second
    float rotationMin = 0, rotationMax = 0;
    float spinMin = 0, spinMax = 0;        // degrees a second
    float flutterMin = 0, flutterMax = 0;  // flips a second, like a paper bit turning over
    // Look.
    float sizeMin = 16, sizeMax = 16;  // the longer side of the sprite
    float sizeEnd = 1;                 // size at death, as a share of the size at birth
    // Stretched along the motion (sparks): length = size + speed * stretch.
    float stretch = 0;
    Color colorStart = Color::White();
    Color colorEnd = Color::White();
    // One of these tints the whole life of each particle (confetti colours); none leaves it white.
    std::vector<Color> palette;
    float fadeIn = 0;  // shares of the life spent fading in and out
    float fadeOut = 0.3f;
    BlendMode blend = BlendMode::Normal;
    // Particles stay where they were born when the node moves; off, they move with it.
    bool worldSpace = true;
};

// A small deterministic random source, one per emitter, so a seed replays the same effect.
class ParticleRandom {
public:
    explicit ParticleRandom(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t Next();
    float Unit() { return static_cast<float>(Next() >> 8) * (1.f / 16777216.f); }  // [0, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint64_t state_ = 0;
};

// Particles as a graphic: bursts and a rate, a cap on how many live, and no allocation once playing.
class ParticleEmitter : public Graphic {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float rotation = 0;
        float spin = 0;
        float size = 1;
        float flutter = 0;
        float phase = 0;
        Color tint = Color::White();
        uint16_t sprite = 0;
    };

    ParticleSettings settings;
    // Picked at random for each particle; with none, a plain square of the colour.
    std::vector<const SpriteFrame*> sprites;
    uint64_t seed = 1;
    bool playOnStart = true;
    // Destroys the node once it has stopped emitting and its last particle has died.
    bool autoDestroy = false;

    // Starts emitting from the beginning, with the random source seeded afresh.
    void Play();
    // No new particles; those alive live out their lives.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // Makes `count` particles now (up to the cap), whether playing or not.
    void Emit(int count);

    bool Emitting() const { return emitting_; }
    // Emitting, or still showing particles.
    bool Busy() const { return emitting_ || live_ > 0; }
    size_t LiveCount() const { return live_; }
    const Particle* Particles() const { return particles_.data(); }

    // One step of emission and motion; OnUpdate calls it with the frame's time.
    void Simulate(float dt);

    void OnStarted() override;
    void OnUpdate(float dt) override;
    void Draw(DrawList& list, const DrawState& state) const override;
    bool HitTest(Vec2) const override { return false; }

private:
    void Spawn(const Affine& toCanvas, float nodeScale);
    void Reserve();

    std::vector<Particle> particles_;
    size_t live_ = 0;
    ParticleRandom random_;
    float time_ = 0;
    float pending_ = 0;  // fractional particles owed by the rate
    size_t nextBurst_ = 0;
    bool emitting_ = false;
    bool played_ = false;
};

}  // namespace cv
