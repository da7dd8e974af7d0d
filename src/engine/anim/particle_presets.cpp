/*
 * Fills in a ParticleSettings per effect and returns it by value, so a caller can change its copy
 * freely. Fields not set here keep the struct's defaults; `rate` is one of them, so these effects
 * come from bursts alone.
 */
#include "engine/anim/particle_presets.h"

namespace cv::particle_presets {

ParticleSettings Confetti() {
    ParticleSettings s;
    // 140 particles in all, under the cap of 220; the second burst falls inside the 0.8 seconds of
    // emission.
    s.bursts = {{0, 90}, {0.35f, 50}};
    s.duration = 0.8f;
    s.maxParticles = 220;
    s.area = {900, 40};
    s.lifetimeMin = 2.6f;
    s.lifetimeMax = 3.6f;
    // Thrown up and outwards, then slowed hard by the air so they drift rather than drop.
    s.speedMin = 500;
    s.speedMax = 1100;
    // Straight up is 270, so the fan reaches 35 degrees to either side of it.
    s.angleMin = 235;
    s.angleMax = 305;
    s.gravity = {0, 900};
    s.drag = 2.2f;
    s.rotationMin = 0;
    s.rotationMax = 360;
    s.spinMin = -360;
    s.spinMax = 360;
    s.flutterMin = 0.8f;
    s.flutterMax = 2.2f;
    s.sizeMin = 22;
    s.sizeMax = 34;
    s.sizeEnd = 0.9f;
    s.palette = {{1.00f, 0.82f, 0.20f, 1}, {0.98f, 0.36f, 0.36f, 1}, {0.35f, 0.78f, 0.35f, 1},
                 {0.30f, 0.62f, 0.98f, 1}, {0.78f, 0.45f, 0.95f, 1}, {1.00f, 0.60f, 0.20f, 1}};
    s.fadeOut = 0.2f;
    return s;
}

ParticleSettings Sparks() {
    ParticleSettings s;
    s.bursts = {{0, 14}};
    s.duration = 0.1f;
    s.maxParticles = 32;
    s.radius = 12;
    s.onRim = true;
    s.lifetimeMin = 0.18f;
    s.lifetimeMax = 0.35f;
    s.speedMin = 350;
    s.speedMax = 700;
    s.gravity = {0, 1400};
    s.drag = 4;
    s.sizeMin = 6;
    s.sizeMax = 10;
    s.sizeEnd = 0.4f;
    // A spark of size 10 at speed 700 is 10 + 700 * 0.035 = 34.5 long.
    s.stretch = 0.035f;
    s.colorStart = {1.0f, 0.95f, 0.75f, 1};
    s.colorEnd = {1.0f, 0.55f, 0.15f, 1};
    s.fadeOut = 0.5f;
    s.blend = BlendMode::Additive;
    return s;
}

ParticleSettings Puff() {
    ParticleSettings s;
    s.bursts = {{0, 10}};
    s.duration = 0.1f;
    s.maxParticles = 24;
    s.radius = 30;
    s.lifetimeMin = 0.45f;
    s.lifetimeMax = 0.7f;
    s.speedMin = 40;
    s.speedMax = 120;
    s.drag = 2.5f;
    s.rotationMax = 360;
    s.spinMin = -60;
    s.spinMax = 60;
    s.sizeMin = 70;
    s.sizeMax = 110;
    // Above 1, so it grows: born at 100, it ends at 180.
    s.sizeEnd = 1.8f;
    s.colorStart = {1, 1, 1, 0.8f};
    s.colorEnd = {0.95f, 0.92f, 0.86f, 0.6f};
    s.fadeIn = 0.15f;
    s.fadeOut = 0.6f;
    return s;
}

}  // namespace cv::particle_presets
