/*
 * Turns the first touch between a plate and something else into a sound and, for a hard hit, a
 * spark. It listens to the collider only while active, and judges the hit by the body's own speed
 * and spin, not by the contact. Sparks are borrowed from the board's effects and handed back after
 * a delay.
 */
#include "gameplay/board/shape_collision_handler.h"

#include <cmath>

#include "core/sound/audio_manager.h"
#include "engine/physics/body.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/level.h"

namespace cv {

namespace {
// Slower than this a touch makes no sound; faster than the second pair it sparks.
constexpr float kQuietSpeed = 0.2f, kQuietSpin = 5;
constexpr float kSparkSpeed = 0.6f, kSparkSpin = 10;
constexpr float kSparkSeconds = 0.5f;
}  // namespace

void ShapeCollisionHandler::OnActivated() {
    if (collider) collider->contactBegin.Connect(this, &ShapeCollisionHandler::OnContactBegin);
}

void ShapeCollisionHandler::OnDeactivated() {
    if (collider) collider->contactBegin.Disconnect(*this);
}

void ShapeCollisionHandler::OnContactBegin(const Contact& contact) {
    if (!body) return;
    float speed = body->Velocity().Length();
    float spin = std::fabs(body->AngularVelocity());
    // Both must be low for silence: a speed of 0.1 with a spin of 6 still sounds. For the spark
    // either one is enough.
    if (speed < kQuietSpeed && spin < kQuietSpin) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfxHaveDelay(SoundSfx::WoodCollision, 0.2f);
    if (speed >= kSparkSpeed || spin >= kSparkSpin) PlayFrictionFire(contact.point);
}

void ShapeCollisionHandler::PlayFrictionFire(Vec2 position) {
    Level* level = GetNode().GetInParent<Level>();
    BoardEffects* effects = BoardLinks::Of(GetWorld()).effects;
    // Without a level or effects only the spark is skipped; the sound has already been asked for.
    if (!level || !effects) return;
    Node* spark = effects->GetEffect(GameplayEffectType::shapeHit, nullptr);
    if (!spark) return;
    spark->SetWorldPosition(BoardToCanvas(level->GetNode()).Apply(position));
    // Just above the plate that struck.
    spark->overrideSorting = true;
    spark->sortingOrder = GetNode().sortingOrder + 1;
    effects->ReturnToPool(*spark, GameplayEffectType::shapeHit, kSparkSeconds);
}

}  // namespace cv
