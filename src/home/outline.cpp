/*
 * Passes the colour on as its number; a null outline is skipped.
 */
#include "home/outline.h"

#include "core/widgets/ui_animations.h"

namespace cv {

void SetOutline(TextOutlineHandler* outline, OutlineColor color) {
    if (outline) outline->ChangeOutlineColor(static_cast<int>(color));
}

}  // namespace cv
