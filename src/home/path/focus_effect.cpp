/*
 * Tints the ring's image by difficulty and shows or hides the ring by switching its whole node.
 */
#include "home/path/focus_effect.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace cv {

void FocusEffect::Focus(DifficultyType levelState) {
    // Without an image the tint is skipped, but the node is still shown.
    if (efx) {
        switch (levelState) {
            case DifficultyType::SuperHard:
                efx->color = superhard;
                break;
            case DifficultyType::Hard:
                efx->color = hard;
                break;
            case DifficultyType::Easy:
                efx->color = normal;
                break;
        }
    }
    GetNode().SetActive(true);
}

void FocusEffect::Defocus() {
    GetNode().SetActive(false);
}

}  // namespace cv
