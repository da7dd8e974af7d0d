/*
 * Moves one avatar through a chain of timed steps: a squash and stretch, an arc to a target node,
 * then either a landing or a slide under the water. Jump and Die start the two chains, which share
 * TakeOff and Hop and differ in the callback that ends the arc. The root node carries position and
 * squash while the picture inside it carries tilt and sinking, so Reset has to clear the tweens of
 * both.
 */
#include "events/treasure_hunt/treasure_player_ui.h"

#include "events/treasure_hunt/splash_effects.h"

#include <functional>

#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "platform/random.h"
#include "shop/profile/profile_manager.h"
#include "shop/profile/user_data.h"

namespace cv {

namespace {

constexpr float kStep = 0.1f;
constexpr float kHopSeconds = 0.4f;
// The top of a hop above the straight line, in canvas units.
constexpr Vec2 kHopLift{0, -120};

void ShowSprite(Image* image, const SpriteFrame* sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->GetNode().SetActive(sprite != nullptr);
}

}  // namespace

TreasurePlayerUI& TreasurePlayerUI::Make(Node& parent) {
    Node& made = Layouts::Instantiate(std::string(kLayout), parent);
    auto* avatar = made.Get<TreasurePlayerUI>();
    return avatar ? *avatar : made.Add<TreasurePlayerUI>();
}

void TreasurePlayerUI::OnCreated() {
    Bind();
}

void TreasurePlayerUI::Bind() {
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    ava = &node.Find<Image>("ava");
    // Recorded once, before anything sinks the picture: Reset and Sink both measure from this
    // spot, and a later reading could catch it under water.
    avaRest_ = ava->GetNode().position;
    if (Node* found = node.FindById("frame")) frame = found->Get<Image>();
    if (Node* found = node.FindById("particle")) particle = &AttachSplash(*found);
}

void TreasurePlayerUI::OnDeactivated() {
    Reset();
}

void TreasurePlayerUI::OnDestroyed() {
    KillTweens(GetNode());
    if (ava) KillTweens(ava->GetNode());
}

void TreasurePlayerUI::SetPlayerVisual() {
    Bind();
    const ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    LB_UserInfo info = UserData::Info();
    ShowSprite(ava, profile->GetAvaAt(info.extra.ava));
    ShowSprite(frame, profile->GetFrame(info.frame));
    // The picture itself always shows: the frame alone may be absent.
    ava->GetNode().SetActive(true);
}

void TreasurePlayerUI::SetRandomVisual() {
    Bind();
    const ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    ShowSprite(ava, profile->GetRandomAva());
    ShowSprite(frame, profile->GetRandomFrame());
    ava->GetNode().SetActive(true);
}

void TreasurePlayerUI::Show() {
    GetNode().SetActive(true);
    Lift(false);
}

void TreasurePlayerUI::Hide() {
    GetNode().SetActive(false);
    Lift(false);
}

// Undoes what a hop or a fall changes in scale, tilt and picture, but leaves the node's parent and
// position alone. An avatar caught in the air stays on flyLayer until SetPos or Land moves it.
void TreasurePlayerUI::Reset() {
    Bind();
    KillTweens(GetNode());
    KillTweens(ava->GetNode());
    GetNode().scale = {1, 1};
    ava->GetNode().position = avaRest_;
    ava->GetNode().rotation = 0;
    inAir_ = false;
    sunk_ = false;
    Lift(false);
}

void TreasurePlayerUI::SetPos(Node& parent, Vec2 position) {
    Reset();
    Node& node = GetNode();
    node.SetParent(parent);
    node.SetSiblingIndex(0);
    node.position = position;
    node.scale = {1, 1};
}

void TreasurePlayerUI::Lift(bool on) {
    // In the air the avatar rides over every island; on the ground it goes back under the islands in
    // front of it, where the land puts it.
    if (!on || !flyLayer) return;
    Node& node = GetNode();
    // Read before the change of parent and written back after it, so the avatar does not shift on
    // screen.
    Vec2 world = node.WorldPosition();
    node.SetParent(*flyLayer);
    node.SetWorldPosition(world);
}

void TreasurePlayerUI::TakeOff(std::function<void()> then) {
    Node& node = GetNode();
    Tween sequence = Sequence(&node);
    sequence.Append(DoScale(node, Vec2{1.1f, 0.9f}, kStep));
    sequence.Append(DoScale(node, Vec2{0.9f, 1.1f}, kStep));
    // Runs 0.2 seconds in, with the node still stretched; Hop brings the scale back to 1.
    sequence.AppendCallback(std::move(then));
}

// The jump tween works in the coordinates of the node's current parent, so the target is converted
// first: the node stands at the target to give its world position, goes back, takes that world
// position to give `to`, and returns to `now`. With an unscaled parent at (100, 100), a target at
// (300, 500) gives `to` (200, 400). Hop leaves the node under the parent it flew on; `then` has to
// move it.
void TreasurePlayerUI::Hop(Node& parent, Vec2 offset, std::function<void()> then) {
    PlaySfx(SoundSfx::Jump);
    Node& node = GetNode();
    // Where the avatar will stand, found by standing it there for a moment.
    Node* from = node.Parent();
    Vec2 start = node.position;
    node.SetParent(parent);
    node.position = offset;
    Vec2 world = node.WorldPosition();
    if (from) node.SetParent(*from);
    node.position = start;
    Vec2 now = node.WorldPosition();
    node.SetWorldPosition(world);
    Vec2 to = node.position;
    node.SetWorldPosition(now);

    // The tilt leans towards the middle of the crowd: clockwise (on the canvas) for one standing left
    // of its stand point.
    float tilt = static_cast<float>(Device::Rand().Range(8, 12));
    // With a roll of 10, an avatar that stood at x below 0 turns by +10, and one at 0 or above by
    // -10.
    float angle = leftOfCrowd_ ? tilt : -tilt;
    Tween sequence = Sequence(&node);
    sequence.Append(DoJump(node, to, kHopLift, 1, kHopSeconds).SetEase(Ease::InCubic));
    sequence.Join(DoScale(node, 1.f, kStep));
    sequence.Join(DoRotate(ava->GetNode(), angle, kStep));
    sequence.AppendCallback(std::move(then));
}

void TreasurePlayerUI::Jump(Node& parent, Vec2 offset) {
    Bind();
    Reset();
    GetNode().SetActive(true);
    // Must come before Lift, after which position is counted from flyLayer.
    leftOfCrowd_ = GetNode().position.x < 0;
    inAir_ = true;
    Lift(true);
    Ref<Node> target(&parent);
    Ref<TreasurePlayerUI> self(this);
    // Avatar or island may be gone when a step runs, so each step looks both up again and the
    // chain ends if either is missing. Touchdown comes after 0.6 seconds (0.2 take-off, 0.4 arc).
    TakeOff([self, target, offset] {
        TreasurePlayerUI* avatar = self.TryGet();
        Node* island = target.TryGet();
        if (!avatar || !island) return;
        avatar->Hop(*island, offset, [self, target, offset] {
            TreasurePlayerUI* avatar = self.TryGet();
            Node* island = target.TryGet();
            if (avatar && island) avatar->Land(*island, offset);
        });
    });
}

void TreasurePlayerUI::DelayJump(Node& parent, Vec2 offset, float delay) {
    Bind();
    GetNode().SetActive(true);
    Ref<Node> target(&parent);
    Ref<TreasurePlayerUI> self(this);
    // The wait itself does not set inAir_; Jump does, once the delay is over.
    DelayedCall(&GetNode(), delay, [self, target, offset] {
        TreasurePlayerUI* avatar = self.TryGet();
        Node* island = target.TryGet();
        if (avatar && island) avatar->Jump(*island, offset);
    });
}

void TreasurePlayerUI::Land(Node& parent, Vec2 offset) {
    Node& node = GetNode();
    // Ends the hop's tweens first, so that none moves the node off its final place. inAir_ clears
    // at touchdown, before the 0.3 seconds of settling are over.
    KillTweens(node);
    node.SetParent(parent);
    node.SetSiblingIndex(0);
    node.position = offset;
    inAir_ = false;
    Tween sequence = Sequence(&node);
    sequence.Append(DoScale(node, Vec2{1.1f, 0.9f}, kStep));
    sequence.Join(DoRotate(ava->GetNode(), 0.f, kStep));
    sequence.Append(DoScale(node, Vec2{0.9f, 1.1f}, kStep));
    sequence.Append(DoScale(node, Vec2{1.f, 1.f}, kStep));
}

void TreasurePlayerUI::Die(Node& parent) {
    Bind();
    if (!GetNode().ActiveInHierarchy()) return;
    float delay = Device::Rand().Range(0.1f, 0.5f);
    Ref<Node> target(&parent);
    Ref<TreasurePlayerUI> self(this);
    // With a wait of 0.3 seconds, the take-off starts at 0.3, the arc at 0.5 and the splash comes
    // at 0.9.
    DelayedCall(&GetNode(), delay, [self, target] {
        TreasurePlayerUI* avatar = self.TryGet();
        Node* sea = target.TryGet();
        if (avatar && sea) avatar->Fall(*sea);
    });
}

void TreasurePlayerUI::Fall(Node& parent) {
    PlaySfx(SoundSfx::jumpFail);
    leftOfCrowd_ = GetNode().position.x < 0;
    inAir_ = true;
    Lift(true);
    Ref<Node> target(&parent);
    Ref<TreasurePlayerUI> self(this);
    TakeOff([self, target] {
        TreasurePlayerUI* avatar = self.TryGet();
        Node* sea = target.TryGet();
        if (!avatar || !sea) return;
        avatar->Hop(*sea, {0, 0}, [self, target] {
            TreasurePlayerUI* avatar = self.TryGet();
            Node* sea = target.TryGet();
            if (!avatar || !sea) return;
            Node& node = avatar->GetNode();
            KillTweens(node);
            node.SetParent(*sea);
            node.SetSiblingIndex(0);
            node.position = {0, 0};
            avatar->Sink();
        });
    });
}

void TreasurePlayerUI::Sink() {
    PlaySfx(SoundSfx::waterSplash, 0.4f);
    inAir_ = false;
    // Set at the splash, so Sunk() is already true while the picture is still going down.
    sunk_ = true;
    Node& picture = ava->GetNode();
    KillTweens(picture);
    // The picture moves and the root stays at the sea spot. y grows downwards, so a rest of -60
    // ends at 110. The wobble turns the picture from 0.15 to 3.15 seconds, within the 5 seconds of
    // sinking.
    DoMoveY(picture, avaRest_.y + kSinkDepth, 5.f);
    Tween wobble = Sequence(&picture);
    wobble.AppendInterval(0.15f);
    wobble.Append(DoShakeRotation(picture, 3.f, 15.f, 5));
    if (particle) particle->Play();
}

}  // namespace cv
