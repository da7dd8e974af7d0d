/*
 * Looks up avatar and frame by index in the profile manager; without a manager neither image is
 * touched.
 */
#include "events/ui/player_picture.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shop/profile/profile_manager.h"

namespace cv {

void ShowPlayerPicture(Image& ava, Image& frame, int avaIndex, int frameIndex) {
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    if (const SpriteFrame* picture = profile->GetAvaAt(avaIndex)) ava.sprite = picture;
    const SpriteFrame* border = profile->GetFrame(frameIndex);
    frame.sprite = border;
    // Switched both ways, so a frame hidden for one index returns with the next valid one.
    frame.GetNode().SetActive(border != nullptr);
}

}  // namespace cv
