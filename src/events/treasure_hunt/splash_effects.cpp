/*
 * Sets up two particle effects, a short splash and looping foam, on an emitter the node already
 * has or is given. Playing them is left to the caller, who receives the emitter.
 */
#include "events/treasure_hunt/splash_effects.h"

#include "engine/anim/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace cv {

namespace {

// Calling this again on a node reuses its emitter. Without a usable "sprite" image the emitter
// keeps the sprites it had.
ParticleEmitter& Emitter(Node& node) {
    ParticleEmitter* emitter = node.Get<ParticleEmitter>();
    if (!emitter) emitter = &node.Add<ParticleEmitter>();
    emitter->playOnStart = false;
    if (Node* sprite = node.FindById("sprite"))
        if (Image* image = sprite->Get<Image>(); image && image->sprite) emitter->sprites = {image->sprite};
    return *emitter;
}

}  // namespace

ParticleEmitter& AttachSplash(Node& node) {
    ParticleEmitter& emitter = Emitter(node);
    ParticleSettings& s = emitter.settings;
    s.bursts = {{0, 16}, {0.12f, 8}};
    // The duration must cover the second burst at 0.12 s. Both together make 24 drops, within the
    // limit of 40.
    s.duration = 0.2f;
    s.maxParticles = 40;
    s.area = {70, 8};
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.85f;
    s.speedMin = 260;
    s.speedMax = 520;
    // Up, and a little to either side.
    s.angleMin = 235;
    s.angleMax = 305;
    // Positive y points down, so 270 degrees is straight up. At most, 520 / 1500 gives about 0.35
    // s of rising, so even the shortest-lived drop falls back.
    s.gravity = {0, 1500};
    s.sizeMin = 16;
    s.sizeMax = 30;
    s.sizeEnd = 0.5f;
    s.fadeOut = 0.4f;
    return emitter;
}

ParticleEmitter& AttachFoam(Node& node) {
    ParticleEmitter& emitter = Emitter(node);
    ParticleSettings& s = emitter.settings;
    // Foam comes from the steady rate alone: 24 a second living up to 1.1 s is about 26 at once,
    // under the limit of 60.
    s.bursts = {};
    s.rate = 24;
    s.duration = 2.f;
    s.loop = true;
    s.maxParticles = 60;
    s.area = {260, 20};
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.1f;
    s.speedMin = 20;
    s.speedMax = 70;
    s.angleMin = 200;
    s.angleMax = 340;
    s.sizeMin = 26;
    s.sizeMax = 52;
    s.sizeEnd = 1.6f;
    s.colorStart = {1, 1, 1, 0.9f};
    s.colorEnd = {1, 1, 1, 0.4f};
    s.fadeIn = 0.15f;
    s.fadeOut = 0.6f;
    return emitter;
}

}  // namespace cv
