/*
 * Fills an avatar and its frame with sprites from the profile manager, either the player's own or
 * random ones. Both setters bind the images first, so they also work before OnCreated has run, and
 * without a profile manager they leave the images as they were.
 */
#include "events/treasure_hunt/avata_player_ui.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shop/profile/profile_manager.h"
#include "shop/profile/user_data.h"

namespace cv {

namespace {
void ShowSprite(Image* image, const SpriteFrame* sprite) {
    if (!image) return;
    image->sprite = sprite;
    // A missing sprite hides the image's node, and a later valid one shows it again.
    image->GetNode().SetActive(sprite != nullptr);
}
}  // namespace

void AvataPlayerUI::Bind() {
    // A set ava marks the binding as done; the frame is optional and may stay null.
    if (ava) return;
    ava = &GetNode().Find<Image>("ava");
    if (Node* found = GetNode().FindById("frame")) frame = found->Get<Image>();
}

void AvataPlayerUI::SetPlayerVisual() {
    Bind();
    const ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    LB_UserInfo info = UserData::Info();
    ShowSprite(ava, profile->GetAvaAt(info.extra.ava));
    ShowSprite(frame, profile->GetFrame(info.frame));
}

void AvataPlayerUI::SetRandomVisual() {
    Bind();
    const ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    ShowSprite(ava, profile->GetRandomAva());
    ShowSprite(frame, profile->GetRandomFrame());
}

void AvataPlayerUI::SetActive(bool active) {
    GetNode().SetActive(active);
}

}  // namespace cv
