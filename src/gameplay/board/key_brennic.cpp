/*
 * Puts a key on the board as a child node of its screw and runs its release. A plate touching the
 * trigger circle unlocks the screw at once, while a routine then plays the flight and hides the
 * lock. The resting pose recorded in OnStarted is what later resets and exports read, and
 * isTrigger keeps further touches from starting a second release until InitKeyState clears it.
 */
#include "gameplay/board/key_brennic.h"

#include "core/sound/audio_manager.h"
#include "engine/anim/tween.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"

namespace cv {

KeyBrennic& KeyBrennic::Create(Node& screw) {
    Node& node = screw.AddChild("Key");
    node.overrideSorting = true;
    node.sortingOrder = 99;  // under the screws, over every plate
    node.Add<BoardSprite>();
    KeyBrennic& key = node.Add<KeyBrennic>();
    key.collider = &node.Add<CircleCollider>(kRadius);
    key.collider->SetTrigger(true);
    key.collider->SetLayer(kKeyLayer);
    key.collider->SetTag("key");
    key.collider->overlapBegin.Connect(&key, &KeyBrennic::OnOverlap);
    return key;
}

void KeyBrennic::Setup(ScrewType lock) {
    if (lock == ScrewType::RedLock) SetSprite("board/key_red");
    if (lock == ScrewType::BlueLock) SetSprite("board/key_blue");
}

const KeyBrennicData& KeyBrennic::GetKeyBrennicData() {
    // Without a stored record, the first call takes the node's position then and keeps it, so
    // later calls return that same snapshot even if the node has moved.
    if (!keyBrennicdata) keyBrennicdata = KeyBrennicData{GetNode().position, {}, {1, 1, 1}};
    return *keyBrennicdata;
}

void KeyBrennic::SetKeyBrennicData(const KeyBrennicData& data) {
    keyBrennicdata = data;
    GetNode().position = data.localPosition;
}

KeyBrennicData KeyBrennic::GetLatestData(bool inTool) {
    KeyBrennicData data = GetKeyBrennicData();
    Node& node = GetNode();
    if (inTool) {
        data.localPosition = node.position;
        data.localRotation = {0, 0, node.rotation};
        data.localScale = {node.scale.x, node.scale.y, 1};
    } else {
        data.localPosition = keyPos;
        data.localRotation = {0, 0, keyRot};
        data.localScale = {keyScale.x, keyScale.y, 1};
    }
    keyBrennicdata = data;
    return data;
}

void KeyBrennic::OnStarted() {
    isInit = true;
    keyPos = GetNode().position;
    keyRot = GetNode().rotation;
    keyScale = GetNode().scale;
    InitKeyState();
}

void KeyBrennic::OnActivated() {
    // Brought back by an undo: it can be set off again.
    if (isInit) InitKeyState();
}

void KeyBrennic::OnDeactivated() {
    flight_.Stop();
}

void KeyBrennic::InitKeyState() {
    isTrigger = false;
    flight_.Stop();
    // Tweens go before the scale is restored, since one still running would overwrite it.
    KillTweens(GetNode());
    GetNode().scale = keyScale;
}

void KeyBrennic::OnOverlap(const Contact& contact) {
    if (isTrigger || !contact.other || contact.other->Tag() != "Shape") return;
    Screw* screw = GetNode().Parent() ? GetNode().Parent()->Get<Screw>() : nullptr;
    if (Level* level = GetNode().GetInParent<Level>())
        BoardLinks::PlayEffect(GetWorld(), GameplayEffectType::sparkle, level->GetNode(), XYPosition(), 2);
    isTrigger = true;
    if (!screw) return;
    // Free at once: the screw answers taps while the key is still flying.
    screw->screwType = ScrewType::None;
    // The handle is kept so that deactivating or resetting the key can stop the routine midway.
    flight_ = Start(AnimMoveToLock(screw));
}

Routine KeyBrennic::AnimMoveToLock(Ref<Screw> screw) {
    Node& node = GetNode();
    // Sizes are relative to the resting scale: a key at 0.5 swells to 0.8, then settles at 0.55.
    co_await DoScale(node, keyScale * 1.6f, 0.2f).SetEase(Ease::OutSine);
    co_await DoScale(node, keyScale * 1.1f, 0.2f).SetEase(Ease::InSine);
    // The move is not awaited, so its sound starts with it; the wait below matches its length, and
    // the lock goes about 1.05 seconds after the touch.
    DoMove(node, {0, 0}, 0.65f).SetEase(Ease::InOutSine);
    PlaySfx(SoundSfx::shapeCollideKey);
    co_await Seconds(0.65);
    // The screw may have been destroyed during the waits, so the reference is checked again.
    if (Screw* target = screw.TryGet()) target->HideLock();
    PlaySfx(SoundSfx::keyColllideLock);
    node.SetActive(false);
}

}  // namespace cv
