/*
 * Raises and sinks one island by moving a single child node between y 0 and kSunkDepth. Bind
 * collects the layout's nodes once and records where the artwork rests; Show, HideImmediately and
 * Hide call it first, so they do not depend on OnCreated having run. Drown and Sunk only read what
 * those calls left behind.
 */
#include "events/treasure_hunt/treasure_island_ui.h"

#include <string>

#include "engine/anim/particle_emitter.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "events/treasure_hunt/splash_effects.h"

namespace cv {

void TreasureIslandUI::OnCreated() {
    Bind();
}

void TreasureIslandUI::OnDestroyed() {
    // Hide's completion callbacks hold a bare `this`, so its tweens must end with the component.
    if (main) KillTweens(*main);
    if (art) KillTweens(*art);
}

void TreasureIslandUI::Bind() {
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    main = &node.Require("main");
    art = main->FindById("art");
    if (art) artRest_ = art->position;
    standPos = &node.Require("stand");
    drownPos.clear();
    // The search stops at the first missing number: with drown-0 and drown-2 alone, only drown-0
    // is kept.
    for (int i = 0;; ++i) {
        Node* spot = node.FindById("drown-" + std::to_string(i));
        if (!spot) break;
        drownPos.push_back(spot);
    }
    // Falls need somewhere to go; the stand point is the last resort of a layout without sea spots.
    if (drownPos.empty()) drownPos.push_back(standPos);
    if (Node* foam = node.FindById("particle")) particle = &AttachFoam(*foam);
}

void TreasureIslandUI::Show() {
    Bind();
    KillTweens(*main);
    if (art) {
        KillTweens(*art);
        art->position = artRest_;
    }
    main->position = {0, 0};
}

void TreasureIslandUI::HideImmediately() {
    Bind();
    KillTweens(*main);
    if (art) {
        KillTweens(*art);
        art->position = artRest_;
    }
    main->position = {0, kSunkDepth};
}

void TreasureIslandUI::Hide() {
    Bind();
    if (particle) particle->Play();
    KillTweens(*main, true);
    // The shake rides on the artwork, so that it does not fight the sinking of the whole island.
    if (art) {
        KillTweens(*art, true);
        DoShakePosition(*art, 1.f, {10, 10}, 20).OnComplete([this] { art->position = artRest_; });
    }
    // With InQuad, an island starting at 0 is about 65 units down (260 × 0.25) when the shake
    // ends, halfway through the 2 seconds.
    DoMoveY(*main, kSunkDepth, 2.f).SetEase(Ease::InQuad).OnComplete([this] {
        if (particle) particle->Stop();
    });
}

Node& TreasureIslandUI::Drown(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < drownPos.size()) return *drownPos[static_cast<size_t>(index)];
    return *drownPos.front();
}

bool TreasureIslandUI::Sunk() const {
    return main && main->position.y >= kSunkDepth - 0.5f;
}

}  // namespace cv
