/*
 * Builds board effects on demand and keeps the returned ones in a queue for each kind. GetEffect
 * reuses a waiting node or calls Make, and ReturnToPool parks the node, switched off, under the
 * manager. Switching a parked node on again replays its particles through
 * BoardEffect::OnActivated, so callers need not start them. The plate burst is built to destroy
 * itself instead of waiting to be returned.
 */
#include "gameplay/board/pool_effect_manager.h"

#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/board_sprite.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"effects"};

struct PoolSlot {
    Ref<PoolEffectManager> pool;
};

// Particles are set in canvas pixels: a child turns them the board's way up.
ParticleEmitter& AddParticles(Node& effect, ParticleSettings settings, const char* sprite, int order) {
    Node& view = effect.AddChild("Particles");
    // The negative y scale turns the canvas's downward y into the board's upward y, and the
    // division turns pixels into board units.
    view.scale = {1 / kBoardPixelsPerUnit, -1 / kBoardPixelsPerUnit};
    view.overrideSorting = true;
    view.sortingOrder = order;
    auto& emitter = view.Add<ParticleEmitter>();
    emitter.settings = std::move(settings);
    // BoardEffect::Play starts the particles, so the emitter must not also start by itself.
    emitter.playOnStart = false;
    if (AssetStore* store = AssetStore::Find())
        if (const SpriteFrame* frame = store->TrySprite(sprite)) emitter.sprites.push_back(frame);
    return emitter;
}
}  // namespace

void BoardEffect::Play() {
    std::vector<ParticleEmitter*> emitters;
    GetNode().GetInChildren(emitters);
    for (ParticleEmitter* emitter : emitters) {
        // Particles left from the node's last use are dropped, so that a reused effect starts
        // afresh.
        emitter->Clear();
        emitter->Play();
    }
}

void OneShotEffect::OnUpdate(float) {
    std::vector<ParticleEmitter*> emitters;
    GetNode().GetInChildren(emitters);
    for (ParticleEmitter* emitter : emitters)
        if (emitter->Busy()) return;
    GetNode().Destroy();
}

PoolEffectManager* PoolEffectManager::Instance(World& world) {
    return world.Statics<PoolSlot>().pool.TryGet();
}

void PoolEffectManager::OnCreated() {
    GetWorld().Statics<PoolSlot>().pool = this;
    BoardLinks::Of(GetWorld()).effects = this;
}

void PoolEffectManager::OnDestroyed() {
    BoardLinks& links = BoardLinks::Of(GetWorld());
    // The link is cleared only while it still points here, so a manager registered later keeps its
    // place.
    if (links.effects == this) links.effects = nullptr;
}

Node& PoolEffectManager::Make(GameplayEffectType type, Node& parent) {
    Node& effect = parent.AddChild("Effect");
    // The component is added first, when its node has no particles yet: it plays them once they are
    // all there (below).
    BoardEffect& player =
        type == GameplayEffectType::shapeCollect ? effect.Add<OneShotEffect>() : effect.Add<BoardEffect>();
    switch (type) {
        case GameplayEffectType::clickScrew: {
            ParticleSettings sparks = particle_presets::Sparks();
            sparks.bursts = {{0, 10}};
            sparks.radius = 26;
            sparks.speedMin = 220;
            sparks.speedMax = 420;
            // Order 103 puts the sparks above a lifted screw, which is drawn at 101.
            AddParticles(effect, sparks, "kit/spark", 103);
            break;
        }
        case GameplayEffectType::shapeHit: {
            ParticleSettings sparks = particle_presets::Sparks();
            sparks.bursts = {{0, 8}};
            AddParticles(effect, sparks, "kit/spark", 40);
            break;
        }
        case GameplayEffectType::addMoreIcon: {
            // The badge is a plain sprite with no emitters, so Play finds nothing to start on it.
            effect.overrideSorting = true;
            effect.sortingOrder = 3;
            effect.Add<BoardSprite>().SetSprite("board/ad_badge");
            break;
        }
        case GameplayEffectType::shapeCollect: {
            ParticleSettings puff = particle_presets::Puff();
            AddParticles(effect, puff, "kit/glow", 60);
            ParticleSettings sparks = particle_presets::Sparks();
            sparks.bursts = {{0, 18}};
            sparks.angleMin = 200;
            // In canvas space, where y points down, 270 degrees is straight up. The range 200 to
            // 340 is a fan of 70 degrees to either side of it, and the positive gravity then pulls
            // the sparks back down.
            sparks.angleMax = 340;  // up, out of the bottom edge
            sparks.gravity = {0, 900};
            AddParticles(effect, sparks, "kit/spark", 61);
            break;
        }
        case GameplayEffectType::boomEfx: {
            ParticleSettings puff = particle_presets::Puff();
            puff.sizeMin = 60;
            puff.sizeMax = 110;
            AddParticles(effect, puff, "kit/glow", 104);
            AddParticles(effect, particle_presets::Sparks(), "kit/spark", 105);
            break;
        }
        case GameplayEffectType::sparkle: {
            ParticleSettings sparkle = particle_presets::Sparks();
            sparkle.colorStart = {1, 1, 0.8f, 1};
            sparkle.colorEnd = {1, 0.85f, 0.3f, 1};
            sparkle.gravity = {};
            AddParticles(effect, sparkle, "kit/spark", 104);
            break;
        }
    }
    // Under an inactive parent nothing plays yet; OnActivated does it when the node becomes
    // active.
    if (effect.ActiveInHierarchy()) player.Play();
    return effect;
}

Node* PoolEffectManager::GetEffect(GameplayEffectType type, Node* parent) {
    Node& under = parent ? *parent : GetNode();
    // The lookup creates the entry for this kind if it is new. ReturnToPool depends on that: it
    // refuses a kind that was never asked for.
    EffectData& data = effects[type];
    while (!data.queueEffect.empty()) {
        Ref<Node> next = data.queueEffect.front();
        data.queueEffect.pop_front();
        // A waiting node may have been destroyed, or be about to be. Such entries are dropped and
        // the search goes on to the next one.
        if (Node* effect = next.TryGet(); effect && !effect->Destroying()) {
            // The new parent is set before the node is switched on, so the particles start in
            // their new place.
            effect->SetParent(under);
            effect->SetActive(true);
            return effect;
        }
    }
    return &Make(type, under);
}

void PoolEffectManager::ReturnToPool(Node& effect, GameplayEffectType type, float delay) {
    if (delay > 0) {
        // The node is passed on as a Ref because it may be destroyed during the wait.
        Start(ReturnLater(&effect, type, delay));
        return;
    }
    auto found = effects.find(type);
    if (found == effects.end()) {
        kLog.Error("No have effect in Dictionary");
        return;
    }
    // Moving the node under the manager keeps it from being destroyed along with the board node it
    // was shown on.
    effect.SetParent(GetNode());
    effect.SetActive(false);
    found->second.queueEffect.emplace_back(&effect);
}

Routine PoolEffectManager::ReturnLater(Ref<Node> effect, GameplayEffectType type, float delay) {
    co_await Seconds(delay);
    // The call leaves out the delay, which defaults to 0, so the node is parked now instead of
    // waiting again.
    if (Node* node = effect.TryGet(); node && !node->Destroying()) ReturnToPool(*node, type);
}

}  // namespace cv
