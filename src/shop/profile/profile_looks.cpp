/*
 * Sets an image's sprite and its visibility together, so they always agree.
 */
#include "shop/profile/profile_looks.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace cv {

void ShowPicture(Image& image, const SpriteFrame* sprite) {
    image.sprite = sprite;
    image.SetEnabled(sprite != nullptr);
}

}  // namespace cv
