/*
 * Shows and hides a hand that points at the next tap. The outer node is placed and mirrored, while
 * the inner one carries the sprite that fades and rocks. Create must run first, since showing and
 * hiding work on the nodes it builds.
 */
#include "gameplay/board/tutorial_manager.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "engine/scene/world.h"
#include "gameplay/board/two_dimension_object.h"
#include "platform/preferences.h"

namespace cv {

namespace {
struct TutorialSlot {
    Ref<TutorialManager> manager;
};
constexpr float kRestTilt = 2, kRockTilt = 24;
}  // namespace

TutorialManager* TutorialManager::Instance(World& world) {
    return world.Statics<TutorialSlot>().manager.TryGet();
}

void TutorialManager::OnCreated() {
    GetWorld().Statics<TutorialSlot>().manager = this;
}

TutorialManager& TutorialManager::Create(Node& board) {
    Node& node = board.AddChild("Tutorial");
    TutorialManager& manager = node.Add<TutorialManager>();
    Node& hand = node.AddChild("Hand");
    hand.overrideSorting = true;
    hand.sortingOrder = 200;
    Node& viewNode = hand.AddChild("View");
    // The finger's tip at the hand's origin.
    viewNode.position = {0.35f, -0.45f};
    manager.view = &viewNode.Add<BoardSprite>();
    manager.view->SetSprite("icons/hand");
    manager.hand = &hand;
    hand.SetActive(false);
    return manager;
}

bool TutorialManager::TutorialCompleted() const {
    Preferences* prefs = Device::Of(GetWorld()).preferences;
    return !prefs || prefs->GetInt(KeyUtils::PlayerCompletedTutorial, 0) == 1;
}

void TutorialManager::StopHand() {
    handRotateLoop.Kill();
    KillTweens(view->GetNode());
    // The fades run on the sprite, not on its node. A fade-out left running would switch off a
    // freshly shown hand when it completes.
    KillTweens(*view);
    view->GetNode().rotation = kRestTilt;
}

void TutorialManager::ShowHand(Vec2 position, bool isRightHand, bool forceToShow) {
    if (!forceToShow) {
        if (TutorialCompleted()) return;
        // Forced shows skip this count, which HideHand reads to decide whether it does anything.
        ++TutorialStep;
    }
    hand->scale = {isRightHand ? 1.f : -1.f, 1};
    StopHand();
    view->color.a = 0;
    hand->SetActive(true);
    // Board space: the parent may sit anywhere under the board.
    Affine parent = hand->Parent() ? BoardSpaceOf(*hand->Parent()) : Affine{};
    // The target is in board space but a node's position is relative to its parent. Under an
    // unscaled, unrotated parent at (2, 1), the point (5, 4) becomes (3, 3).
    hand->position = parent.Inverse().Apply(position);
    BoardSprite* sprite = view;
    Node& viewNode = view->GetNode();
    TweenTo(
        view, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 1, 0.3f)
        .SetEase(Ease::Linear);
    // The delay matches the 0.3 second fade-in, so the hand is fully visible before it rocks. The
    // loop goes on until StopHand kills it.
    handRotateLoop = Sequence(this)
                         .Append(DoRotate(viewNode, kRockTilt, 0.35f).SetEase(Ease::Linear))
                         .Append(DoRotate(viewNode, kRestTilt, 0.5f).SetEase(Ease::Linear))
                         .SetLoops(-1)
                         .SetDelay(0.3f);
}

void TutorialManager::HideHand(bool toggleTut) {
    // With a count of 0 or 1 nothing below happens: no fade, no saved flag and no raycast message.
    if (TutorialStep <= 1) return;
    // Level 1 never saves the flag; from level 2 on it is saved, and unforced shows then return
    // early.
    if (currentLevel > 1 && toggleTut)
        if (Preferences* prefs = Device::Of(GetWorld()).preferences)
            prefs->SetInt(KeyUtils::PlayerCompletedTutorial, 1);
    MessageSystem::TriggerEvent(MessageKey::GameConsole::EnableCanvasRaycast, true);
    StopHand();
    BoardSprite* sprite = view;
    Node* handNode = hand;
    TweenTo(
        view, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0, 0.35f)
        .SetEase(Ease::Linear)
        .OnComplete([handNode] { handNode->SetActive(false); });
}

}  // namespace cv
