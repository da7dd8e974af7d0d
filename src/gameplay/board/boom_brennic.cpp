/*
 * Hangs a bomb on a plate's body and sets it off when it touches a collider tagged Shape. Create
 * connects the collider's contactBegin to OnContact, which finds the struck plate, has its Shape
 * remove its screws and shows the explosion where the bomb is. The node is then made inactive, not
 * destroyed, and that same state makes OnContact ignore later contacts.
 */
#include "gameplay/board/boom_brennic.h"

#include "core/sound/audio_manager.h"
#include "core/sound/vibrator.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/level.h"
#include "gameplay/board/shape.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"board"};
}  // namespace

BoomBrennic& BoomBrennic::Create(Node& body) {
    Node& node = body.AddChild("Boom");
    node.overrideSorting = true;
    node.sortingOrder = 99;
    node.Add<BoardSprite>().SetSprite("board/bomb");
    BoomBrennic& boom = node.Add<BoomBrennic>();
    boom.collider = &node.Add<CircleCollider>(kRadius);
    boom.collider->SetLayer(kBoomLayer);
    boom.collider->SetTag("boom");
    boom.collider->contactBegin.Connect(&boom, &BoomBrennic::OnContact);
    return boom;
}

void BoomBrennic::SetBoomBrennicData(const cv::BoomBrennicData& data) {
    boomBrennicData = data;
    GetNode().position = data.localPosition;
    GetNode().rotation = data.localRotation.z;
}

// Position and rotation are read back from the node, over a default record if no data was set;
// only the z rotation is kept.
cv::BoomBrennicData BoomBrennic::GetLatesetData() {
    if (!boomBrennicData) boomBrennicData = cv::BoomBrennicData{};
    boomBrennicData->localPosition = GetNode().position;
    boomBrennicData->localRotation = {0, 0, GetNode().rotation};
    return *boomBrennicData;
}

void BoomBrennic::OnContact(const Contact& contact) {
    if (!contact.other || contact.other->Tag() != "Shape" || !GetNode().ActiveSelf()) return;
    try {
        PlaySfx(SoundSfx::Bomb);
        Body* body = contact.other->AttachedBody();
        // The physics body sits on a child of the plate's node, so the Shape is looked up one
        // level above it.
        Node* plate = body ? body->GetNode().Parent() : nullptr;
        if (Shape* shape = plate ? plate->Get<Shape>() : nullptr) {
            shape->RemoveScrew();
            Vibrator::Vibrate(25);
            if (Level* level = GetNode().GetInParent<Level>())
                BoardLinks::PlayEffect(GetWorld(), GameplayEffectType::boomEfx, level->GetNode(), XYPosition(), 2);
        }
    } catch (const std::exception& e) {
        // A bomb that went off is spent whatever failed on the way.
        kLog.Error("the bomb went off badly: {}", e.what());
    }
    GetNode().SetActive(false);
}

}  // namespace cv
