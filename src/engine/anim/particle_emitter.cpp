/*
 * Spawns, moves and draws particles held in one array, of which the first live_ are alive. Play
 * resets the clock, the bursts and the random source; each OnUpdate runs Simulate, which moves the
 * survivors, then works out how many particles bursts and rate owe for the step and passes that to
 * Emit and Spawn. Draw only reads this state. With worldSpace set, particles are stored in canvas
 * units and do not follow the node once spawned; otherwise they stay in the node's own space.
 */
#include "engine/anim/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace cv {

void ParticleRandom::Seed(uint64_t seed) {
    // Spread nearby seeds apart so emitters seeded 1, 2, 3 do not look alike.
    state_ = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    Next();
}

uint32_t ParticleRandom::Next() {
    // A permuted congruential generator: small, fast and good enough for looks.
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask handles rot = 0, where 32 - 0 would be a shift by the full width, which is
    // undefined; 32 & 31 gives 0 instead.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

void ParticleEmitter::Reserve() {
    auto cap = static_cast<size_t>(std::max(settings.maxParticles, 0));
    if (particles_.size() != cap) {
        particles_.resize(cap);
        live_ = std::min(live_, cap);
    }
}

// Reseeding makes each Play start the same sequence of random draws. Particles still alive are
// kept; Clear is what drops them at once.
void ParticleEmitter::Play() {
    Reserve();
    std::sort(settings.bursts.begin(), settings.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    random_.Seed(seed);
    time_ = 0;
    pending_ = 0;
    nextBurst_ = 0;
    emitting_ = true;
    played_ = true;
}

void ParticleEmitter::Stop() {
    emitting_ = false;
}

void ParticleEmitter::Clear() {
    live_ = 0;
}

void ParticleEmitter::OnStarted() {
    if (playOnStart && !played_) Play();
}

void ParticleEmitter::Spawn(const Affine& toCanvas, float nodeScale) {
    // A full pool drops the new particle rather than replacing an old one.
    if (live_ >= particles_.size()) return;
    const ParticleSettings& s = settings;
    Particle& p = particles_[live_++];
    Vec2 place;
    float angle = random_.Range(s.angleMin, s.angleMax);
    if (s.radius > 0) {
        float around = random_.Range(0, 360) * kDegToRad;
        // The square root spreads particles evenly over the disc: a plain factor would crowd the
        // centre, while with the root half of them land beyond 0.707 of the radius.
        float distance = s.onRim ? s.radius : s.radius * std::sqrt(random_.Unit());
        place = {std::cos(around) * distance, std::sin(around) * distance};
        // On the rim the direction is straight outward, which overrides angleMin and angleMax.
        if (s.onRim) angle = around / kDegToRad;
    } else {
        place = {random_.Range(-0.5f, 0.5f) * s.area.x, random_.Range(-0.5f, 0.5f) * s.area.y};
    }
    float speed = random_.Range(s.speedMin, s.speedMax);
    Vec2 velocity{std::cos(angle * kDegToRad) * speed, std::sin(angle * kDegToRad) * speed};
    p.position = s.worldSpace ? toCanvas.Apply(place) : place;
    p.velocity = s.worldSpace ? toCanvas.ApplyVector(velocity) : velocity;
    p.age = 0;
    // Kept above zero because Draw divides by it.
    p.life = std::max(random_.Range(s.lifetimeMin, s.lifetimeMax), 1e-3f);
    p.rotation = random_.Range(s.rotationMin, s.rotationMax);
    p.spin = random_.Range(s.spinMin, s.spinMax);
    p.size = random_.Range(s.sizeMin, s.sizeMax) * (s.worldSpace ? nodeScale : 1.f);
    p.flutter = random_.Range(s.flutterMin, s.flutterMax);
    p.phase = random_.Unit();
    p.tint = s.palette.empty() ? Color::White() : s.palette[random_.Next() % s.palette.size()];
    p.sprite = sprites.empty() ? 0 : static_cast<uint16_t>(random_.Next() % sprites.size());
}

void ParticleEmitter::Emit(int count) {
    Reserve();
    Affine toCanvas = GetNode().WorldMatrix();
    // The square root of the area factor gives one scale even for uneven nodes: 2 by 0.5 gives 1,
    // 3 by 3 gives 3.
    float nodeScale = std::sqrt(std::fabs(toCanvas.Determinant()));
    for (int i = 0; i < count; ++i) Spawn(toCanvas, nodeScale);
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    const ParticleSettings& s = settings;
    // Move and age what lives, keeping the drawing order of the survivors.
    float keep = std::max(0.f, 1 - s.drag * dt);
    size_t out = 0;
    for (size_t i = 0; i < live_; ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) continue;
        // `keep` cannot drop below 0, so strong drag halts a particle instead of turning it round:
        // drag 20 over 0.1 s gives 0, not -1.
        p.velocity = (p.velocity + s.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.phase += p.flutter * dt;
        particles_[out++] = p;
    }
    live_ = out;

    if (!emitting_) return;
    int due = 0;
    float before = time_;
    time_ += dt;
    // Bursts are listed by time; each fires once a pass, in the step that reaches it.
    while (nextBurst_ < s.bursts.size() && s.bursts[nextBurst_].time < time_) due += s.bursts[nextBurst_++].count;
    if (s.rate > 0) {
        // Only the part of the step inside the duration counts: with duration 1, a step from 0.95
        // to 1.05 emits for 0.05 s.
        float emitTime = std::min(time_, std::max(s.duration, 0.f)) - std::min(before, std::max(s.duration, 0.f));
        pending_ += s.rate * std::max(emitTime, 0.f);
        // The fraction is carried over: 0.16 a step yields its first particle on the seventh step,
        // at 1.12, leaving 0.12.
        auto whole = static_cast<int>(pending_);
        pending_ -= static_cast<float>(whole);
        due += whole;
    }
    if (due > 0) Emit(due);
    if (time_ >= s.duration) {
        // The test for a positive duration keeps fmod from dividing by zero; with a zero duration
        // emission ends after one step.
        if (s.loop && s.duration > 0) {
            // Bursts of the new pass that this step already reached fire in the next step.
            time_ = std::fmod(time_, s.duration);
            nextBurst_ = 0;
        } else {
            emitting_ = false;
        }
    }
}

void ParticleEmitter::OnUpdate(float dt) {
    Simulate(dt);
    // played_ keeps an emitter that has not begun from being removed.
    if (autoDestroy && played_ && !Busy()) GetNode().Destroy();
}

void ParticleEmitter::Draw(DrawList& list, const DrawState& state) const {
    if (live_ == 0) return;
    const ParticleSettings& s = settings;
    // World particles are stored in canvas units; take them back into the node's drawing space.
    Affine m = s.worldSpace ? state.matrix * GetNode().WorldMatrix().Inverse() : state.matrix;
    for (size_t i = 0; i < live_; ++i) {
        const Particle& p = particles_[i];
        float t = p.age / p.life;
        float alpha = 1;
        // Fades are shares of the lifetime: with fadeIn 0.2, an age of 10% gives alpha 0.5. Where
        // both fades overlap the smaller value wins.
        if (s.fadeIn > 0 && t < s.fadeIn) alpha = t / s.fadeIn;
        if (s.fadeOut > 0 && t > 1 - s.fadeOut) alpha = std::min(alpha, (1 - t) / s.fadeOut);
        Color c = color * p.tint * Color::Lerp(s.colorStart, s.colorEnd, t);
        c.a *= alpha * state.alpha;
        if (c.a <= 0.002f) continue;
        const SpriteFrame* frame = sprites.empty() ? nullptr : sprites[p.sprite];
        float size = p.size * (1 + (s.sizeEnd - 1) * t);
        Vec2 half{size / 2, size / 2};
        // `size` is the longer side: a 64 by 32 frame at size 10 draws 10 by 5.
        if (frame && frame->size.x > 0 && frame->size.y > 0) {
            float longest = std::max(frame->size.x, frame->size.y);
            half = {size * frame->size.x / longest / 2, size * frame->size.y / longest / 2};
        }
        float degrees = p.rotation;
        // Stretching lengthens the quad by speed * stretch and turns it along the flight, in place
        // of its own rotation.
        if (s.stretch > 0) {
            float speed = p.velocity.Length();
            half.x += speed * s.stretch / 2;
            degrees = std::atan2(p.velocity.y, p.velocity.x) / kDegToRad;
        }
        // Turning over like paper: the width follows the cosine of the flip.
        if (p.flutter != 0) half.x *= std::fabs(std::cos(p.phase * 2 * kPi)) * 0.85f + 0.15f;
        Affine place = m * Affine::Compose(p.position, degrees, {1, 1});
        Vec2 corners[4] = {place.Apply({-half.x, -half.y}), place.Apply({half.x, -half.y}),
                           place.Apply({half.x, half.y}), place.Apply({-half.x, half.y})};
        list.AddQuad(frame ? frame->texture : TextureId{}, corners, frame ? frame->uv : Rect{0, 0, 1, 1}, c, s.blend);
    }
}

}  // namespace cv
