#pragma once
#include <deque>
#include <map>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "gameplay/board/board_links.h"

namespace cv {

// The short-lived board effects, kept per kind and reused: tap sparks, impact sparks, the ad badge of
// a locked hole, the burst of a plate leaving, a bomb's blast and a key's sparkle.
class PoolEffectManager : public Component, public BoardEffects {
public:
    struct EffectData {
        std::deque<Ref<Node>> queueEffect;
    };

    static PoolEffectManager* Instance(World& world);

    std::map<GameplayEffectType, EffectData> effects;

    Node* GetEffect(GameplayEffectType type, Node* parent) override;
    void ReturnToPool(Node& effect, GameplayEffectType type, float delay = 0) override;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Node& Make(GameplayEffectType type, Node& parent);
    Routine ReturnLater(Ref<Node> effect, GameplayEffectType type, float delay);
};

// Plays an effect's particles whenever it is taken from the pool, and when it is first made.
class BoardEffect : public Component {
public:
    void Play();
    void OnActivated() override { Play(); }
};

// An effect nobody gives back (the burst of a plate leaving the board): it removes itself once its
// particles are gone.
class OneShotEffect : public BoardEffect {
public:
    void OnUpdate(float dt) override;
};

}  // namespace cv
